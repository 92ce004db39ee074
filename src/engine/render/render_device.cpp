/*
 * The public calls check their arguments, keep the accounts and pass the work to a back end's Do
 * functions and Draw. A change to a texture or mesh raises generation_, and Render mixes that
 * count into the hash of a window frame, so new pixels behind an old handle still cause a draw.
 * The tallies are filled once a create has returned its handle, and Resources reads them.
 */
#include "engine/render/render_device.h"

#include "engine/render/hasher.h"

#include <algorithm>

namespace virir {

namespace {

// As the GL device lays a mesh out: a vertex of position, normal, uv, joints and weights, 32-bit
// indices, and per morph target four floats of position delta and four of normal delta a vertex.
size_t MeshBytes(const MeshData& m) {
  // With float vectors a vertex is 52 bytes, so 100 vertices, 300 indices and one morph target
  // come to 5200 + 1200 + 3200 = 9600.
  constexpr size_t kVertex = sizeof(Vec3) * 2 + sizeof(Vec2) + 4 + sizeof(Vec4);
  const size_t n = m.positions.size();
  return n * kVertex + m.indices.size() * 4 + m.morphs.size() * n * 2 * sizeof(Vec4);
}

}  // namespace

size_t RenderDevice::TextureBytes(const TextureDesc& d) {
  constexpr int kMaxSide = 16384;
  // Zero doubles as the refusal CreateTexture tests for. Within the limit the product is at most
  // 16384 * 16384 * 4 = 2^30, so it cannot overflow size_t.
  if (d.width <= 0 || d.height <= 0 || d.width > kMaxSide || d.height > kMaxSide) return 0;
  return size_t(d.width) * size_t(d.height) * (d.format == TextureFormat::R8 ? 1 : 4);
}

void RenderDevice::Tally::Add(uint32_t handle, size_t size) {
  if (handle == 0) return;
  total += size;
  bytes[handle] = size;
}

void RenderDevice::Tally::Remove(uint32_t handle) {
  const auto found = bytes.find(handle);
  if (found == bytes.end()) return;
  total -= found->second;
  bytes.erase(found);
}

DeviceResources RenderDevice::Resources() const {
  return {.textures = textures_.bytes.size(),
          .texture_bytes = textures_.total,
          .meshes = meshes_.bytes.size(),
          .mesh_bytes = meshes_.total,
          .targets = targets_.bytes.size(),
          .target_bytes = targets_.total};
}

TextureHandle RenderDevice::CreateTexture(const TextureDesc& desc,
                                          std::span<const uint8_t> pixels) {
  const size_t bytes = TextureBytes(desc);
  if (bytes == 0 || (!pixels.empty() && pixels.size() < bytes)) return {};
  ResourcesChanged();
  const TextureHandle h = DoCreateTexture(desc, pixels);
  // A mip chain adds 1/4 + 1/16 + ... of the base, about a third: the 262144 bytes of a 256 x 256
  // Rgba8 texture are counted as 349525. If the back end returned no handle, Add ignores it.
  textures_.Add(h.id, desc.mipmaps ? bytes + bytes / 3 : bytes);
  return h;
}

bool RenderDevice::UpdateTexture(TextureHandle texture, PixelRect region,
                                 std::span<const uint8_t> pixels) {
  if (region.w <= 0 || region.h <= 0 || region.x < 0 || region.y < 0) return false;
  ResourcesChanged();
  return DoUpdateTexture(texture, region, pixels);
}

void RenderDevice::DestroyTexture(TextureHandle texture) {
  ResourcesChanged();
  textures_.Remove(texture.id);
  DoDestroyTexture(texture);
}

MeshHandle RenderDevice::CreateMesh(const MeshData& mesh) {
  if (ValidateMesh(mesh)) return {};
  ResourcesChanged();
  const MeshHandle h = DoCreateMesh(mesh);
  meshes_.Add(h.id, MeshBytes(mesh));
  return h;
}

void RenderDevice::DestroyMesh(MeshHandle mesh) {
  ResourcesChanged();
  meshes_.Remove(mesh.id);
  DoDestroyMesh(mesh);
}

RenderTargetHandle RenderDevice::CreateRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return {};
  const RenderTargetHandle h = DoCreateRenderTarget(width, height);
  targets_.Add(h.id, size_t(width) * size_t(height) * 8);  // RGBA8, then depth 24 and stencil 8
  return h;
}

void RenderDevice::DestroyRenderTarget(RenderTargetHandle target) {
  targets_.Remove(target.id);
  DoDestroyRenderTarget(target);
}

void RenderDevice::SetVisible(bool visible) {
  if (visible && !visible_) Invalidate();  // the surface may have lost its picture meanwhile
  visible_ = visible;
}

FrameStats RenderDevice::Render(const Frame& frame) {
  // An offscreen frame skips this block and leaves last_hash_ alone, so it costs the window no
  // redraw.
  if (!frame.target) {
    if (!visible_) return last_stats_ = {};
    Hasher h;
    h.Add(frame.Hash());
    h.Add(generation_);
    // After Invalidate last_hash_ is empty, which equals no value, so the frame is drawn.
    if (last_hash_ == h.Value()) return last_stats_ = {};
    last_hash_ = h.Value();
  }
  last_stats_ = Draw(frame);
  return last_stats_;
}

}  // namespace virir
