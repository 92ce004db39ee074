/*
 * Chooses the scaler's reference resolution at creation, then on each update anchors the root
 * panel to the screen area and corrects its height. ApplySafeArea and UpdatePanelSize return
 * whether they moved the panel, and OnUpdate publishes to CanvasSystem just when one of them did;
 * OnStart publishes once regardless. Without a root panel, creation logs an error and the start
 * and update steps return at once.
 */
#include "ui/ui_root_canvas_initializer.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/ui_rect.h"
#include "ui/canvas_system.h"

namespace virir::GUIUtil {

namespace {

constexpr float kDesignHeight = CanvasSystem::ReferenceResolution.y;
// Surplus height below this many canvas units is rounding, not a band to take off.
constexpr float kSurplusEpsilon = 0.01f;

// With no current world the design resolution stands in, so callers need no check of their own.
Vec2 ScreenSize() {
  World* w = World::Current();
  return w ? w->GetInput().screen_size : CanvasSystem::ReferenceResolution;
}

// The panel-size step grows the reference height until the panel is tall enough, which ends only
// if the canvas height follows that reference: the scaler matches the height.
void FollowReferenceHeight(ScaleToScreen& scaler) {
  if (scaler.Mode() != ScreenMatch::WidthOrHeight) scaler.SetMode(ScreenMatch::WidthOrHeight);
  if (scaler.Match() != 1) scaler.SetMatch(1);
}

}  // namespace

void UIRootCanvasInitializer::Describe(Fields<UIRootCanvasInitializer>& f) {
  f.Field("_RootPanel", &UIRootCanvasInitializer::RootPanel_);
}

Rect UIRootCanvasInitializer::SafeAreaRect() {
  const Vec2 s = ScreenSize();
  return {0, 0, s.x, s.y};
}

void UIRootCanvasInitializer::OnCreate() { Initialize(); }

void UIRootCanvasInitializer::Initialize() {
  if (!RootPanel_) {
    GetNode().GetWorld().LogError(
        "UIRootCanvasInitializer::Initialize : Root panel is not assigned. (" + GetNode().Name() +
        ")");
    return;
  }
  const Vec2 screen = ScreenSize();
  // A width of zero cannot be divided by; the design ratio used instead fails the strict
  // comparison below, which keeps the design resolution.
  const float ratio = screen.x > 0 ? screen.y / screen.x : ReferenceResolutionRate_;
  if (ScaleToScreen* scaler = GetNode().Get<ScaleToScreen>()) {
    const Vec2 design = CanvasSystem::ReferenceResolution;
    // A screen of 1080 x 2400 has the ratio 2.222, so a design width of 1080 gets the reference
    // 1080 x 2400.
    scaler->SetReferenceResolution(
        ratio > ReferenceResolutionRate_ ? Vec2(design.x, design.x * ratio) : design);
    FollowReferenceHeight(*scaler);
  }
  IsInitialized_ = true;
}

void UIRootCanvasInitializer::OnStart() {
  if (!RootPanel_) return;
  UpdatePanelSize();
  Publish();
}

void UIRootCanvasInitializer::OnUpdate() {
  if (!RootPanel_) return;
  const bool area = ApplySafeArea();
  const bool size = UpdatePanelSize();
  if (area || size) Publish();
}

bool UIRootCanvasInitializer::ApplySafeArea() {
  UiRect* panel = RootPanel_.Get();
  const Rect area = SafeAreaRect();
  // lastSafeArea starts empty, so the first real screen size is applied and later calls act on a
  // change alone.
  if (!panel || area == lastSafeArea) return false;
  const Vec2 screen = ScreenSize();
  // Leaves before lastSafeArea is written, so the same area is tried again on the next update.
  if (screen.x <= 0 || screen.y <= 0) return false;
  AnchorMin_ = Vec2(area.x, area.y) / screen;
  AnchorMax_ = Vec2(area.x + area.w, area.y + area.h) / screen;
  lastSafeArea = area;
  panel->SetAnchors(AnchorMin_, AnchorMax_);
  return true;
}

bool UIRootCanvasInitializer::UpdatePanelSize() {
  UiRect* panel = RootPanel_.Get();
  if (!panel) return false;
  const Vec2 size = panel->Size();
  if (size.x <= 0) return false;
  // A panel of 1080 x 2400 has a surplus of 480: its lower edge rises by 240 and its upper edge
  // falls by 240, which leaves 1920 in the middle. The change is added to the present offsets, so
  // a later call takes off just what surplus is left.
  if (size.y / size.x > ReferenceResolutionRate_) {
    const float surplus = size.y - size.x * ReferenceResolutionRate_;
    if (surplus < kSurplusEpsilon) return false;
    panel->SetOffsetMin(panel->OffsetMin() + Vec2(0, surplus / 2));
    panel->SetOffsetMax(panel->OffsetMax() - Vec2(0, surplus / 2));
    return true;
  }
  if (size.y < kDesignHeight) {
    // A panel 1800 high lacks 120 of 1920, so the reference height grows by 120. The result stays
    // false because the panel's own offsets are untouched.
    if (ScaleToScreen* scaler = GetNode().Get<ScaleToScreen>()) {
      FollowReferenceHeight(*scaler);
      scaler->SetReferenceHeight(scaler->ReferenceResolution().y + (kDesignHeight - size.y));
    }
  }
  return false;
}

void UIRootCanvasInitializer::Publish() {
  const UiRect* canvas = GetNode().Get<UiRect>();
  if (canvas && RootPanel_) CanvasSystem::SetRootPanelInfo(*canvas, *RootPanel_);
}

}  // namespace virir::GUIUtil
