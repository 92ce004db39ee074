/*
 * Draws a texture, or the part of it chosen by the uv rectangle, over the element's local
 * rectangle, with the graphic's draw colour and an optional sepia flag. Without a rectangle it
 * adds nothing.
 */
#include "engine/ui/texture_image.h"

#include "engine/ui/image_geometry.h"
#include "engine/ui/ui_rect.h"

namespace virir {

void TextureImage::Describe(Fields<TextureImage>& f) {
  f.Field("texture", &TextureImage::texture_)
      .Field("uvRect", &TextureImage::uv_rect_)
      .Field("sepia", &TextureImage::sepia_);
}

void TextureImage::Build(std::vector<UiFrame::Quad>& out, const GraphicContext&) {
  const UiRect* ui = GetRect();
  if (!ui) return;
  Paint paint;
  paint.texture = texture_.get();
  paint.uv = uv_rect_;
  paint.color = DrawColor();
  paint.flags = sepia_ ? uint32_t(UiFrame::kSepia) : 0u;
  AddRectQuad(out, ui->LocalRect(), paint);
}

}  // namespace virir
