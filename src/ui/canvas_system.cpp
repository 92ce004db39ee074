#include "ui/canvas_system.h"

#include "core/world_local.h"
#include "engine/ui/ui_rect.h"

namespace virir::GUIUtil {

namespace {

WorldLocal<CanvasSystem::RootPanelInfo>& Info() {
  static WorldLocal<CanvasSystem::RootPanelInfo> info;
  return info;
}

float Ratio(float part, float whole) { return whole != 0 ? part / whole : 0; }

}  // namespace

void CanvasSystem::SetRootPanelInfo(const UiRect& root_canvas, const UiRect& root_panel) {
  const Vec2 c = root_canvas.Size(), p = root_panel.Size();
  RootPanelInfo& info = Info().Get();
  info.SizeRate = {Ratio(p.x, c.x), Ratio(p.y, c.y)};
  info.PositionRate = (root_panel.AnchorMin() + root_panel.AnchorMax()) * 0.5f;
  const Vec2 free = c - p;
  // The horizontal pair is shared as the vertical one is: the far side takes what the position
  // rate leaves.
  info.Margin.top = free.y * (1 - info.PositionRate.y);
  info.Margin.bottom = free.y * info.PositionRate.y;
  info.Margin.left = free.x * info.PositionRate.x;
  info.Margin.right = free.x * (1 - info.PositionRate.x);
}

const CanvasSystem::RootPanelInfo& CanvasSystem::GetRootPanelInfo() { return Info().Get(); }

}  // namespace virir::GUIUtil
