#pragma once
// The marker that answers a touch of the visit's touch interactions: it jumps to the finger and
// plays its tap or success look, and while the player rubs it follows the finger. Its looks are
// the states of its own animator, worked by the triggers "Tap" and "Success" and the bool "Swipe".

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class Animator;
class UiRect;

class TouchUI : public Component {
 public:
  bool isSwipe = false;

  static void Describe(Fields<TouchUI>& f);

  /// Moves to the finger, plays the tap sound and the tap look.
  void Tap();
  /// Moves to the finger, plays the tap sound and the success look.
  void Success();
  /// Starts or stops following the finger.
  void Swipe(bool value);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CacheParts();
  void MoveToPointer();

  Handle<UiRect> RectTransform_;
  Handle<Animator> Animator_;
};

}  // namespace virir
