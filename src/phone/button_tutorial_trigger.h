#pragma once
// Gives a control a highlighted look while it is the target of a tutorial step: an animator state
// "Tutorial" where the control's animator has one, else its normal and highlighted looks swapped.
// Every highlighted control pulses in step with the others, whenever each was switched on.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace virir {

class Animator;
class Button;
class Control;
class Toggle;

class ButtonTutorialTrigger : public NodeComponent {
 public:
  static constexpr std::string_view TutorialTriggerName = "Tutorial";

  static void Describe(Fields<ButtonTutorialTrigger>&) {}

  /// Switches the highlight on or off; the overlay calls it when it first sees the control.
  void SetTutorial(bool on);
  bool IsTutorial() const { return isTutorial; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // The control: the button on the node, else its toggle. Found once and kept.
  Control* Target();
  void Remember();

  bool isTutorial = false;
  bool remembered_ = false;
  Handle<Button> _targetButton;
  Handle<Toggle> _targetToggle;
  bool hasTutorialState = false;
  std::string firstNormalTrigger, firstHighlightTrigger;
  struct Colors {
    Color normal, highlighted, pressed, disabled;
    float multiplier = 1;
  } firstColors;
  Handle<Animator> Anim;
  int32_t PreFrameAnimHash = 0;
};

}  // namespace virir
