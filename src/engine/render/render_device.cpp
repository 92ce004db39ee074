#include "engine/render/render_device.h"

#include "engine/render/hasher.h"

#include <algorithm>

namespace virir {

size_t RenderDevice::TextureBytes(const TextureDesc& d) {
  constexpr int kMaxSide = 16384;
  if (d.width <= 0 || d.height <= 0 || d.width > kMaxSide || d.height > kMaxSide) return 0;
  return size_t(d.width) * size_t(d.height) * (d.format == TextureFormat::R8 ? 1 : 4);
}

TextureHandle RenderDevice::CreateTexture(const TextureDesc& desc,
                                          std::span<const uint8_t> pixels) {
  const size_t bytes = TextureBytes(desc);
  if (bytes == 0 || (!pixels.empty() && pixels.size() < bytes)) return {};
  ResourcesChanged();
  return DoCreateTexture(desc, pixels);
}

bool RenderDevice::UpdateTexture(TextureHandle texture, PixelRect region,
                                 std::span<const uint8_t> pixels) {
  if (region.w <= 0 || region.h <= 0 || region.x < 0 || region.y < 0) return false;
  ResourcesChanged();
  return DoUpdateTexture(texture, region, pixels);
}

void RenderDevice::DestroyTexture(TextureHandle texture) {
  ResourcesChanged();
  DoDestroyTexture(texture);
}

MeshHandle RenderDevice::CreateMesh(const MeshData& mesh) {
  if (ValidateMesh(mesh)) return {};
  ResourcesChanged();
  return DoCreateMesh(mesh);
}

void RenderDevice::DestroyMesh(MeshHandle mesh) {
  ResourcesChanged();
  DoDestroyMesh(mesh);
}

RenderTargetHandle RenderDevice::CreateRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return {};
  return DoCreateRenderTarget(width, height);
}

void RenderDevice::DestroyRenderTarget(RenderTargetHandle target) { DoDestroyRenderTarget(target); }

void RenderDevice::SetVisible(bool visible) {
  if (visible && !visible_) Invalidate();  // the surface may have lost its picture meanwhile
  visible_ = visible;
}

FrameStats RenderDevice::Render(const Frame& frame) {
  if (!frame.target) {
    if (!visible_) return last_stats_ = {};
    Hasher h;
    h.Add(frame.Hash());
    h.Add(generation_);
    if (last_hash_ == h.Value()) return last_stats_ = {};
    last_hash_ = h.Value();
  }
  last_stats_ = Draw(frame);
  return last_stats_;
}

}  // namespace virir
