#pragma once
// One sound channel of the settings panel: a switch that plays or mutes the channel and a volume
// slider. The slider at 0 shows the channel as muted, and the widget remembers the volume that the
// slider returns to when the channel is switched on again.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>

namespace virir {

class UISlider;
class UIToggle;

class UIMuteAndSlider : public NodeComponent {
 public:
  static void Describe(Fields<UIMuteAndSlider>&) {}

  /// `sliderAction` hears the player's slider moves (the toggle then follows the slider),
  /// `playOrMuteAction` the player's switching (after the slider has moved to the remembered
  /// volume or to 0).
  void Setup(std::function<void(int)> sliderAction, std::function<void(bool)> playOrMuteAction);
  /// Both widgets silently: the slider at `index`, the switch on unless it is 0. `isTmpIndex`
  /// also makes `index` the remembered volume.
  void SetSlider(int index, bool isTmpIndex);
  /// On returns the slider to the remembered volume; off shows 0 and keeps it.
  void SetPlayOrMute(bool isPlay);
  void SetSliderAndMute(int index, bool isPlay);

  int TmpIndex() const { return TmpIndex_; }
  UIToggle* Toggle() const { return Toggle_.Get(); }
  UISlider* Slider() const { return Slider_.Get(); }

 protected:
  void OnCreate() override;

 private:
  void AddWidgets();

  Handle<UIToggle> Toggle_;
  Handle<UISlider> Slider_;
  int TmpIndex_ = 0;
};

}  // namespace virir
