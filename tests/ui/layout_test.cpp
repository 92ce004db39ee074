// The root canvas fitted to the device, at the two screens the game is laid out for and a taller
// one, and the elements that escape the root panel.

#include "engine/ui/canvas.h"
#include "engine/ui/scale_to_screen.h"
#include "ui/canvas_system.h"
#include "ui/set_native_resolution.h"
#include "ui/ui_ignore_safe_area.h"
#include "ui/ui_margin.h"
#include "ui/ui_root_canvas_initializer.h"
#include "widget_fixture.h"

#include <stdexcept>

namespace virir::test {
namespace {

using GUIUtil::CanvasSystem;
using GUIUtil::UIIgnoreSafeArea;
using GUIUtil::UIMargin;
using GUIUtil::UIRootCanvasInitializer;

// A root canvas as the scenes carry it: the scaler and the initializer beside it, and a root panel
// stretched over it, less `panel_inset` at the top and at the bottom.
struct RootCanvas {
  UiRect* canvas;
  UiRect* panel;
  ScaleToScreen* scaler;
  UIRootCanvasInitializer* init;

  explicit RootCanvas(WidgetFixture& f, float panel_inset = 0, float match = 0) {
    Node* n = f.world->CreateNode("CommonCanvas");
    n->SetActive(false);  // the initializer's panel is set before its create, as a template does
    canvas = n->Add<UiRect>();
    n->Add<Canvas>();
    scaler = n->Add<ScaleToScreen>();
    scaler->SetMatch(match);
    n->Add<Raycaster>();
    panel = f.world->CreateNode("RootPanel", n)->Add<UiRect>();
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, -2 * panel_inset});
    init = n->Add<UIRootCanvasInitializer>();
    init->SetRootPanel(panel);
    n->SetActive(true);
  }
};

TEST(UIRootCanvasInitializer, FitsA916PanelCentredOnEachScreen) {
  struct Case {
    Vec2 screen;
    float reference_height, margin;
  };
  const Case cases[] = {
      {{1080, 1920}, 1920, 0},
      {{1080, 2160}, 2160, 120},
      {{1080, 2340}, 2340, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.y);
    WidgetFixture f(c.screen);
    RootCanvas root(f);
    EXPECT_TRUE(root.init->IsInitialized());
    f.Step(3);
    EXPECT_EQ(root.scaler->ReferenceResolution(), Vec2(1080, c.reference_height));
    EXPECT_EQ(root.canvas->Size(), Vec2(1080, c.reference_height));
    EXPECT_EQ(root.panel->Size(), Vec2(1080, 1920));
    EXPECT_EQ(root.panel->ScreenBounds().y, c.margin) << "centred";
    const CanvasSystem::RootPanelInfo& info = CanvasSystem::GetRootPanelInfo();
    EXPECT_FLOAT_EQ(info.SizeRate.x, 1);
    EXPECT_FLOAT_EQ(info.SizeRate.y, 1920 / c.reference_height);
    EXPECT_EQ(info.PositionRate, Vec2(0.5f));
    EXPECT_FLOAT_EQ(info.Margin.top, c.margin);
    EXPECT_FLOAT_EQ(info.Margin.bottom, c.margin);
    EXPECT_FLOAT_EQ(info.Margin.x(), 0);
  }
}

TEST(UIRootCanvasInitializer, AShortPanelGrowsTheCanvasOnceNotForEver) {
  // The panel is 200 short of the design: the reference height takes those 200, and the canvas
  // follows it, however the scene set the scaler up.
  WidgetFixture f({1080, 1920});
  RootCanvas root(f, 100, 0);
  f.Step(2);
  EXPECT_EQ(root.scaler->ReferenceResolution(), Vec2(1080, 2120));
  EXPECT_FLOAT_EQ(root.panel->Size().y, 1920);
  f.Step(30);
  EXPECT_EQ(root.scaler->ReferenceResolution(), Vec2(1080, 2120));
}

