/*
 * Sets its own rectangle's size on one axis to the minimum or preferred size that LayoutSizesOf
 * gives for it; an unconstrained axis, or a node without a UiRect, is left alone.
 */
#include "engine/ui/fit_to_content.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace virir {

void FitToContent::Describe(Fields<FitToContent>& f) {
  f.Field("horizontalFit", &FitToContent::horizontal_)
      .Field("verticalFit", &FitToContent::vertical_);
}

void FitToContent::SetLayout(int axis) {
  const FitMode mode = axis == 0 ? horizontal_ : vertical_;
  UiRect* own = GetNode().Get<UiRect>();
  if (mode == FitMode::Unconstrained || !own) return;
  const LayoutSizes s = LayoutSizesOf(*own, axis);
  own->SetSize(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

}  // namespace virir
