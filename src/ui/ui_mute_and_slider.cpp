/*
 * Keeps a toggle and a slider in step around one remembered volume, TmpIndex_. Setup wires the
 * player's side: a slider move stores its index and sets the toggle, and a toggle press moves the
 * slider to the stored index or to 0. SetSlider does the same from code, and the other setters go
 * through it.
 */
#include "ui/ui_mute_and_slider.h"

#include "ui/ui_slider.h"
#include "ui/ui_toggle.h"

namespace virir {

void UIMuteAndSlider::OnCreate() { AddWidgets(); }

// Also on first use: the settings panel adds this widget while its own node is being activated,
// and sets it up before the widget's create runs.
void UIMuteAndSlider::AddWidgets() {
  if (!Toggle_) Toggle_.Reset(AddDeepChildComponentIfNothing<UIToggle>("ToggleMute"));
  if (!Slider_) Slider_.Reset(AddDeepChildComponentIfNothing<UISlider>("Slider"));
}

void UIMuteAndSlider::Setup(std::function<void(int)> sliderAction,
                            std::function<void(bool)> playOrMuteAction) {
  AddWidgets();
  if (UISlider* slider = Slider_.Get()) {
    slider->Setup([this, sliderAction = std::move(sliderAction)](int index) {
      TmpIndex_ = index;
      if (sliderAction) sliderAction(index);
      if (UIToggle* toggle = Toggle_.Get()) toggle->SetOnOff(index != 0);
    });
  }
  if (UIToggle* toggle = Toggle_.Get()) {
    toggle->SetupAction([this, playOrMuteAction = std::move(playOrMuteAction)](bool isPlay) {
      if (UISlider* slider = Slider_.Get()) slider->SetSlider(isPlay ? TmpIndex_ : 0);
      if (playOrMuteAction) playOrMuteAction(isPlay);
    });
  }
}

void UIMuteAndSlider::SetSlider(int index, bool isTmpIndex) {
  AddWidgets();
  if (UISlider* slider = Slider_.Get()) slider->SetSlider(index);
  if (UIToggle* toggle = Toggle_.Get()) toggle->SetOnOff(index != 0);
  if (isTmpIndex) TmpIndex_ = index;
}

void UIMuteAndSlider::SetPlayOrMute(bool isPlay) {
  if (isPlay)
    SetSlider(TmpIndex_, true);
  else
    SetSlider(0, false);
}

void UIMuteAndSlider::SetSliderAndMute(int index, bool isPlay) {
  // The volume must be stored before muting. With 7 and false, the slider goes to 7 and TmpIndex_
  // becomes 7, then the slider drops to 0 while 7 stays remembered.
  SetSlider(index, true);
  SetPlayOrMute(isPlay);
}

}  // namespace virir
