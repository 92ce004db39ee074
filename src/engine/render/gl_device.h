#pragma once
// The OpenGL ES 3.0 back end. It draws with the context current on the calling thread, which the
// platform makes: a window's (with depth and stencil), or an offscreen one when a headless run
// wants a screenshot. Every shader is built when the device is created, so a broken shader or a
// missing GLES 3 is a message at start, not a hitch or a black screen later.

#include "engine/render/render_device.h"

#include <memory>
#include <string>

namespace virir {

class GlUiRenderer;
class GlSceneRenderer;
struct GlResources;
struct GlRenderTarget;

class GlDevice final : public RenderDevice {
 public:
  struct Created {
    std::unique_ptr<GlDevice> device;  // none on failure
    std::string error;                 // one line for the player, e.g. "OpenGL ES 3.0 is needed..."
  };
  static Created Create();

  ~GlDevice() override;
  /// For the window: the picture drawn for it last.
  std::optional<Image> ReadPixels(RenderTargetHandle target) override;
  /// Whether the window keeps its picture through a present (the platform asked for a preserved
  /// swap and got it, or nothing swaps the surface). Then a frame that changes part of the
  /// picture is drawn on the window straight; else it is drawn on a copy kept offscreen, which
  /// then goes to the window whole. Off until the platform says so.
  void SetWindowKept(bool kept);
  /// What the context reports, e.g. "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe)".
  const std::string& Description() const { return description_; }

 protected:
  TextureHandle DoCreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels) override;
  bool DoUpdateTexture(TextureHandle texture, PixelRect region,
                       std::span<const uint8_t> pixels) override;
  void DoDestroyTexture(TextureHandle texture) override;
  MeshHandle DoCreateMesh(const MeshData& mesh) override;
  void DoDestroyMesh(MeshHandle mesh) override;
  RenderTargetHandle DoCreateRenderTarget(int width, int height) override;
  void DoDestroyRenderTarget(RenderTargetHandle target) override;
  FrameStats Draw(const Frame& frame) override;

 private:
  GlDevice();
  bool Warm();
  // The offscreen copy of the window's picture at this size; fresh when it was made just now.
  const GlRenderTarget* WindowPicture(int width, int height, bool& fresh);

  std::unique_ptr<GlResources> resources_;
  std::unique_ptr<GlUiRenderer> ui_;
  std::unique_ptr<GlSceneRenderer> scene_;
  std::string description_;
  int max_texture_size_ = 0;
  int window_width_ = 0, window_height_ = 0;  // of the last frame drawn to the window
  bool window_kept_ = false;
  // Unless the window keeps its picture, the window's picture is drawn here and copied to the
  // window: what a swap leaves behind is undefined, and a frame that changes a little of the
  // picture draws only that part over this.
  RenderTargetHandle window_picture_;
  bool window_picture_behind_ = true;  // the window was drawn on directly since
};

}  // namespace virir
