// The touch interactions that poll the first pointer on every frame, because they measure how
// long or how often the player touches: the press types, rubbing, the long press and tapping in
// rhythm. The pointer classifier's slots stay empty for them.

#include "presentation/sound/sound_man.h"
#include "story/visit_direct_approach.h"
#include "story/visit_direct_types.h"

#include <cmath>
#include <memory>

namespace virir {

// The first touch decides by where it lands; a short press is answered 0.3 s after its release,
// a press held for 2 s at once, with the finger still down.
void VisitDirectApproach::InstallPress(const DirectApproachTypeData& type, bool leave) {
  struct State {
    bool leave;
    bool isTaped = false;
    int FirstTap = -1;
    float tapTimeCount = 0;
    float countTime = 0;
    bool isDelay = false;
  };
  auto s = std::make_shared<State>(State{leave});
  IsDirectArroachEX = true;
  for (const std::string& name : type.Colliders) SetDACollider(name);

  const DirectApproachTypeData* t = &type;
  auto onUp = [s] {
    s->isDelay = true;
    s->countTime = s->tapTimeCount < HoldLimitTime ? TapEffectDelay : 0;
  };
  auto onTap = [this, t, s, onUp](Vec3 pos) {
    if (!s->isTaped) {
      s->isTaped = true;
      TapMarker();
      SoundMan::RequestSE(TapSE);
      // Without places to tell apart (9101) any touch is the first result.
      s->FirstTap =
          t->Rules.empty() ? t->Otherwise : t->ResultOf(IsTapCollider(pos, t->RuleNames()));
      return;
    }
    s->tapTimeCount += FrameTime();
    if (s->tapTimeCount >= HoldLimitTime) onUp();
  };
  auto coundDown = [this, t, s] {
    s->countTime -= FrameTime();
    if (s->countTime < 0) {
      SetResult(t->Rules.empty() ? 0 : s->FirstTap);
      s->isDelay = false;
    }
  };
  controller_.PostFrameCommand_ = [this, s, onTap, onUp, coundDown] {
    if (!IsDirectApproachStart_) return;
    if (s->isDelay) {
      coundDown();
    } else if (PointerDown()) {
      onTap(PointerPosition());
    } else if (PointerWentUp() || s->isTaped) {
      onUp();
    }
  };
  controller_.CheckCommand_ = [this, t, s] {
    if (!IsDirectApproachStart_) return false;
    if (!s->isTaped && CheckLeaveAlone(s->leave, t->LeaveSec)) SetResult(t->LeaveResult());
    CheckInput();
    return false;
  };
}

// Keeping a finger on the character's index finger for 3.5 s within 7 s; the answer comes 8 s
// after the approach opens, and there is no left-alone branch.
void VisitDirectApproach::InstallRub(const DirectApproachTypeData& type) {
  struct State {
    bool isFirstTap = true;
    float OnTapTime = 0;
    float Timer = 0;
    bool oldTap = false;
    Handle<Node> FingerObj;
  };
  constexpr float kContactSec = 7, kAnswerSec = 8, kRubbedSec = 3.5f;
  auto s = std::make_shared<State>();
  const std::string finger = type.Colliders.empty() ? std::string() : type.Colliders.front();
  s->FingerObj = SetDACollider(finger);

  auto TouchCount = [this, s](bool now, bool old) {
    if (now && !old) {
      if (s->isFirstTap) {
        SoundMan::RequestSE(SoundDefine::SEList::SE_GLASS_RUB);
        s->isFirstTap = false;
      }
      SwipeMarker(true);  // the marker follows the finger
    } else if (now && old) {
      s->OnTapTime += FrameTime();  // from the second frame of each contact
    } else {
      SwipeMarker(false);
    }
  };
  controller_.PostFrameCommand_ = [this, s, finger, TouchCount] {
    if (!IsDirectApproachStart_) return;
    const bool now = PointerDown() && IsTapCollider(PointerPosition(), {finger}) == finger;
    TouchCount(now, s->oldTap);
    s->oldTap = now;
  };
  controller_.CheckCommand_ = [this, s] {
    if (!IsDirectApproachStart_) return false;
    s->Timer += FrameTime();
    if (s->Timer > kContactSec) {
      if (Node* obj = s->FingerObj.Get()) obj->SetActive(false);
      SwipeMarker(false);
    }
    if (s->Timer > kAnswerSec) SetResult(s->OnTapTime >= kRubbedSec ? 0 : 1);
    CheckInput();
    return false;
  };
}

// Holding the index finger for more than 1 s; a touch elsewhere, or letting go early, is the
// second result. A success is held back until 3.467 s after the opening, for the frost effect.
void VisitDirectApproach::InstallLongPress(const DirectApproachTypeData& type, bool leave) {
  struct State {
    bool leave;
    float OnTapTime = 0;
    float Timer = 0;
  };
  constexpr float kHoldSec = 1, kSuccessNotBefore = 3.467f;
  auto s = std::make_shared<State>(State{leave});
  const std::string finger = type.Colliders.empty() ? std::string() : type.Colliders.front();
  SetDACollider(finger);

  const DirectApproachTypeData* t = &type;
  controller_.PostFrameCommand_ = [this, s, finger] {
    if (!IsDirectApproachStart_) return;
    if (PointerDown()) {
      if (!IsTapCollider(PointerPosition(), {finger}).empty()) {
        s->OnTapTime += FrameTime();
        if (!HasResult() && s->OnTapTime > kHoldSec) SetResult(0);
      } else if (!HasResult()) {
        SetResult(1);
      }
    } else if (!HasResult() && s->OnTapTime > 0) {
      SetResult(1);
    }
  };
  controller_.CheckCommand_ = [this, t, s] {
    if (!IsDirectApproachStart_) return false;
    if (CheckLeaveAlone(s->leave, t->LeaveSec)) SetResult(t->LeaveResult());
    s->Timer += FrameTime();
    if (DirectApproachType_ == DirectApproach::Select0 && s->Timer < kSuccessNotBefore)
      return false;
    CheckInput();
    return false;
  };
}

// Tapping on the beat of the character's body motion: the beat clock starts on the motion's next
// whole second and runs 5 s, 7 s more from the first press; five taps in their windows succeed.
void VisitDirectApproach::InstallRhythm(const DirectApproachTypeData&) {
  struct State {
    bool isTaped = false;
    int TapCount = 0;
    bool isInitMotionCalibration = false;
    float TimeLimit = 5;
    int LastTap = -1;
    float MotionTime = 0;
    bool isOKMotionTiming = false;
    float MatchTime = 0;
  };
  constexpr float kExtendSec = 7;
  constexpr int kTapsNeeded = 5;
  auto s = std::make_shared<State>();

  auto TapCheck = [s](float time) {
    const int i = GetTapAndTiming(time);
    if (i == -1 || i == s->LastTap) return false;
    s->LastTap = i;
    return true;
  };
  controller_.CheckCommand_ = [this, s] {
    if (!IsDirectApproachStart_) return false;
    if (!s->isInitMotionCalibration) {
      s->MatchTime = std::ceil(GetRealTimeRhythmMotion());
      s->isInitMotionCalibration = true;
    }
    if (!s->isOKMotionTiming) {
      if (GetRealTimeRhythmMotion() >= s->MatchTime) s->isOKMotionTiming = true;
      if (!s->isOKMotionTiming) return false;
    }
    s->TimeLimit -= FrameTime();
    if (s->TimeLimit < 0) SetResult(!s->isTaped ? 2 : s->TapCount >= kTapsNeeded ? 0 : 1);
    CheckInput();
    return false;
  };
  controller_.PostFrameCommand_ = [this, s, TapCheck] {
    if (!s->isOKMotionTiming) return;
    s->MotionTime += FrameTime();
    if (!PointerWentDown()) return;
    if (!s->isTaped) {
      s->isTaped = true;  // any first press extends the time, on the beat or not
      s->TimeLimit += kExtendSec;
    }
    if (TapCheck(s->MotionTime)) {
      ++s->TapCount;
      TapMarker();
      SoundMan::RequestSE(TapSE);
    }
  };
}

}  // namespace virir
