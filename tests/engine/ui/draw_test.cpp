/*
 * Builds small UI trees, steps a frame and compares the resulting draw list with the operations,
 * quads and layers expected. Further tests read the scale handed to the text engine and measure
 * the area of the quads an image builds. Operations refer to quads by half-open index ranges, so
 * adding an element to a tree shifts the numbers of what is drawn after it.
 */
#include "engine/ui/ui_draw_system.h"

#include "engine/ui/group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_context.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Op = UiFrame::OpKind;

// The texture has a size but no pixels: the size is needed to turn the sprite's rectangle into
// texture coordinates.
std::shared_ptr<const Sprite> MakeSprite(Rect rect, Vec4 border = Vec4(0)) {
  auto tex = std::make_shared<Texture>();
  tex->width = 200;
  tex->height = 100;
  auto s = std::make_shared<Sprite>();
  s->texture = tex;
  s->rect = rect;
  s->border = border;
  return s;
}

TEST(UiDraw, SmallTreeInDrawingOrderWithAMaskAndAClip) {
  UiFixture f;
  Node* main = f.MakeCanvas("main", 0);
  // Created after main but with a lower sort order, so it must still be drawn first.
  f.MakeImage(f.MakeCanvas("under", -1), "under", {0, 0, 100, 100});
  UiImage* bg = f.MakeImage(main, "bg", {0, 0, 200, 200});
  bg->SetSprite(MakeSprite({50, 0, 100, 100}));
  UiImage* panel = f.MakeImage(main, "panel", {100, 100, 300, 300});
  // The mask uses the panel's shape as a quad of its own (2), apart from the one that shows the
  // panel (3). The panel's children are drawn between push and pop.
  panel->GetNode().Add<Mask>();
  f.MakeImage(&panel->GetNode(), "inside", {0, 0, 50, 50});
  auto* label = f.MakeRect(&panel->GetNode(), "label", {0, 0, 200, 60})->Add<Text>();
  label->SetText("ab");
  UiImage* top = f.MakeImage(main, "top", {500, 500, 10, 10});
  top->GetNode().Add<Group>()->SetAlpha(0.5f);
  f.MakeImage(main, "clear", {0, 0, 10, 10})->SetColor(Color::Clear());
  // Has no image, so it adds a clip but no quad.
  Node* clip = f.MakeRect(main, "clip", {600, 600, 100, 100});
  clip->Add<RectMask>();
  // Reaches from 650 to 750, past the clip's edge at 700, yet stays one quad: the cutting is left
  // to the clip operation.
  f.MakeImage(clip, "clipped", {50, 50, 100, 100});
  f.Step();

  // Held by reference, so after the second Step below it shows the new frame.
  const UiFrame& frame = f.world->System<UiDrawSystem>().Frame();
  std::vector<std::tuple<Op, uint32_t, uint32_t>> ops;
  // Neighbouring elements share one Quads operation until a mask, a clip or another canvas comes
  // between them.
  for (const UiFrame::Op& op : frame.Ops()) ops.emplace_back(op.kind, op.begin, op.end);
  const std::vector<std::tuple<Op, uint32_t, uint32_t>> expected = {
      {Op::Quads, 0, 1},     // under, on the lower canvas
      {Op::Quads, 1, 2},     // bg
      {Op::PushMask, 2, 3},  // the panel's shape
      {Op::Quads, 3, 7},     // panel, inside, two blocks of text
      {Op::PopMask, 2, 3},   //
      {Op::Quads, 7, 8},     // top; the clear image adds nothing
      {Op::PushClip, 0, 0},  //
      {Op::Quads, 8, 9},     // clipped
      {Op::PopClip, 0, 0},
  };
  EXPECT_EQ(ops, expected);
  ASSERT_EQ(frame.Quads().size(), 9u);
  EXPECT_EQ(frame.Ops()[6].clip, (Rect{600, 600, 100, 100}));
  ASSERT_EQ(frame.Layers().size(), 2u);  // one per canvas, for the renderer to place
  EXPECT_EQ(frame.Layers()[0].sort_order, -1);
  EXPECT_EQ(frame.Layers()[1].op_begin, 1u);
  EXPECT_EQ(frame.Layers()[1].op_end, 9u);

  const UiFrame::Quad& q = frame.Quads()[1];
  EXPECT_EQ(q.texture, bg->GetSprite()->texture.get());
  EXPECT_EQ(q.pos[0], Vec2(0, 0));
  EXPECT_EQ(q.pos[2], Vec2(200, 200));
  // The sprite spans x 50 to 150 of a texture 200 wide, so u runs from 0.25 to 0.75. It takes the
  // full height, so v runs from 1 at the bottom to 0 at the top.
  EXPECT_EQ(q.uv[0], Vec2(0.25f, 1));  // the sprite's lower left; v counts from the top row
  EXPECT_EQ(q.uv[2], Vec2(0.75f, 0));
  // Quad 7 is "top", whose group halves its alpha.
  EXPECT_FLOAT_EQ(frame.Quads()[7].color.a, 0.5f);

  // A disabled canvas draws nothing, but its components run on.
  main->Get<Canvas>()->SetEnabled(false);
  f.Step();
  EXPECT_EQ(frame.Quads().size(), 1u);
}

