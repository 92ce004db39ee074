/*
 * Tells a layout which children count and how much room each asks for along an axis. Sources such
 * as LineLayout answer from stored totals, so CalculateLayout must have run for that axis first.
 */
#include "engine/ui/layout_source.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_size.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <vector>

namespace virir {

bool TakesPartInLayout(const UiRect& rect) {
  const Node& node = rect.GetNode();
  if (!node.ActiveInTree()) return false;
  const LayoutSize* own = node.Get<LayoutSize>();
  return !(own && own->IsActiveAndEnabled() && own->IgnoreLayout());
}

LayoutSizes LayoutSizesOf(const UiRect& rect, int axis) {
  const Node& node = rect.GetNode();
  LayoutSizes s;
  LayoutSize* over = nullptr;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    LayoutSource* src = ComponentCast<LayoutSource>(c);
    if (!src || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
    // Held back until the loop ends, so that it wins wherever it stands among the components; of
    // several, the last counts.
    if (auto* ls = ComponentCast<LayoutSize>(c)) {
      over = ls;
      continue;
    }
    s.min = std::max(s.min, src->MinSize(axis));
    s.preferred = std::max(s.preferred, src->PreferredSize(axis));
    s.flexible = std::max(s.flexible, src->FlexibleSize(axis));
  }
  if (over) {
    // Zero counts as set: a preferred size of 0 here replaces a source's 80, then rises to the
    // minimum below.
    if (over->MinSize(axis) >= 0) s.min = over->MinSize(axis);
    if (over->PreferredSize(axis) >= 0) s.preferred = over->PreferredSize(axis);
    if (over->FlexibleSize(axis) >= 0) s.flexible = over->FlexibleSize(axis);
  }
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

}  // namespace virir
