#pragma once
// An animated prop of the visit room (furniture, or an item the character handles): when a row
// starts a body motion that has a room motion of the same id, the prop plays it, first on its own
// for a second and then frame by frame at the body's time, so that prop and character move as one.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>
#include <string_view>

namespace virir {

class Animator;

class VisitRoomObject : public NodeComponent {
 public:
  /// Finds the room motion id inside a body motion id.
  static constexpr std::string_view MatchPattern = "(b|eb)\\d\\d\\d\\d";

  static void Describe(Fields<VisitRoomObject>& f);

  void TrySyncMotion(const std::string& bodyMotionID);
  /// The first match of MatchPattern anywhere in the name.
  static bool ParseMotionID(const std::string& BodyMotionName, std::string& ResultMotionID);

  bool IsPlay = false;
  std::string MotionID;
  float CoolTime = 0;  // seconds before the prop follows the body

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<Animator> Animator_;
  Handle<Animator> PlBodyAnimator;
};

}  // namespace virir
