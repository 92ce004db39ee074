#pragma once
// A plain frame-time timer that its owner advances once a frame: the common clock of the state
// machines and screens. It never advances by itself.

#include "engine/scene/world.h"

#include <algorithm>

namespace virir {

class GameTimer {
 public:
  GameTimer() = default;
  GameTimer(float limit_time, bool is_loop) : LimitTime_(limit_time), IsLoop_(is_loop) {}

  /// Advances by this frame's time times `time_scale` (every caller passes 1) and answers the
  /// time-up flag. A limit of 0 or less answers true at once and changes nothing.
  bool Update(float time_scale = 1) {
    if (LimitTime_ <= 0) return true;
    World* w = World::Current();
    ElapsedTime_ += (w ? w->GetTime().delta : 0.f) * time_scale;
    TimeRate_ = ElapsedTime_ / LimitTime_;
    IsTimeUp_ = TimeRate_ >= 1;
    if (IsTimeUp_ && IsLoop_) {
      // A loop timer answers its limit once, on the frame it wraps.
      ResetTime();
      return true;
    }
    return IsTimeUp_;
  }

  bool IsTimeUp() const { return IsTimeUp_; }
  void ResetTime() {
    ElapsedTime_ = 0;
    TimeRate_ = 0;
    IsTimeUp_ = false;
  }
  void ResetTime(float limit_time) {
    LimitTime_ = limit_time;
    ResetTime();
  }
  void SetTimeUp() {
    ElapsedTime_ = LimitTime_;
    TimeRate_ = 1;
    IsTimeUp_ = true;
  }
  void SetTimeRate(float rate) {
    TimeRate_ = rate;
    ElapsedTime_ = LimitTime_ * rate;
    IsTimeUp_ = rate >= 1;
  }

  float ElapsedTime() const { return ElapsedTime_; }
  float LimitTime() const { return LimitTime_; }
  void SetLimitTime(float limit_time) { LimitTime_ = limit_time; }
  float TimeRate() const { return TimeRate_; }
  /// Negative once the limit has passed.
  float LeftTime() const { return LimitTime_ - ElapsedTime_; }
  float ClampTimeRate() const { return std::min(TimeRate_, 1.f); }

 private:
  float ElapsedTime_ = 0;
  float LimitTime_ = 0;
  float TimeRate_ = 0;
  bool IsTimeUp_ = false;
  bool IsLoop_ = false;
};

}  // namespace virir
