#pragma once
// A whole texture, or a part of it, on an element: for pictures that are not sprites (a large
// still decoded when shown, a render target).

#include "engine/assets/asset.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace virir {

class TextureImage : public Graphic {
 public:
  static void Describe(Fields<TextureImage>& f);

  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> t) { texture_ = std::move(t); }
  /// The part of the texture shown, in fractions of it, origin lower left.
  Rect UvRect() const { return uv_rect_; }
  void SetUvRect(Rect r) { uv_rect_ = r; }
  bool Sepia() const { return sepia_; }
  void SetSepia(bool on) { sepia_ = on; }

  void Build(std::vector<UiFrame::Quad>& out, const GraphicContext& ctx) override;

 private:
  std::shared_ptr<const Texture> texture_;
  Rect uv_rect_{0, 0, 1, 1};
  bool sepia_ = false;
};

}  // namespace virir
