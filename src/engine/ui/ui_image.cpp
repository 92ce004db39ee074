/*
 * Chooses a sprite and turns it into quads in the element's local space. Build gathers colour,
 * texture and texture coordinates into a Paint, optionally shrinks the rectangle to the sprite's
 * shape, then hands both to the geometry helper for the image type. Fill settings matter only for
 * the Filled type. NaturalSize measures the same active sprite for layout.
 */
#include "engine/ui/ui_image.h"

#include "engine/ui/image_geometry.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace virir {

void UiImage::Describe(Fields<UiImage>& f) {
  f.Field("sprite", &UiImage::sprite_)
      .Field("imageType", &UiImage::type_)
      .Field("fillMethod", &UiImage::fill_method_)
      .Field("fillOrigin", &UiImage::fill_origin_)
      .Field("fillClockwise", &UiImage::fill_clockwise_)
      .Field("fillAmount", &UiImage::fill_amount_)
      .Field("preserveAspect", &UiImage::preserve_aspect_)
      .Field("sepia", &UiImage::sepia_);
  f.Handler("SetFillAmount", &UiImage::SetFillAmount).Handler("SetSepia", &UiImage::SetSepia);
}

const Sprite* UiImage::ActiveSprite() const {
  return override_sprite_ ? override_sprite_.get() : sprite_.get();
}

namespace {
// Sprite sizes are in texture pixels; the UI draws them at one unit per pixel times this.
float UnitsPerPixel(const Sprite& s) { return s.pixels_per_unit > 0 ? 1 / s.pixels_per_unit : 1; }
}  // namespace

// A 64 by 32 sprite at 2 pixels per unit measures 32 by 16; a pixels_per_unit of zero or less
// counts as 1.
Vec2 UiImage::NaturalSize() const {
  const Sprite* s = ActiveSprite();
  return s ? s->rect.Size() * UnitsPerPixel(*s) : Vec2(0);
}

void UiImage::Build(std::vector<UiFrame::Quad>& out, const GraphicContext&) {
  const UiRect* ui = GetRect();
  if (!ui) return;
  Rect rect = ui->LocalRect();
  const Sprite* s = ActiveSprite();
  Paint paint;
  paint.color = DrawColor();
  paint.flags = sepia_ ? uint32_t(UiFrame::kSepia) : 0u;
  Vec4 uv_border(0);
  // Without a usable texture the paint keeps none, and the quads come out in plain colour. The
  // size checks also guard the divisions below.
  if (s && s->texture && s->texture->width > 0 && s->texture->height > 0) {
    const Vec2 tex(float(s->texture->width), float(s->texture->height));
    paint.texture = s->texture.get();
    // Texture pixels become fractions: a sprite at x 32, 16 wide, in a texture 64 wide starts at
    // 0.5 and spans 0.25.
    paint.uv = {s->rect.x / tex.x, s->rect.y / tex.y, s->rect.w / tex.x, s->rect.h / tex.y};
    uv_border = s->border / Vec4(tex.x, tex.y, tex.x, tex.y);
  }

  // Sliced images ignore preserveAspect and fill the whole rectangle.
  if (preserve_aspect_ && s && s->rect.w > 0 && s->rect.h > 0 && type_ != ImageType::Sliced) {
    // Fit the sprite's shape inside the rectangle, keeping the pivot where it is.
    const float aspect = s->rect.w / s->rect.h;
    const float w = std::abs(rect.w), h = std::abs(rect.h);
    const Vec2 pivot = ui->Pivot();
    // The rectangle is too wide for the sprite, so its width shrinks. For a square sprite in 200
    // by 100 the new width is 100, and with a pivot of 0.5 x moves by 50.
    if (h > 0 && w / h > aspect) {
      // The shape is compared by absolute sizes, so the sign is put back here to keep a mirrored
      // rectangle mirrored.
      const float nw = h * aspect * (rect.w < 0 ? -1.0f : 1.0f);
      rect.x += (rect.w - nw) * pivot.x;
      rect.w = nw;
    } else if (w > 0) {
      const float nh = w / aspect * (rect.h < 0 ? -1.0f : 1.0f);
      rect.y += (rect.h - nh) * pivot.y;
      rect.h = nh;
    }
  }

  switch (type_) {
    case ImageType::Simple:
      AddRectQuad(out, rect, paint);
      return;
    case ImageType::Sliced: {
      if (!s || s->border == Vec4(0)) {
        AddRectQuad(out, rect, paint);
        return;
      }
      // The same border is passed twice: in UI units for the corners' size on screen, and in
      // texture fractions for where to cut the picture.
      AddSlicedQuads(out, rect, paint, s->border * UnitsPerPixel(*s), uv_border);
      return;
    }
    case ImageType::Filled:
      break;
  }
  // Authored data may hold any integer, and the radial tables below have four entries. Linear
  // fills test only for 1, so 2 and 3 start like 0.
  const int origin = std::clamp(fill_origin_, 0, 3);
  // For radial fills the start lies on one side of the region that is filled, and the sweep
  // runs clockwise (negative) or counter-clockwise from it.
  const float sign = fill_clockwise_ ? -1.0f : 1.0f;
  switch (fill_method_) {
    case FillMethod::Horizontal:
      AddLinearFillQuads(out, rect, paint, 0, origin == 1, fill_amount_);
      return;
    case FillMethod::Vertical:
      AddLinearFillQuads(out, rect, paint, 1, origin == 1, fill_amount_);
      return;
    case FillMethod::Radial360: {
      static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
      AddRadialFillQuads(out, rect, paint, Vec2(0.5f), kStart[origin], 360 * sign, fill_amount_);
      return;
    }
    case FillMethod::Radial180: {
      // The centre of the origin's edge; the filled half lies towards the middle.
      static constexpr Vec2 kCentre[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
      static constexpr float kInward[] = {90, 180, 270, 0};
      // Half the sweep is stepped back from the inward direction, so that a full fill is centred
      // on it. From the bottom, clockwise starts at 90 + 90 = 180 and sweeps -180 to end at 0;
      // counter-clockwise runs from 0 to 180.
      AddRadialFillQuads(out, rect, paint, kCentre[origin], kInward[origin] - sign * 90, 180 * sign,
                         fill_amount_);
      return;
    }
    case FillMethod::Radial90: {
      static constexpr Vec2 kCorner[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static constexpr float kInward[] = {45, 315, 225, 135};
      // Here the sweep is a quarter turn about a corner, so half of it is 45. From the lower left,
      // clockwise starts at 45 + 45 = 90, along the left edge, and ends at 0, along the bottom.
      AddRadialFillQuads(out, rect, paint, kCorner[origin], kInward[origin] - sign * 45, 90 * sign,
                         fill_amount_);
      return;
    }
  }
}

}  // namespace virir
