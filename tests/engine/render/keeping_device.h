#pragma once
// A device that keeps the pixels of every live texture, so that a test sees what the device was
// given and when it was handed a texture back, and the kinds of the last frame's passes in order
// ('S' a camera's, 'U' a canvas's). It draws nothing.

#include "engine/render/render_device.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace virir::test {

class KeepingDevice final : public RenderDevice {
 public:
  std::optional<Image> ReadPixels(RenderTargetHandle) override { return std::nullopt; }
  std::map<uint32_t, std::vector<uint8_t>> live;
  std::map<uint32_t, bool> premultiplied;  // as each live texture was made
  int updates = 0;
  std::string last_passes;

 protected:
  TextureHandle DoCreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels) override {
    live[++next_] = {pixels.begin(), pixels.end()};
    premultiplied[next_] = desc.premultiplied;
    return TextureHandle{next_};
  }
  bool DoUpdateTexture(TextureHandle, PixelRect, std::span<const uint8_t>) override {
    ++updates;
    return true;
  }
  void DoDestroyTexture(TextureHandle t) override {
    live.erase(t.id);
    premultiplied.erase(t.id);
  }
  MeshHandle DoCreateMesh(const MeshData&) override { return {}; }
  void DoDestroyMesh(MeshHandle) override {}
  RenderTargetHandle DoCreateRenderTarget(int, int) override { return {}; }
  void DoDestroyRenderTarget(RenderTargetHandle) override {}
  FrameStats Draw(const Frame& frame) override {
    last_passes.clear();
    for (const auto& p : frame.passes)
      last_passes += std::holds_alternative<const SceneDrawList*>(p) ? 'S' : 'U';
    return {true, 0, 0};
  }

 private:
  uint32_t next_ = 0;
};

}  // namespace virir::test
