/*
 * Checks what the column, row and grid layouts do to their children's rectangles, against figures
 * worked out by hand in a space where y runs upward. Each test builds a canvas, a parent rectangle
 * and its children in a fresh fixture, runs the layout, then reads back sizes and screen bounds.
 * The layout runs either through LayoutSystem::RebuildNow, which acts at once, or through a step
 * of the fixture, so results are read only after one of the two.
 */
#include "engine/ui/layout_system.h"

#include "engine/ui/column_layout.h"
#include "engine/ui/fit_to_content.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/layout_size.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/text.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.w, want.w, 1e-3f);
  EXPECT_NEAR(got.h, want.h, 1e-3f);
}

// Sets one axis per call, 0 for width and 1 for height. The LayoutSize stays on the node, so a
// test can change it afterwards, as the column test does to make a child ignored.
UiRect* Child(UiFixture& f, Node* parent, const std::string& name, float preferred, int axis,
              float min = -1, float flexible = -1) {
  auto* r = f.world->CreateNode(name, parent)->Add<UiRect>();
  auto* size = r->GetNode().Add<LayoutSize>();
  size->SetPreferred(axis, preferred);
  size->SetMin(axis, min);
  size->SetFlexible(axis, flexible);
  return r;
}

TEST(Layout, ColumnPlacesChildrenWithPaddingAndSpacingAndFitsItsContent) {
  UiFixture f;
  Node* column = f.MakeRect(f.MakeCanvas("c"), "column", {0, 0, 300, 1000});
  auto* layout = column->Add<ColumnLayout>();
  layout->SetPadding({10, 20, 30, 40});  // left, right, top, bottom
  layout->SetSpacing(5);
  layout->SetChildForceExpand(true, false);
  UiRect* a = Child(f, column, "a", 100, 1);
  UiRect* b = Child(f, column, "b", 50, 1, 20);
  auto* label = f.world->CreateNode("label", column)->Add<UiRect>();
  auto* text = label->GetNode().Add<Text>();
  text->SetFontSize(40);
  text->SetText("hello");
  auto* ignored = Child(f, column, "ignored", 500, 1);
  ignored->GetNode().Get<LayoutSize>()->SetIgnoreLayout(true);

  LayoutSystem::RebuildNow(*column->Get<UiRect>());  // at once, no frame needed
  // Filled from the top edge down: 1000 - 30 - 100 = 870, then 870 - 5 - 50 = 815. The width is
  // 300 less the side padding, 10 + 20.
  ExpectRect(a->ScreenBounds(), {10, 870, 270, 100});
  ExpectRect(b->ScreenBounds(), {10, 815, 270, 50});
  ExpectRect(label->ScreenBounds(), {10, 762, 270, 48});  // one line of 40 at 1.2 ems
  EXPECT_FLOAT_EQ(ignored->Size().y, 100);                // untouched
  EXPECT_FLOAT_EQ(text->PreferredSize(0), 100);           // five half-em blocks

  column->Add<FitToContent>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
  f.Step();
  EXPECT_FLOAT_EQ(column->Get<UiRect>()->Size().y, 30 + 100 + 5 + 50 + 5 + 48 + 40);
  // The fitted height is 278. The lower edge stays at 0 and the top comes down to meet the
  // content, so a moves without changing size.
  ExpectRect(a->ScreenBounds(), {10, 278 - 30 - 100, 270, 100});
}

TEST(Layout, RowSharesOutSpaceByFlexibilityAndShrinksTowardsMinimums) {
  struct Case {
    float width;
    float a, b;
  };
  // Both prefer 50 and need 20; b is three times as flexible.
  for (const Case& c :
       {Case{500, 150, 350}, Case{100, 50, 50}, Case{80, 40, 40}, Case{10, 20, 20}}) {
    SCOPED_TRACE(c.width);
    UiFixture f;
    Node* row = f.MakeRect(f.MakeCanvas("c"), "row", {0, 0, c.width, 100});
    row->Add<RowLayout>()->SetChildForceExpand(false, true);
    UiRect* a = Child(f, row, "a", 50, 0, 20, 1);
    UiRect* b = Child(f, row, "b", 50, 0, 20, 3);
    f.Step();
    // At 500 the spare 400 is split 1 to 3, giving 50 + 100 and 50 + 300. At 80 the row has 40
    // above the minimums where the preferred sizes want 60, so each child gets 20 + 30 * 2/3 = 40.
    // At 10 both stop at their minimum of 20 and run out of the row.
    EXPECT_NEAR(a->Size().x, c.a, 1e-3f);
    EXPECT_NEAR(b->Size().x, c.b, 1e-3f);
    EXPECT_NEAR(b->ScreenBounds().x, c.a, 1e-3f);
    EXPECT_NEAR(a->Size().y, 100, 1e-3f);
  }
}

TEST(Layout, GridFillsRowsFromTheUpperLeft) {
  UiFixture f;
  Node* grid = f.MakeRect(f.MakeCanvas("c"), "grid", {0, 0, 400, 600});
  auto* layout = grid->Add<GridLayout>();
  layout->SetCellSize({100, 50});
  layout->SetSpacing({10, 20});
  layout->SetPadding({5, 0, 5, 0});
  layout->SetConstraint(GridConstraint::FixedColumns, 2);
  std::vector<UiRect*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(f.world->CreateNode("cell", grid)->Add<UiRect>());
  f.Step();
  ExpectRect(cells[0]->ScreenBounds(), {5, 545, 100, 50});
  // Index 3 is the second column of the second row: x = 5 + 100 + 10, y = 545 - 50 - 20.
  ExpectRect(cells[3]->ScreenBounds(), {115, 475, 100, 50});
  ExpectRect(cells[4]->ScreenBounds(), {5, 405, 100, 50});
  EXPECT_FLOAT_EQ(LayoutSizesOf(*grid->Get<UiRect>(), 0).preferred, 5 + 100 + 10 + 100);
  EXPECT_FLOAT_EQ(LayoutSizesOf(*grid->Get<UiRect>(), 1).preferred, 5 + 3 * 50 + 2 * 20);

  layout->SetConstraint(GridConstraint::Flexible, 0);  // as many columns as fit: three
  f.Step();
  // Three columns take 5 + 3 * 100 + 2 * 10 = 325 of the 400, and a fourth would need 435, so
  // index 3 now opens the second row.
  ExpectRect(cells[3]->ScreenBounds(), {5, 475, 100, 50});
}

}  // namespace
}  // namespace virir::test
