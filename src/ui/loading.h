#pragma once
// A loading window: its children are shown while it is active, with a progress gauge whose fill
// grows with the progress and carries a glow at its end. The dialog layer's window is driven by
// the dialog system; the component keeps no single instance, so other loading displays may use it.
// On the common object it is also the scene manager's loading bar.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_rect.h"
#include "flow/i_loading_bar.h"

namespace virir {

class Loading : public NodeComponent, public ILoadingBar {
 public:
  static void Describe(Fields<Loading>& f);

  bool isActive = false;
  bool useGauge = false;
  float progress = 0;  // 0..1; values outside are clamped when drawn
  float GaugeWidth = 200;

  void SetIsActive(bool active) override { isActive = active; }
  void SetProgress(float value) override { progress = value; }

  /// Shows or hides every direct child.
  void DispSwitch(bool value);
  /// The fill's width now, for tests and screens that read it.
  float FillWidth() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool OldisActive_ = false;
  bool OlduseGauge_ = false;
  float gaugeGlowWidth_ = 0;
  Handle<Node> gauge_;
  Handle<UiRect> gaugeRect_;
  bool ready_ = false;
};

}  // namespace virir
