#pragma once
// A key of the on-screen key panel: a button drawn with one picture of the UI kit for each of its
// states, so that a pressed key sits lower and darker as the kit draws it, and its label goes down
// with it.

#include "engine/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/button.h"

#include <memory>

namespace virir {

struct Sprite;
class UiRect;

class KeyButton : public Button {
 public:
  /// Pictures laid over the image's own one, which is the resting look.
  struct Look {
    std::shared_ptr<const Sprite> pressed, disabled;
  };

  KeyButton() { SetTransition(Transition::None); }

  void SetLook(Look look) { look_ = std::move(look); }
  /// The label that moves down with a press, from where it rests now.
  void SetLabel(UiRect* label);

  /// How far a pressed key's picture sits below its resting place, in canvas units.
  static constexpr float kPressDepth = 2;

 protected:
  void ShowState(State state, bool instant) override;

 private:
  Look look_;
  Handle<UiRect> label_;
  Vec2 label_rest_{0};
};

}  // namespace virir
