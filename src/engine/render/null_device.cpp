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
  if (frame.target && !targets_.Get(frame.target)) return stats;
  stats.drawn = true;
  const PixelRect all{0, 0, frame.layout.PixelWidth(), frame.layout.PixelHeight()};
  // Each part of a partial frame is a pass over the lists.
  int parts = frame.redraw.empty() ? 1 : 0;
  stats.pixels = frame.redraw.empty() ? all.Area() : 0;
  for (const PixelRect& part : frame.redraw) {
    const int64_t pixels = part.Intersect(all).Area();
    stats.pixels += pixels;
    parts += pixels > 0;
  }
  for (const auto& pass : frame.passes) {
    if (const auto* scene = std::get_if<const SceneDrawList*>(&pass)) {
      for (const SceneDrawList::MeshItem& m : (*scene)->Meshes()) {
        const Mesh* mesh = meshes_.Get(m.draw.mesh);
        if (!mesh) continue;
        const int passes = m.draw.material.outline_width > 0 ? 2 : 1;
        stats.draw_calls += passes;
        stats.triangles += mesh->triangles * passes;
      }
      for (const SceneDrawList::ParticleItem& g : (*scene)->ParticleGroups()) {
        stats.draw_calls += 1;
        stats.triangles += int64_t(g.count) * 2;
      }
    } else {
      batcher_.Build(*std::get<const UiDrawList*>(pass), batches_);
      stats.draw_calls += batches_.DrawCalls();
      stats.triangles += batches_.Triangles();
    }
  }
  stats.draw_calls *= parts;
  stats.triangles *= parts;
  return stats;
}

}  // namespace virir
