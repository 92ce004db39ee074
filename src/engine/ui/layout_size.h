#pragma once
// Sizes that an element asks of the layout around it, over what its contents would ask: minimum,
// preferred and flexible (a share of the space left over), per axis; negative is unset. It can
// also take the element out of its parent's layout.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout_source.h"

namespace virir {

class LayoutSize : public Component, public LayoutSource {
 public:
  static void Describe(Fields<LayoutSize>& f);

  void SetMin(int axis, float v) { (axis ? min_height_ : min_width_) = v; }
  void SetPreferred(int axis, float v) { (axis ? preferred_height_ : preferred_width_) = v; }
  void SetFlexible(int axis, float v) { (axis ? flexible_height_ : flexible_width_) = v; }
  bool IgnoreLayout() const { return ignore_layout_; }
  void SetIgnoreLayout(bool on) { ignore_layout_ = on; }

  float MinSize(int axis) override { return axis ? min_height_ : min_width_; }
  float PreferredSize(int axis) override { return axis ? preferred_height_ : preferred_width_; }
  float FlexibleSize(int axis) override { return axis ? flexible_height_ : flexible_width_; }

 private:
  float min_width_ = -1, min_height_ = -1;
  float preferred_width_ = -1, preferred_height_ = -1;
  float flexible_width_ = -1, flexible_height_ = -1;
  bool ignore_layout_ = false;
};

}  // namespace virir
