#pragma once
// Full-screen fades to and from black or white on the raw image of its own node, run one after
// another from a queue, or forced at once. It updates before every other component, so that a
// caller who queues a fade can poll for its end on its next update.

#include "core/singleton.h"
#include "engine/scene/fields.h"

#include <deque>

namespace virir {

class TextureImage;

class FadeManager : public Singleton<FadeManager> {
 public:
  /// The in-fades make the image transparent, the out-fades opaque.
  enum class Type : int { None = 0, BlackIn = 1, BlackOut = 2, WhiteIn = 3, WhiteOut = 4 };
  /// ON: opaque after an instant out-fade.
  enum class State : int { ON = 0, OFF = 1, Changing = 2 };
  struct Task {
    Type fadetype = Type::None;
    float fadetime = 0;  // seconds
  };

  /// Before every other component's update hook.
  static constexpr int kUpdateOrder = -1000;

  static void Describe(Fields<FadeManager>& f);

  /// Forced: the fade starts now from the current opacity and the queue is emptied. Otherwise it
  /// runs when every fade queued before it has run. `sec` <= 0 is instant.
  static void setBlackIn(float sec, bool isForced);
  static void setBlackOut(float sec, bool isForced);
  static void setWhiteIn(float sec, bool isForced);
  static void setWhiteOut(float sec, bool isForced);
  /// A manager exists and a timed fade runs.
  static bool IsFade();
  /// Empties the queue; the running fade goes on.
  static void TaskClear();

  /// The screen is covered or being covered: set when a timed out-fade starts, cleared only when
  /// a timed in-fade ends.
  bool IsFadeActive() const { return IsFadeActive_; }
  /// The queue is empty and no timed fade runs.
  bool IsTaskComplete() const { return TaskList_.empty() && FadeType_ == Type::None; }
  Type FadeType() const { return FadeType_; }
  State FadeState() const { return FadeState_; }
  float FadeAlpha() const { return FadeAlpha_; }

  /// Developer hook: 0 black-in, 1 black-out, 2 white-in, 3 white-out with `testtime` and
  /// `TestForced`; any other value does nothing.
  void fadetest(int n);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static void Request(Type type, float sec, bool forced);
  void InitFade(Type type, float sec);
  void ApplyAlpha();
  TextureImage* MyRawImage();

  Type FadeType_ = Type::None;
  State FadeState_ = State::OFF;
  bool IsFadeActive_ = false;
  Handle<TextureImage> RawImage_;
  float FadeAlpha_ = 0;
  float StartAlpha_ = 0;
  float EndAlpha_ = 0;
  float FadeTimer_ = 0;
  float FadeTimerMax_ = 0;
  std::deque<Task> TaskList_;
  float testtime_ = 1;
  bool TestForced_ = false;
};

}  // namespace virir
