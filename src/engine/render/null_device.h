#pragma once
// The headless back end: hands out and checks the same handles as the GL device, batches the UI
// and counts the draw calls and triangles a window would show, and touches no GPU.

#include "engine/render/handle_pool.h"
#include "engine/render/render_device.h"
#include "engine/render/ui_batcher.h"

namespace virir {

class NullDevice final : public RenderDevice {
 public:
  std::optional<Image> ReadPixels(RenderTargetHandle) override { return std::nullopt; }

 protected:
  TextureHandle DoCreateTexture(const TextureDesc& desc, std::span<const uint8_t>) override;
  bool DoUpdateTexture(TextureHandle texture, PixelRect region,
                       std::span<const uint8_t> pixels) override;
  void DoDestroyTexture(TextureHandle texture) override { textures_.Remove(texture); }
  MeshHandle DoCreateMesh(const MeshData& mesh) override;
  void DoDestroyMesh(MeshHandle mesh) override { meshes_.Remove(mesh); }
  RenderTargetHandle DoCreateRenderTarget(int width, int height) override;
  void DoDestroyRenderTarget(RenderTargetHandle target) override { targets_.Remove(target); }
  FrameStats Draw(const Frame& frame) override;

 private:
  struct Mesh {
    int64_t triangles;
  };
  struct Target {
    int width, height;
  };
  HandlePool<TextureHandle, TextureDesc> textures_;
  HandlePool<MeshHandle, Mesh> meshes_;
  HandlePool<RenderTargetHandle, Target> targets_;
  UiBatcher batcher_;
  UiBatches batches_;
};

}  // namespace virir
