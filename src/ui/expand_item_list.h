#pragma once
// Opens and closes a list with one clip played forwards and backwards on the animator of its
// node: forwards from closed, backwards from open; a request in the wrong state is ignored.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class Animator;

class ExpandItemList : public Component {
 public:
  enum class State : int { Deploy = 0, Collapse = 1 };

  static void Describe(Fields<ExpandItemList>& f);

  /// The state of the animator that plays the clip.
  std::string AnimationAsset;

  void PlayAnim();
  void ReverseAnim();
  /// Open, and the clip has played to its end (the end of a close is not reported).
  bool isAnimEnd() const;
  State CurrentState() const { return state_; }

 protected:
  void OnStart() override { state_ = State::Collapse; }

 private:
  Animator* GetAnimator() const;

  State state_ = State::Collapse;
};

}  // namespace virir
