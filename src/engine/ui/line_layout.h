#pragma once
// Lays the children out one after another along an axis (a row or a column) with padding and
// spacing, sizing them from their layout sizes if asked to, sharing out the space left over by
// their flexible sizes (or evenly, with force expand), and aligning the lot in the rectangle.
// RowLayout and ColumnLayout choose the axis.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout_source.h"

#include <vector>

namespace virir {

class LineLayout : public Component, public LayoutSource, public LayoutController {
 public:
  static void Describe(Fields<LineLayout>& f);

  /// Left, right, top, bottom.
  Vec4 Padding() const { return padding_; }
  void SetPadding(Vec4 p) { padding_ = p; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  Alignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment a) { alignment_ = a; }
  void SetControlChildSize(bool width, bool height) {
    control_width_ = width, control_height_ = height;
  }
  void SetChildForceExpand(bool width, bool height) {
    expand_width_ = width, expand_height_ = height;
  }

  void CalculateLayout(int axis) override;
  float MinSize(int axis) override { return totals_[axis].min; }
  float PreferredSize(int axis) override { return totals_[axis].preferred; }
  float FlexibleSize(int axis) override { return totals_[axis].flexible; }
  void SetLayout(int axis) override;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  std::vector<UiRect*> Children() const;
  LayoutSizes ChildSizes(const UiRect& child, int axis) const;
  float Padding(int axis) const {
    return axis == 0 ? padding_.x + padding_.y : padding_.z + padding_.w;
  }
  // From the rectangle's left edge, or its top edge, as layouts count.
  float PaddingStart(int axis) const { return axis == 0 ? padding_.x : padding_.z; }

  int axis_;
  Vec4 padding_{0};
  float spacing_ = 0;
  Alignment alignment_ = Alignment::TopLeft;
  bool Controls(int axis) const { return axis ? control_height_ : control_width_; }
  bool Expands(int axis) const { return axis ? expand_height_ : expand_width_; }
  bool control_width_ = true, control_height_ = true;
  bool expand_width_ = true, expand_height_ = true;
  LayoutSizes totals_[2];
};

/// Places a child along an axis: `position` from the parent's left (or top) edge, and with
/// `size` when it is set. Anchors the child to that edge.
void PlaceChild(UiRect& child, int axis, float position, float size, bool set_size);

}  // namespace virir
