#include "engine/ui/ui_draw_system.h"

// Runs where the renderer is part of the engine, on its headless device.

#include "engine/render/null_device.h"
#include "engine/render/presenter.h"
#include "engine/ui/mask.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

TEST(UiDraw, EachCanvasReachesThePresenterAndIsDrawn) {
  UiFixture f;
  NullDevice device;
  auto& presenter = f.world->AddSystem<Presenter>(Phase::Draw, device);  // after the UI's
  presenter.SetSurface(1080, 1920, {1080, 1920});
  Node* back = f.MakeCanvas("back", 0);
  f.MakeImage(back, "a", {0, 0, 100, 100});
  f.MakeImage(back, "b", {200, 0, 100, 100});
  UiImage* panel = f.MakeImage(f.MakeCanvas("front", 1), "panel", {0, 0, 500, 500});
  panel->GetNode().Add<Mask>()->SetShowGraphic(false);
  f.MakeImage(&panel->GetNode(), "inside", {0, 0, 50, 50});
  f.Step();
  EXPECT_TRUE(presenter.Stats().drawn);
  // Three quads drawn, and the mask's shape twice into the stencil: raised, then lowered.
  EXPECT_EQ(presenter.Stats().triangles, 3 * 2 + 2 * 2);
}

}  // namespace
}  // namespace virir::test
