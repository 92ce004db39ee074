#include "engine/ui/ui_rect.h"

#include "engine/ui/scale_to_screen.h"
#include "fixture.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <optional>

namespace virir::test {
namespace {

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.w, want.w, 1e-3f);
  EXPECT_NEAR(got.h, want.h, 1e-3f);
}

struct PlacementCase {
  const char* name;
  Vec2 anchor_min, anchor_max, pivot, position, size_delta;
  std::optional<std::pair<Vec2, Vec2>> offsets;  // set after the rest
  Rect screen;  // worked out by hand; the parent covers (100, 100) to (500, 300)
};

TEST(UiRect, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  const PlacementCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {}, {250, 175, 100, 50}},
      {"lower left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {}, {110, 120, 30, 40}},
      {"upper right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {}, {440, 240, 50, 50}},
      {"stretched, inset",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-20, -40},
       {},
       {110, 120, 380, 160}},
      {"bar across", {0, .5f}, {1, .5f}, {.5f, 0}, {0, 5}, {0, 30}, {}, {100, 205, 400, 30}},
      {"offsets",
       {0, 0},
       {1, 1},
       {.3f, .8f},
       {0, 0},
       {0, 0},
       {{{10, 10}, {-30, -20}}},
       {110, 110, 360, 170}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    Node* canvas = f.MakeCanvas("c");
    Node* parent = f.MakeRect(canvas, "parent", {100, 100, 400, 200});
    auto* ui = f.world->CreateNode("child", parent)->Add<UiRect>();
    ui->SetAnchors(c.anchor_min, c.anchor_max);
    ui->SetPivot(c.pivot);
    ui->SetAnchoredPosition(c.position);
    ui->SetSizeDelta(c.size_delta);
    if (c.offsets) {
      ui->SetOffsetMin(c.offsets->first);
      ui->SetOffsetMax(c.offsets->second);
      EXPECT_NEAR(glm::length(ui->OffsetMin() - c.offsets->first), 0, 1e-4f);
      EXPECT_NEAR(glm::length(ui->OffsetMax() - c.offsets->second), 0, 1e-4f);
    }
    ExpectRect(ui->ScreenBounds(), c.screen);
    // The node's world position is the pivot, in screen units on an overlay canvas.
    const Vec3 pivot = ui->WorldPosition();
    EXPECT_NEAR(pivot.x, c.screen.x + c.screen.w * c.pivot.x, 1e-3f);
    EXPECT_NEAR(pivot.y, c.screen.y + c.screen.h * c.pivot.y, 1e-3f);
  }
}

TEST(UiRect, ReadsSeeWritesUpTheChainAtOnce) {
  UiFixture f;
  Node* canvas = f.MakeCanvas("c");
  Node* parent = f.MakeRect(canvas, "parent", {100, 100, 400, 200});
  auto* child = f.world->CreateNode("child", parent)->Add<UiRect>();
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({0, 0});
  parent->Get<UiRect>()->SetSizeDelta({600, 300});
  ExpectRect(child->ScreenBounds(), {100, 100, 600, 300});
  EXPECT_FLOAT_EQ(child->GetNode().WorldPosition().x, 400);  // the node follows too

  // A move made on the node itself is a move of the anchored position.
  parent->SetLocalPosition(parent->LocalPosition() + Vec3(10, 0, 0));
  EXPECT_FLOAT_EQ(parent->Get<UiRect>()->AnchoredPosition().x, 110);
  ExpectRect(child->ScreenBounds(), {110, 100, 600, 300});

  // Moved under another parent, it keeps its place on the screen.
  Node* other = f.MakeRect(canvas, "other", {30, 30, 50, 50});
  parent->SetParent(other);
  EXPECT_FLOAT_EQ(parent->Get<UiRect>()->AnchoredPosition().x, 80);
  ExpectRect(child->ScreenBounds(), {110, 100, 600, 300});
}

