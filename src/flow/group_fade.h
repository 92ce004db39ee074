#pragma once
// A one-shot fade of the opacity of a group of UI elements: add it to a node that carries a group,
// set the kind and the length, call Run; once the fade has ended the component removes itself
// (its node stays).

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class Group;

class GroupFade : public Component {
 public:
  enum class FadeType : int { In = 0, Out = 1 };

  static void Describe(Fields<GroupFade>& f);

  void SetType(FadeType type) { Type_ = type; }
  FadeType GetType() const { return Type_; }
  /// Seconds; 0 or less ends the fade within the first frame.
  void SetLifeTime(float seconds) { LifeTime_ = seconds; }
  float LifeTime() const { return LifeTime_; }
  bool IsRun() const { return isRun_; }

  /// Starts the fade from the group's start opacity.
  void Run();

 protected:
  void OnUpdate() override;

 private:
  bool isRun_ = false;
  Handle<Group> CanvasGroup_;
  float cnt_ = 0;
  FadeType Type_ = FadeType::In;
  float LifeTime_ = 0;
  float StartAlpha_ = 0;
  float EndAlpha_ = 1;
};

}  // namespace virir
