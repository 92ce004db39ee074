#pragma once
// Scales a root canvas so that a layout made for a reference resolution fits the logical screen:
// by its width, its height or a blend of the two, or by whichever keeps it all on screen (expand)
// or fills the screen (shrink). The game may change the reference at run time.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

enum class ScreenMatch : uint8_t { WidthOrHeight, Expand, Shrink };

template <>
struct EnumNames<ScreenMatch> {
  static constexpr std::string_view names[] = {"WidthOrHeight", "Expand", "Shrink"};
};

class ScaleToScreen : public Component {
 public:
  static void Describe(Fields<ScaleToScreen>& f);

  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 r);
  void SetReferenceHeight(float h) { SetReferenceResolution({reference_.x, h}); }
  /// For WidthOrHeight: 0 follows the width, 1 the height, between them a blend.
  float Match() const { return match_; }
  void SetMatch(float m);
  ScreenMatch Mode() const { return mode_; }
  void SetMode(ScreenMatch m);

  /// Logical screen units per canvas unit for a screen (or viewport) of this size.
  float ScaleFor(Vec2 screen) const;

 private:
  void Changed() const;

  Vec2 reference_{1080, 1920};
  float match_ = 0;
  ScreenMatch mode_ = ScreenMatch::WidthOrHeight;
};

}  // namespace virir