// Text engine that draws nothing and remembers the scale of the last Build. The starting 0 makes
// the test fail if Build is never called.
struct ScaleRecorder : TextEngine {
  float pixels_per_unit = 0;
  TextMetrics Measure(std::string_view, const TextSettings&) override { return {}; }
  void Build(std::string_view, const TextSettings&, float ppu, std::vector<TextGlyph>&) override {
    pixels_per_unit = ppu;
  }
};

TEST(UiDraw, TextIsRasterisedForTheRealScreenPixels) {
  UiFixture f;
  auto engine = std::make_shared<ScaleRecorder>();
  UiContext* ui = UiContext::Of(*f.world);
  ui->SetTextEngine(engine);
  ui->pixel_scale = 2;  // a window twice the logical size
  Node* canvas = f.MakeCanvas("c");
  canvas->Add<ScaleToScreen>()->SetReferenceResolution({2160, 3840});  // half a unit per unit
  Node* n = f.MakeRect(canvas, "label", {0, 0, 100, 100});
  n->SetLocalScale({3, 3, 1});
  n->Add<Text>()->SetText("x");
  f.Step();
  // Window scale, canvas scale and the node's own scale multiply: 2 * 0.5 * 3 = 3.
  EXPECT_FLOAT_EQ(engine->pixels_per_unit, 2 * 0.5f * 3);
}

// Splits each quad along the diagonal from corner 0 to 2 and adds the two triangles. Taking
// absolute values makes the winding irrelevant, and a quad with two equal corners counts as a
// triangle. Overlapping quads count twice, so overlaps show up as too large a sum.
float Area(const std::vector<UiFrame::Quad>& quads) {
  auto tri = [](Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  };
  float sum = 0;
  for (const UiFrame::Quad& q : quads)
    sum += tri(q.pos[0], q.pos[1], q.pos[2]) + tri(q.pos[0], q.pos[2], q.pos[3]);
  return sum;
}

// Radial fills divide the rectangle by proportion, not by true angle. An eighth of a 360 fill is
// half of one 100 x 50 quadrant, 2500, cut along its diagonal; a true 45 degree ray would give
// 1250 or 3750. An amount of 0 gives no quads at all rather than one without area.
TEST(UiImage, ShapesCoverWhatTheyShould) {
  struct Case {
    const char* name;
    ImageType type;
    FillMethod method;
    int origin;
    float amount;
    size_t quads;
    float area;  // of the 200 x 100 rectangle, 20000
  };
  const Case cases[] = {
      {"simple", ImageType::Simple, FillMethod::Horizontal, 0, 1, 1, 20000},
      {"sliced", ImageType::Sliced, FillMethod::Horizontal, 0, 1, 9, 20000},
      {"horizontal from the right", ImageType::Filled, FillMethod::Horizontal, 1, 0.3f, 1, 6000},
      {"vertical", ImageType::Filled, FillMethod::Vertical, 0, 0.5f, 1, 10000},
      {"radial 360, a quarter", ImageType::Filled, FillMethod::Radial360, 0, 0.25f, 1, 5000},
      {"radial 360, an eighth", ImageType::Filled, FillMethod::Radial360, 2, 0.125f, 1, 2500},
      {"radial 360, full", ImageType::Filled, FillMethod::Radial360, 0, 1, 3, 20000},
      {"radial 180, half", ImageType::Filled, FillMethod::Radial180, 0, 0.5f, 1, 10000},
      {"radial 90, half", ImageType::Filled, FillMethod::Radial90, 0, 0.5f, 1, 10000},
      {"empty", ImageType::Filled, FillMethod::Radial360, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    UiImage* image = f.MakeImage(f.MakeCanvas("c"), "i", {0, 0, 200, 100});
    // The border of 20 on each side matters to the sliced case, which becomes a grid of 3 x 3
    // quads.
    image->SetSprite(MakeSprite({0, 0, 60, 60}, {20, 20, 20, 20}));
    image->SetType(c.type);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    std::vector<UiFrame::Quad> quads;
    // Called directly, with no frame stepped, so the image's rectangle must be available at once.
    image->Build(quads, {});
    EXPECT_EQ(quads.size(), c.quads);
    EXPECT_NEAR(Area(quads), c.area, 1e-2f);
    if (c.type == ImageType::Sliced) {
      EXPECT_EQ(quads[0].pos[2] - quads[0].pos[0], Vec2(20, 20));  // a corner keeps its size
    }
  }
}

}  // namespace
}  // namespace virir::test
