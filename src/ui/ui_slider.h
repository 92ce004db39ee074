#pragma once
// The wrapper through which every screen works a slider: one action told the whole-number value,
// and a silent setter for the screen's own changes.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>

namespace virir {

class Slider;

class UISlider : public NodeComponent {
 public:
  static void Describe(Fields<UISlider>&) {}

  /// Replaces every value listener by `action`, told the value truncated toward zero.
  void Setup(std::function<void(int)> action);
  /// Silent: the action does not run.
  void SetSlider(int value);
  void SetSlider(bool value) { SetSlider(value ? 1 : 0); }
  Slider* GetSlider() const { return Slider_.Get(); }

 protected:
  void OnCreate() override;

 private:
  Slider* Find();

  Handle<Slider> Slider_;
  bool isNoCallAction_ = false;
  std::function<void(int)> action_;
};

}  // namespace virir
