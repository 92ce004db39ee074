/*
 * Adds up what a row or column of children asks for, then gives each child a slot and places it.
 * CalculateLayout stores the totals that a parent layout reads through MinSize and its siblings;
 * SetLayout asks the children again and relies on the rectangle's own size being final for that
 * axis. Both go through ChildSizes, so measuring and placing follow the same rules.
 */
#include "engine/ui/line_layout.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace virir {

void LineLayout::Describe(Fields<LineLayout>& f) {
  f.Field("padding", &LineLayout::padding_)
      .Field("spacing", &LineLayout::spacing_)
      .Field("childAlignment", &LineLayout::alignment_)
      .Field("controlChildWidth", &LineLayout::control_width_)
      .Field("controlChildHeight", &LineLayout::control_height_)
      .Field("childForceExpandWidth", &LineLayout::expand_width_)
      .Field("childForceExpandHeight", &LineLayout::expand_height_);
}

void PlaceChild(UiRect& child, int axis, float position, float size, bool set_size) {
  // Read before the anchors move, since the size depends on them. Once both anchors meet on this
  // axis, the size delta is the whole size.
  if (!set_size) size = child.Size()[axis];  // kept through the change of anchors
  Vec2 lo = child.AnchorMin(), hi = child.AnchorMax();
  lo[axis] = hi[axis] = axis == 0 ? 0.0f : 1.0f;  // the left edge, or the top
  child.SetAnchors(lo, hi);
  Vec2 sd = child.SizeDelta();
  sd[axis] = size;
  child.SetSizeDelta(sd);
  Vec2 p = child.AnchoredPosition();
  const Vec2 pivot = child.Pivot();
  // The anchored position is that of the pivot, and y grows upwards while layouts count down from
  // the top. At position 10 with size 40, a pivot.y of 1 gives -10 and one of 0.5 gives -30.
  p[axis] = axis == 0 ? position + size * pivot.x : -(position + size * (1 - pivot.y));
  child.SetAnchoredPosition(p);
}

std::vector<UiRect*> LineLayout::Children() const {
  std::vector<UiRect*> out;
  const Node& node = GetNode();
  for (size_t i = 0; i < node.ChildCount(); ++i)
    if (UiRect* r = node.Child(i)->Get<UiRect>(); r && TakesPartInLayout(*r)) out.push_back(r);
  return out;
}

LayoutSizes LineLayout::ChildSizes(const UiRect& child, int axis) const {
  LayoutSizes s;
  if (Controls(axis)) {
    s = LayoutSizesOf(child, axis);
  } else {
    // An uncontrolled child asks for just the size it has, so its slot can grow but never shrink.
    s.min = s.preferred = child.Size()[axis];
  }
  // Force expand gives each child a share of at least 1, so children with no flexible size split
  // the extra room evenly.
  if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void LineLayout::CalculateLayout(int axis) {
  const std::vector<UiRect*> kids = Children();
  const bool along = axis == axis_;
  const float pad = Padding(axis);
  // Padding is there from the start, so a layout without children still asks for it.
  LayoutSizes t{pad, pad, 0};
  for (size_t i = 0; i < kids.size(); ++i) {
    const LayoutSizes c = ChildSizes(*kids[i], axis);
    if (along) {
      const float gap = i > 0 ? spacing_ : 0;
      t.min += c.min + gap;
      t.preferred += c.preferred + gap;
      t.flexible += c.flexible;
    } else {
      t.min = std::max(t.min, c.min + pad);
      t.preferred = std::max(t.preferred, c.preferred + pad);
      t.flexible = std::max(t.flexible, c.flexible);
    }
  }
  t.preferred = std::max(t.preferred, t.min);
  totals_[axis] = t;
}

void LineLayout::SetLayout(int axis) {
  const UiRect* own = GetNode().Get<UiRect>();
  if (!own) return;
  const std::vector<UiRect*> kids = Children();
  const float inner = std::abs(own->Size()[axis]) - Padding(axis);
  // How far along the free space the children sit: 0 at the left (or top), 1 at the far end.
  const Vec2 af = AlignmentFraction(alignment_);
  const float align = axis == 0 ? af.x : 1 - af.y;

  if (axis != axis_) {
    for (UiRect* kid : kids) {
      const LayoutSizes c = ChildSizes(*kid, axis);
      float size = kid->Size()[axis];
      // A flexible child fills the width across the line, and any other stops at its preferred
      // size. Neither goes below its minimum, even if it then sticks out. LayoutSizesOf keeps
      // preferred at or above min, as clamp requires.
      if (Controls(axis))
        size = c.flexible > 0 ? std::max(inner, c.min) : std::clamp(inner, c.min, c.preferred);
      PlaceChild(*kid, axis, PaddingStart(axis) + (inner - size) * align, size, Controls(axis));
    }
    return;
  }

  std::vector<LayoutSizes> sizes;
  float min_sum = 0, pref_sum = 0, flex_sum = 0;
  for (UiRect* kid : kids) {
    sizes.push_back(ChildSizes(*kid, axis));
    min_sum += sizes.back().min;
    pref_sum += sizes.back().preferred;
    flex_sum += sizes.back().flexible;
  }
  // The empty case is apart because size() - 1 would wrap round to a huge unsigned number.
  const float gaps = kids.empty() ? 0 : spacing_ * float(kids.size() - 1);
  const float space = inner - gaps;
  // Below the preferred sizes, shrink towards the minimums; above, share out by flexibility.
  const float shrink = space < pref_sum && pref_sum > min_sum
                           ? std::clamp((space - min_sum) / (pref_sum - min_sum), 0.0f, 1.0f)
                           : 1.0f;
  const float extra = std::max(0.0f, space - pref_sum);
  std::vector<float> slots;
  float used = gaps;
  for (const LayoutSizes& c : sizes) {
    // Two children with minimum 20 and preferred 60 in a space of 80 get a shrink of (80 - 40) /
    // (120 - 40) = 0.5, so 40 each.
    float slot = space < pref_sum ? c.min + (c.preferred - c.min) * shrink : c.preferred;
    // With 40 extra and flexible sizes 1 and 3, the slots grow by 10 and 30.
    if (flex_sum > 0) slot += extra * c.flexible / flex_sum;
    slots.push_back(slot);
    used += slot;
  }
  // Slots that overflow start at the padding whatever the alignment, so the first child stays in
  // view.
  float pos = PaddingStart(axis) + std::max(0.0f, inner - used) * align;
  for (size_t i = 0; i < kids.size(); ++i) {
    if (Controls(axis)) {
      PlaceChild(*kids[i], axis, pos, slots[i], true);
    } else {
      // The child keeps its size and sits in its slot by the alignment.
      const float size = kids[i]->Size()[axis];
      PlaceChild(*kids[i], axis, pos + (slots[i] - size) * align, size, false);
    }
    pos += slots[i] + spacing_;
  }
}

}  // namespace virir
