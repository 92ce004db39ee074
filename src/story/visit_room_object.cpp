/*
 * Keeps a room prop's animation in step with the character's body motion. A visit row that names a
 * body motion goes through TrySyncMotion, which either starts the prop's matching motion or ends
 * the following. While following, OnUpdate lets the prop run alone until CoolTime is used up, then
 * sets its motion every frame to the body animator's normalised time.
 */
#include "story/visit_room_object.h"

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "presentation/character/animator_group.h"
#include "story/visit_controller.h"

#include <regex>

namespace virir {

namespace {
constexpr float kIndependentSeconds = 1;
}  // namespace

void VisitRoomObject::Describe(Fields<VisitRoomObject>& f) {
  f.Field("IsPlay", &VisitRoomObject::IsPlay)
      .Field("MotionID", &VisitRoomObject::MotionID)
      .Field("CoolTime", &VisitRoomObject::CoolTime);
}

void VisitRoomObject::OnStart() {
  Animator_.Reset(GetNode().Get<Animator>());
  if (!Animator_) return;  // a prop without motions never follows
  if (VisitController* controller = VisitController::Ins())
    controller->OnExecuteExcelLine.Add(
        [this](const VisitController::Row& row) {
          if (!row.BodyMotID.empty()) TrySyncMotion(row.BodyMotID);
        },
        this);
}

// The search takes the leftmost match, so a name holding "eb0123" yields "eb0123", not "b0123".
// Without a match ResultMotionID is left untouched.
bool VisitRoomObject::ParseMotionID(const std::string& BodyMotionName,
                                    std::string& ResultMotionID) {
  static const std::regex pattern{std::string(MatchPattern)};
  std::smatch match;
  if (!std::regex_search(BodyMotionName, match, pattern)) return false;
  ResultMotionID = match.str(0);
  return true;
}

void VisitRoomObject::TrySyncMotion(const std::string& bodyMotionID) {
  std::string id;
  Animator* own = Animator_.Get();
  // An id that has no state on layer 0 of the prop's animator counts as no match.
  if (own && ParseMotionID(bodyMotionID, id) && own->HasState(0, NameHash(id))) {
    IsPlay = true;
    MotionID = id;
    CoolTime = kIndependentSeconds;
    own->Play(MotionID, 0, 0.f);
    return;
  }
  IsPlay = false;  // the prop stays where its motion is
}

void VisitRoomObject::OnUpdate() {
  if (!IsPlay) return;
  if (CoolTime > 0) {
    CoolTime -= GetNode().GetWorld().GetTime().delta;
    return;
  }
  // Looked up on first need and tried again each frame until found; meanwhile the prop's own
  // playback simply runs on.
  if (!PlBodyAnimator) {
    // The character model that the visit set-up places beside the controller.
    VisitController* controller = VisitController::Ins();
    Node* parent = controller ? controller->GetNode().Parent() : nullptr;
    AnimatorGroup* group = parent ? parent->GetInChildren<AnimatorGroup>() : nullptr;
    if (!group || !group->BodyAnimator()) return;
    PlBodyAnimator.Reset(group->BodyAnimator());
  }
  Animator* own = Animator_.Get();
  if (!own) return;
  // A looping body state's time runs past 1; the prop is played at the same value.
  own->Play(MotionID, 0, PlBodyAnimator->CurrentState(0).normalized_time);
}

}  // namespace virir