TEST(UiRect, NegativeSizesAndAHalfTurnMirrorTheCorners) {
  UiFixture f;
  Node* canvas = f.MakeCanvas("c");
  Node* parent = f.MakeRect(canvas, "parent", {100, 100, 400, 200});
  auto* shrunk = f.world->CreateNode("shrunk", parent)->Add<UiRect>();
  shrunk->SetAnchors({0, 0}, {1, 1});
  shrunk->SetSizeDelta({-500, 0});  // 100 narrower than nothing
  EXPECT_FLOAT_EQ(shrunk->Size().x, -100);
  Vec2 c[4];
  shrunk->ScreenCorners(c);
  EXPECT_FLOAT_EQ(c[0].x, 350);  // lower left lies right of lower right
  EXPECT_FLOAT_EQ(c[1].x, 250);

  Node* turned = f.MakeRect(canvas, "turned", {600, 100, 200, 100});
  turned->Get<UiRect>()->SetPivot({0.25f, 0});
  turned->SetLocalEuler({0, 180, 0});
  turned->Get<UiRect>()->ScreenCorners(c);
  // The pivot stays put at x = 600; the rectangle, 550 to 750 before, now runs from 650 to 450.
  EXPECT_NEAR(c[0].x, 650, 1e-3f);
  EXPECT_NEAR(c[1].x, 450, 1e-3f);
  EXPECT_NEAR(c[2].y, 200, 1e-3f);
  // And the pointer still finds it where it is drawn.
  turned->Add<UiImage>();
  EXPECT_EQ(f.HitAt({520, 150}), turned);
  EXPECT_EQ(f.HitAt({720, 150}), nullptr);
}

TEST(UiRect, ScaledCanvasKeepsWorldPositionsInScreenUnits) {
  UiFixture f;
  Node* canvas = f.MakeCanvas("c");
  auto* scaler = canvas->Add<ScaleToScreen>();
  scaler->SetReferenceResolution({540, 960});
  auto* ui = f.MakeRect(canvas, "e", {100, 100, 50, 50})->Get<UiRect>();
  EXPECT_FLOAT_EQ(ui->WorldPosition().x, 200);  // twice the reference: 2 screen units per unit
  ExpectRect(canvas->Get<UiRect>()->ScreenBounds(), {0, 0, 1080, 1920});
  EXPECT_FLOAT_EQ(canvas->Get<UiRect>()->Size().x, 540);

  scaler->SetMatch(1);
  scaler->SetReferenceHeight(3840);  // the game changes it at run time: now half a unit per unit
  EXPECT_FLOAT_EQ(ui->WorldPosition().x, 50);
  EXPECT_FLOAT_EQ(canvas->Get<UiRect>()->Size().y, 3840);

  ui->SetWorldPosition({300, 400, 0});
  EXPECT_NEAR(ui->AnchoredPosition().x, 600, 1e-3f);
  EXPECT_NEAR(ui->AnchoredPosition().y, 800, 1e-3f);
}

struct FixedCamera : Component, CanvasCamera {
  Mat4 ViewMatrix() const override {
    return glm::lookAt(Vec3(0, 0, 5), Vec3(0, 0, 0), Vec3(0, 1, 0));
  }
  Mat4 ProjectionMatrix() const override {
    return glm::perspective(glm::radians(60.0f), 1080.0f / 960.0f, 0.1f, 100.0f);
  }
  Rect Viewport() const override { return {0, 960, 1080, 960}; }  // the upper half
  float Depth() const override { return 0; }
};

TEST(Canvas, CameraSpaceFillsTheCamerasViewport) {
  UiFixture f;
  auto* camera = f.world->CreateNode("camera")->Add<FixedCamera>();
  Node* canvas = f.MakeCanvas("c");
  canvas->Get<Canvas>()->SetMode(CanvasMode::Camera);
  canvas->Get<Canvas>()->SetCamera(camera);
  auto* full = f.world->CreateNode("full", canvas)->Add<UiRect>();
  full->SetAnchors({0, 0}, {1, 1});
  full->SetSizeDelta({0, 0});
  const Rect bounds = full->ScreenBounds();
  EXPECT_NEAR(bounds.x, 0, 0.05f);
  EXPECT_NEAR(bounds.y, 960, 0.05f);
  EXPECT_NEAR(bounds.w, 1080, 0.05f);
  EXPECT_NEAR(bounds.h, 960, 0.05f);
  // The plane lies at the plane distance in front of the camera.
  EXPECT_NEAR(canvas->WorldPosition().z, 5 - canvas->Get<Canvas>()->PlaneDistance(), 1e-3f);

  Node* box = f.MakeRect(canvas, "box", {100, 100, 200, 200});
  box->Add<UiImage>();
  EXPECT_EQ(f.HitAt({200, 960 + 200}), box);
  EXPECT_EQ(f.HitAt({200, 200}), nullptr);  // below the viewport
}

}  // namespace
}  // namespace virir::test
