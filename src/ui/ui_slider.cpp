#include "ui/ui_slider.h"

#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

namespace virir {

void UISlider::OnCreate() {
  if (!Find()) LogUI("UISlider: no slider on ", GetNode().Name());
}

// Also found on first use: a wrapper added below a node that is being activated is set up by its
// adder before its own create runs.
Slider* UISlider::Find() {
  if (!Slider_) Slider_.Reset(GetNode().Get<Slider>());
  return Slider_.Get();
}

void UISlider::Setup(std::function<void(int)> action) {
  Slider* slider = Find();
  if (!slider) return;
  action_ = std::move(action);
  slider->on_value_changed.Bound().clear();
  slider->on_value_changed.RemoveAll();
  slider->on_value_changed.Add(
      [this](float value) {
        if (isNoCallAction_ || !action_) return;
        auto action = action_;
        action(int(value));
      },
      this);
}

void UISlider::SetSlider(int value) {
  Slider* slider = Find();
  if (!slider) return;
  isNoCallAction_ = true;
  slider->SetValue(float(value));
  isNoCallAction_ = false;
}

}  // namespace virir
