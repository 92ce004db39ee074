#include "engine/anim/animator.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_rect.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

// A panel that slides up and fades in: an animation drives the rectangle and the group, and code
// reads both back at once.
TEST(AnimatedUi, ClipsMoveRectanglesAndFadeGroups) {
  UiFixture f;
  f.registry.Add<Animator>("Animator", ComponentKind::Animator);
  f.world->AddSystem<AnimatorSystem>(Phase::Animate);
  Node* canvas = f.MakeCanvas("Canvas");
  Node* panel = f.MakeRect(canvas, "Panel", {100, 100, 200, 100});
  auto* group = panel->Add<Group>();

  auto clip = std::make_shared<AnimationClip>();
  clip->name = "slide";
  clip->length = 1;
  clip->curves.push_back({"", "UiRect", "anchoredPosition.y", Curve::Linear(0, 0, 1, 100)});
  clip->curves.push_back({"", "Group", "alpha", Curve::Linear(0, 0, 1, 1)});
  auto controller = AnimatorController::OneState("Slide", clip);
  panel->Add<Animator>()->controller = controller;

  Node* label = f.MakeRect(panel, "Label", {110, 110, 50, 20});
  UiRect* rect = panel->Get<UiRect>();
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});  // where the clip starts
  const float panel_y0 = rect->ScreenBounds().y;
  const float label_y0 = label->Get<UiRect>()->ScreenBounds().y;
  const float node_y0 = label->WorldPosition().y;
  for (int i = 0; i < 15; ++i) f.world->Step(1.0f / 30);
  EXPECT_NEAR(label->WorldPosition().y - node_y0, 50, 1e-2);  // the nodes are placed at once
  EXPECT_NEAR(rect->AnchoredPosition().y, 50, 1e-3);
  EXPECT_NEAR(rect->ScreenBounds().y - panel_y0, 50, 1e-2);
  EXPECT_NEAR(label->Get<UiRect>()->ScreenBounds().y - label_y0, 50, 1e-2);  // children follow
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3);
}

}  // namespace
}  // namespace virir::test
