#pragma once
// Lets one element escape the root panel: stretches it over the whole root canvas (less a margin),
// in both directions or in one, and moves it onto the canvas. It re-fits only when the canvas or
// the element has changed size since the last fit.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "ui/ui_margin.h"

namespace virir {
class UiRect;
}

namespace virir::GUIUtil {

class UIIgnoreSafeArea : public Component {
 public:
  enum class AdjustMode : int { Both = 0, Vertical = 1, Horizontal = 2 };

  static void Describe(Fields<UIIgnoreSafeArea>& f);

  /// One fit; true when it changed the element.
  bool Fill();

  UIMargin Margin_;
  AdjustMode AdjustMode_ = AdjustMode::Both;
  bool IsAdjustPosition_ = true;
  bool IsAdjustPositionY_ = false;

 protected:
  void OnCreate() override { Fill(); }
  void OnStart() override { Fill(); }
  void OnUpdate() override { Fill(); }

 private:
  UiRect* FindRoot();

  Vec2 LatestRootSize_{-1, -1};
  Vec2 LatestSelfSize_{-1, -1};
  Handle<UiRect> Root_;
};

}  // namespace virir::GUIUtil

namespace virir {
template <>
struct EnumNames<GUIUtil::UIIgnoreSafeArea::AdjustMode> {
  static constexpr std::string_view names[] = {"Both", "Vertical", "Horizontal"};
};
}  // namespace virir
