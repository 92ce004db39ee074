/*
 * Ties the size wishes and the opt-out flag to field names. A size that no one gives stays at -1,
 * which LayoutSizesOf passes over as unset.
 */
#include "engine/ui/layout_size.h"

namespace virir {

void LayoutSize::Describe(Fields<LayoutSize>& f) {
  f.Field("minWidth", &LayoutSize::min_width_)
      .Field("minHeight", &LayoutSize::min_height_)
      .Field("preferredWidth", &LayoutSize::preferred_width_)
      .Field("preferredHeight", &LayoutSize::preferred_height_)
      .Field("flexibleWidth", &LayoutSize::flexible_width_)
      .Field("flexibleHeight", &LayoutSize::flexible_height_)
      .Field("ignoreLayout", &LayoutSize::ignore_layout_);
}

}  // namespace virir
