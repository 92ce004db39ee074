/*
 * Keeps only descriptions of resources in handle pools, never their contents, and Draw works out
 * its statistics from them. A mesh is reduced to its triangle count on creation, which Draw
 * multiplies by outline passes and redrawn parts.
 */
#include "engine/render/null_device.h"

#include "engine/render/scene_draw_list.h"
#include "engine/render/ui_draw_list.h"

namespace virir {

TextureHandle NullDevice::DoCreateTexture(const TextureDesc& desc, std::span<const uint8_t>) {
  return textures_.Add(desc);
}

bool NullDevice::DoUpdateTexture(TextureHandle texture, PixelRect r,
                                 std::span<const uint8_t> pixels) {
  const TextureDesc* d = textures_.Get(texture);
  if (!d || r.x + r.w > d->width || r.y + r.h > d->height) return false;
  // The size_t casts keep the product out of int range limits: a 3 by 2 region needs 6 bytes as R8
  // and 24 otherwise.
  const size_t bpp = d->format == TextureFormat::R8 ? 1 : 4;
  return pixels.size() >= size_t(r.w) * size_t(r.h) * bpp;
}

MeshHandle NullDevice::DoCreateMesh(const MeshData& mesh) {
  return meshes_.Add({int64_t(mesh.indices.size() / 3)});
}

RenderTargetHandle NullDevice::DoCreateRenderTarget(int width, int height) {
  return targets_.Add({width, height});
}

FrameStats NullDevice::Draw(const Frame& frame) {
  FrameStats stats;
  // A frame without a target skips this check; a target handle the pool does not know returns
  // before drawn is set.
  if (frame.target && !targets_.Get(frame.target)) return stats;
  stats.drawn = true;
  // The parts a partial frame is drawn in, as the GL device draws them: each is a pass over the
  // lists, in which a UI draw that lies outside it is left out.
  const ScreenLayout& layout = frame.layout;
  const PixelRect all{0, 0, layout.PixelWidth(), layout.PixelHeight()};
  std::vector<PixelRect> parts;
  for (const PixelRect& part : frame.redraw) {
    // Pixels count over the whole surface but parts only inside the viewport, so a region wholly
    // outside the viewport adds pixels and no draw calls.
    stats.pixels += part.Intersect(all).Area();
    if (const PixelRect p = part.Intersect(all).Intersect(layout.Viewport()); !p.Empty())
      parts.push_back(p);
  }
  if (frame.redraw.empty()) {
    stats.pixels = all.Area();
    parts.push_back(layout.Viewport());
  }
  for (const auto& pass : frame.passes) {
    if (const auto* scene = std::get_if<const SceneDrawList*>(&pass)) {
      for (const SceneDrawList::MeshItem& m : (*scene)->Meshes()) {
        const Mesh* mesh = meshes_.Get(m.draw.mesh);
        if (!mesh) continue;
        // An outline doubles the work: 100 triangles outlined in 3 parts give 6 calls and 600
        // triangles.
        const int passes = m.draw.material.outline_width > 0 ? 2 : 1;
        stats.draw_calls += passes * int(parts.size());
        stats.triangles += mesh->triangles * passes * int64_t(parts.size());
      }
      for (const SceneDrawList::ParticleItem& g : (*scene)->ParticleGroups()) {
        stats.draw_calls += int(parts.size());
        stats.triangles += int64_t(g.count) * 2 * int64_t(parts.size());
      }
    } else {
      batcher_.Build(*std::get<const UiDrawList*>(pass), batches_);
      for (const PixelRect& part : parts) {
        for (const UiBatch& b : batches_.batches) {
          // A part equal to the viewport counts every batch without testing it.
          if (part != layout.Viewport() && !UiBatches::Touches(b, part, layout)) continue;
          stats.draw_calls += 1;
          stats.triangles += int64_t(b.quad_count) * 2;
        }
      }
    }
  }
  return stats;
}

}  // namespace virir