TEST(UIRootCanvasInitializer, WithoutAPanelReportsTheTemplate) {
  WidgetFixture f;
  std::vector<std::string> errors;
  f.world->on_error = [&](const std::string& m) { errors.push_back(m); };
  Node* n = f.world->CreateNode("Broken");
  n->Add<UiRect>();
  n->Add<ScaleToScreen>();
  auto* init = n->Add<UIRootCanvasInitializer>();
  f.Step(2);
  EXPECT_FALSE(init->IsInitialized());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Root panel is not assigned"), std::string::npos);
}

TEST(UIIgnoreSafeArea, StretchesOverTheWholeCanvasLessItsMargin) {
  WidgetFixture f({1080, 2340});
  RootCanvas root(f);
  Node* n = f.world->CreateNode("Backdrop", &root.panel->GetNode());
  n->SetActive(false);  // its fields set before its create, as a template does
  auto* rect = n->Add<UiRect>();
  rect->SetSizeDelta({600, 600});
  auto* ignore = n->Add<UIIgnoreSafeArea>();
  ignore->AdjustMode_ = UIIgnoreSafeArea::AdjustMode::Horizontal;
  ignore->Margin_ = UIMargin(0, 0, 100, 0);
  n->SetActive(true);
  f.Step(3);
  EXPECT_EQ(rect->Size(), Vec2(980, 600)) << "only the width, 100 short";
  EXPECT_FLOAT_EQ(rect->ScreenBounds().Center().x, 590) << "shifted 50 to the right";
  EXPECT_FALSE(ignore->Fill()) << "nothing changed since";

  ignore->AdjustMode_ = UIIgnoreSafeArea::AdjustMode::Both;
  ignore->Margin_ = UIMargin();
  rect->SetSizeDelta({10, 10});
  EXPECT_TRUE(ignore->Fill());
  EXPECT_EQ(rect->Size(), Vec2(1080, 2340)) << "past the panel, over the free bands";
}

TEST(SetNativeResolution, CoversTheCanvasOnlyWhenToldTo) {
  WidgetFixture f({1080, 2160});
  RootCanvas root(f);
  Node* n = f.world->CreateNode("Picture", &root.panel->GetNode());
  auto* rect = n->Add<UiRect>();
  rect->SetSizeDelta({540, 960});
  auto* fill = n->Add<app::SetNativeResolution>();
  f.Step(2);
  EXPECT_EQ(rect->Size(), Vec2(540, 960));
  fill->SetForceFill(true);
  f.Step();
  EXPECT_NEAR(rect->Size().x, 1215, 0.01f);  // r = min(0.5, 0.444...)
  EXPECT_NEAR(rect->Size().y, 2160, 0.01f);
  rect->SetSizeDelta({1100, 2200});
  root.canvas->GetNode().Get<ScaleToScreen>()->SetReferenceHeight(2200);  // a new canvas size
  f.Step();
  EXPECT_EQ(rect->Size(), Vec2(1100, 2200)) << "already as large: left alone";
}

TEST(UIMargin, PairsSplitEvenlyAndAZeroDivisorThrows) {
  const UIMargin m(Vec2(10, 20));
  EXPECT_EQ(m, UIMargin(10, 10, 5, 5));
  EXPECT_EQ(m.size(), Vec2(10, 20));
  EXPECT_EQ(m + Vec2(2, 4), UIMargin(12, 12, 6, 6));
  EXPECT_EQ(20.0f / UIMargin(1, 2, 4, 5), UIMargin(20, 10, 5, 4));
  EXPECT_TRUE(UIMargin(0, 1, 1, 1).ContainsZero());
  EXPECT_FALSE(bool(UIMargin::zero()));
  EXPECT_THROW((void)(m / UIMargin::zero()), std::domain_error);
  EXPECT_THROW((void)(m / 0), std::domain_error);
}

}  // namespace
}  // namespace virir::test
