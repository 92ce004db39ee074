/*
 * Reports the size the grid wants, in CalculateLayout, and places the children in their cells, in
 * SetLayout, one axis per call. Both take the column count from Columns, and the rows follow from
 * it. The vertical size of a flexible grid depends on the rectangle's width, so the width must be
 * settled before axis 1 is calculated.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/node.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

namespace virir {

void GridLayout::Describe(Fields<GridLayout>& f) {
  f.Field("padding", &GridLayout::padding_)
      .Field("cellSize", &GridLayout::cell_size_)
      .Field("spacing", &GridLayout::spacing_)
      .Field("childAlignment", &GridLayout::alignment_)
      .Field("constraint", &GridLayout::constraint_)
      .Field("constraintCount", &GridLayout::constraint_count_);
}

std::vector<UiRect*> GridLayout::Children() const {
  std::vector<UiRect*> out;
  const Node& node = GetNode();
  for (size_t i = 0; i < node.ChildCount(); ++i)
    if (UiRect* r = node.Child(i)->Get<UiRect>(); r && TakesPartInLayout(*r)) out.push_back(r);
  return out;
}

// Gaps lie only between cells: 3 cells of 100 with spacing 10 span 320.
float GridLayout::Span(int cells, int axis) const {
  return cells <= 0 ? 0 : float(cells) * cell_size_[axis] + float(cells - 1) * spacing_[axis];
}

int GridLayout::Columns(int count, float width) const {
  const int fixed = std::max(1, constraint_count_);
  switch (constraint_) {
    case GridConstraint::FixedColumns:
      return fixed;
    case GridConstraint::FixedRows:
      // Rounds up, so no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return std::max(1, (count + fixed - 1) / fixed);
    case GridConstraint::Flexible:
      break;
  }
  const float inner = width - padding_.x - padding_.y;
  const float step = cell_size_.x + spacing_.x;
  // One spacing is added because the last cell has no gap after it: an inner width of 320 gives
  // 330 / 110 = 3. The small extra keeps a rounding error from losing a column that just fits.
  return step > 0 ? std::max(1, int(std::floor((inner + spacing_.x + 1e-3f) / step))) : 1;
}

void GridLayout::CalculateLayout(int axis) {
  const int count = int(Children().size());
  LayoutSizes& t = totals_[axis];
  if (axis == 0) {
    const float pad = padding_.x + padding_.y;
    if (constraint_ == GridConstraint::Flexible) {
      t.min = pad + Span(1, 0);
      // Prefers a block about as wide as it is high in cells: 7 children ask for 3 columns.
      t.preferred = pad + Span(int(std::ceil(std::sqrt(float(count)))), 0);
    } else {
      t.min = t.preferred = pad + Span(Columns(count, 0), 0);
    }
  } else {
    const UiRect* own = GetNode().Get<UiRect>();
    const int cols = Columns(count, own ? std::abs(own->Size().x) : 0);
    const int rows = (count + cols - 1) / cols;
    t.min = t.preferred = padding_.z + padding_.w + Span(rows, 1);
  }
  t.flexible = -1;
}

void GridLayout::SetLayout(int axis) {
  const UiRect* own = GetNode().Get<UiRect>();
  if (!own) return;
  const std::vector<UiRect*> kids = Children();
  const int count = int(kids.size());
  const Vec2 size = glm::abs(own->Size());
  // Columns beyond the number of children are dropped, so that the block is aligned by the cells
  // it fills; at least one remains, to divide by.
  const int cols = std::min(Columns(count, size.x), std::max(1, count));
  const int rows = (count + cols - 1) / cols;
  const Vec2 af = AlignmentFraction(alignment_);
  // The vertical offset counts from the top padding down, so the fraction is turned round.
  const float align = axis == 0 ? af.x : 1 - af.y;
  const float inner = size[axis] - (axis == 0 ? padding_.x + padding_.y : padding_.z + padding_.w);
  const float block = Span(axis == 0 ? cols : rows, axis);
  const float start = (axis == 0 ? padding_.x : padding_.z) + (inner - block) * align;
  for (int i = 0; i < count; ++i) {
    const int cell = axis == 0 ? i % cols : i / cols;
    PlaceChild(*kids[size_t(i)], axis, start + float(cell) * (cell_size_[axis] + spacing_[axis]),
               cell_size_[axis], true);
  }
}

}  // namespace virir
