// The touch interactions that judge each touch the pointer classifier reports: one ray from the
// visit camera, the phone's tilt at that moment, or both.

#include "story/visit_direct_approach.h"
#include "story/visit_direct_types.h"
#include "ui/input_manager.h"

#include <memory>

namespace virir {

namespace {

using D = DirectApproachTypeData::Decision;

bool IsTilt(D decide) {
  return decide == D::TiltOnly || decide == D::TiltOrNot || decide == D::TiltAndRay ||
         decide == D::TiltFirst;
}

}  // namespace

void VisitDirectApproach::InstallTouch(const DirectApproachTypeData& type, bool leave) {
  struct State {
    bool leave;
    float xdegree = 0;  // the attitude about x when the approach was armed
  };
  auto state = std::make_shared<State>(State{leave});
  if (IsTilt(type.Decide) && controller_.isSupportGyro) state->xdegree = GyroDegree();
  if (!type.Colliders.empty())
    SetDACollider(type.Colliders.front(),
                  std::vector<std::string>(type.Colliders.begin() + 1, type.Colliders.end()));

  const DirectApproachTypeData* t = &type;
  auto cast_ray = [this, t, state](Vec3 pos) {
    if (HasResult()) return;
    const bool gyro = controller_.isSupportGyro;
    switch (t->Decide) {
      case D::Nearest:
        SetResult(t->ResultOf(IsTapCollider(pos, t->RuleNames())));
        break;
      case D::AllHits: {
        int result = t->Otherwise;
        for (const DirectApproachTypeData::Rule& rule : t->Rules) {
          if (!IsTapCollidersAll(pos, rule.names).empty()) {
            result = rule.result;
            break;
          }
        }
        SetResult(result);
        break;
      }
      case D::TiltOnly:
        // A touch while the phone is held still is used up.
        if (!gyro || GyroCheck(state->xdegree)) SetResult(0);
        break;
      case D::TiltOrNot:
        SetResult(GyroCheck(state->xdegree) || !gyro ? 1 : 0);
        break;
      case D::TiltAndRay: {
        const bool tilted = GyroCheck(state->xdegree) || !gyro;  // read before the ray
        const bool hit = !IsTapCollider(pos, t->RuleNames()).empty();
        SetResult(hit ? (tilted ? 0 : 1) : (tilted ? 2 : 3));
        break;
      }
      case D::TiltFirst: {
        if (GyroCheck(state->xdegree)) {
          SetResult(3);
          break;
        }
        const int result = t->ResultOf(IsTapCollider(pos, t->RuleNames()));
        // Without a gyroscope a touch on the head stands in for the tilt.
        SetResult(result == 0 && !gyro ? 3 : result);
        break;
      }
    }
  };

  auto touch = [this](Vec2 p) { DA_NormalTap({p.x, p.y, 0}); };
  InputManager::EventSingleTap() = touch;
  InputManager::EventHold() = touch;
  InputManager::EventSwipe() = [touch](Vec2, Vec2 end) { touch(end); };
  controller_.PostFrameCommand_ = [this, cast_ray] {
    if (IsReadyCollisionCheck()) cast_ray(TapPosition_);
  };
  controller_.CheckCommand_ = [this, t, state] {
    if (!t->LeaveCountsWhileArmed && !IsDirectApproachStart_) return false;
    if (CheckLeaveAlone(state->leave, t->LeaveSec)) SetResult(t->LeaveResult());
    CheckInput();  // may replace this very function: nothing of it is touched afterwards
    return false;
  };
}

}  // namespace virir
