#pragma once
// Fits the 1080 x 1920 design to the device on a root canvas: picks the scaler's reference
// resolution for the screen's shape, anchors the root panel (the parent of all ordinary screen
// content) to the safe area, keeps the panel at most 9:16 tall and centred, with free bands above
// and below on taller screens, and publishes where the panel lies (CanvasSystem).

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_rect.h"

namespace virir::GUIUtil {

class UIRootCanvasInitializer : public Component {
 public:
  static void Describe(Fields<UIRootCanvasInitializer>& f);

  UiRect* RootPanel() const { return RootPanel_.Get(); }
  /// For canvases built by code: set before the component is created.
  void SetRootPanel(UiRect* panel) { RootPanel_.Reset(panel); }
  /// The reference resolution has been chosen.
  bool IsInitialized() const { return IsInitialized_; }
  /// The safe area in logical screen units: the whole screen.
  static Rect SafeAreaRect();

  /// Height over width of the design canvas.
  static constexpr float ReferenceResolutionRate_ = 1920.0f / 1080.0f;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Initialize();
  bool ApplySafeArea();
  bool UpdatePanelSize();
  void Publish();

  Handle<UiRect> RootPanel_;
  bool IsInitialized_ = false;
  Rect lastSafeArea{0, 0, 0, 0};
  Vec2 AnchorMin_{0}, AnchorMax_{1};
};

}  // namespace virir::GUIUtil
