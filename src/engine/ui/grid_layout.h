#pragma once
// Lays the children out in cells of one size, row by row from the upper left, with padding and
// spacing; the number of columns is fixed, follows from a fixed number of rows, or is as many as
// fit the width. The block of cells is aligned in the rectangle.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout_source.h"

#include <vector>

namespace virir {

enum class GridConstraint : uint8_t { Flexible, FixedColumns, FixedRows };

template <>
struct EnumNames<GridConstraint> {
  static constexpr std::string_view names[] = {"Flexible", "FixedColumns", "FixedRows"};
};

class GridLayout : public Component, public LayoutSource, public LayoutController {
 public:
  static void Describe(Fields<GridLayout>& f);

  /// Left, right, top, bottom.
  void SetPadding(Vec4 p) { padding_ = p; }
  void SetCellSize(Vec2 s) { cell_size_ = s; }
  void SetSpacing(Vec2 s) { spacing_ = s; }
  void SetChildAlignment(Alignment a) { alignment_ = a; }
  void SetConstraint(GridConstraint c, int count) { constraint_ = c, constraint_count_ = count; }

  void CalculateLayout(int axis) override;
  float MinSize(int axis) override { return totals_[axis].min; }
  float PreferredSize(int axis) override { return totals_[axis].preferred; }
  float FlexibleSize(int) override { return -1; }
  void SetLayout(int axis) override;

 private:
  std::vector<UiRect*> Children() const;
  int Columns(int count, float width) const;
  float Span(int cells, int axis) const;

  Vec4 padding_{0};
  Vec2 cell_size_{100, 100};
  Vec2 spacing_{0};
  Alignment alignment_ = Alignment::TopLeft;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraint_count_ = 2;
  LayoutSizes totals_[2];
};

}  // namespace virir
