#pragma once
// A sprite on an element: stretched, nine-sliced by the sprite's border, or filled part way
// (linear or radial), tinted, optionally in sepia. With no sprite it is a plain tinted quad. The
// game can lay an override sprite over the authored one without losing it.

#include "engine/assets/asset.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"

#include <memory>

namespace virir {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumNames<ImageType> {
  static constexpr std::string_view names[] = {"Simple", "Sliced", "Filled"};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Radial90", "Radial180",
                                               "Radial360"};
};

class UiImage : public Graphic, public LayoutSource {
 public:
  static void Describe(Fields<UiImage>& f);

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
  /// Shown instead of the sprite while set; null goes back to the sprite.
  void SetOverrideSprite(std::shared_ptr<const Sprite> s) { override_sprite_ = std::move(s); }
  const Sprite* ActiveSprite() const;

  ImageType Type() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  FillMethod GetFillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod m) { fill_method_ = m; }
  /// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 180 and
  /// 360: 0 bottom, 1 right, 2 top, 3 left. Radial 90: 0 lower left, 1 upper left, 2 upper
  /// right, 3 lower right.
  int FillOrigin() const { return fill_origin_; }
  void SetFillOrigin(int o) { fill_origin_ = o; }
  bool FillClockwise() const { return fill_clockwise_; }
  void SetFillClockwise(bool cw) { fill_clockwise_ = cw; }
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float a) { fill_amount_ = a; }
  bool PreserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool on) { preserve_aspect_ = on; }
  bool Sepia() const { return sepia_; }
  void SetSepia(bool on) { sepia_ = on; }

  /// The sprite's size in UI units (0 with no sprite): what a layout prefers.
  Vec2 NaturalSize() const;
  float MinSize(int) override { return 0; }
  float PreferredSize(int axis) override { return NaturalSize()[axis]; }
  float FlexibleSize(int) override { return -1; }

  void Build(std::vector<UiFrame::Quad>& out, const GraphicContext& ctx) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  std::shared_ptr<const Sprite> override_sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  int fill_origin_ = 0;
  bool fill_clockwise_ = true;
  float fill_amount_ = 1;
  bool preserve_aspect_ = false;
  bool sepia_ = false;
};

}  // namespace virir
