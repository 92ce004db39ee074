#pragma once
// Moves the visit's camera between named shots: the visit queues camera names from its rows, and
// each frame one is taken and its state "visitcam" + name played, cross-fading while the previous
// move still runs. The controller is the current character's own.

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <deque>
#include <string>
#include <string_view>

namespace virir {

class CameraAnimator : public Component {
 public:
  static constexpr std::string_view StateBaseName = "visitcam";
  static constexpr std::string_view ZududiController = "Animations/Animator/VisitationCameraZududi";
  static constexpr std::string_view DuvController = "Animations/Animator/VisitationCameraDuv";

  static void Describe(Fields<CameraAnimator>&) {}

  void AddTask(std::string name) { Task_.push_back(std::move(name)); }
  void ClearTask() { Task_.clear(); }
  const std::string& CurrentStateName() const { return CurrentStateName_; }
  size_t TaskCount() const { return Task_.size(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Handle<Animator> Animator_;
  std::deque<std::string> Task_;
  std::string CurrentStateName_;
};

}  // namespace virir
