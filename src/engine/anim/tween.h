#pragma once
// Tweens: a value, a colour, a scale or a position animated over time with easing, set up by named
// arguments and owned by a component (a tween dies with its owner).
//
//   Tweens::Of(world).Value(*this, {.from = 0, .to = 1, .time = 0.2f, .ease = Ease::OutQuad,
//                                   .on_update = [this](float a) { Group_->alpha = a; }});

#include "engine/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

#include <functional>
#include <string>
#include <vector>

namespace virir {

enum class Ease : uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  Punch
};
enum class TweenLoop : uint8_t { None, Loop, PingPong };

float ApplyEase(Ease ease, float t);

struct TweenArgs {
  float from = 0;
  float to = 1;
  float time = 1;   // seconds
  float delay = 0;  // seconds before it starts
  Ease ease = Ease::OutQuad;
  TweenLoop loop = TweenLoop::None;
  bool real_time = false;  // follow the real clock rather than the frame time
  std::string name{};      // for stopping by name
  std::function<void(float)> on_update{};
  std::function<void()> on_start{};
  std::function<void()> on_complete{};
};

using TweenId = uint64_t;

class Tweens : public WorldSystem {
 public:
  static Tweens& Of(World& w) { return w.System<Tweens>(); }

  TweenId Value(Component& owner, TweenArgs args);
  TweenId ColorTo(Component& owner, Color from, Color to, TweenArgs args,
                  std::function<void(const Color&)> apply);
  TweenId ScaleTo(Node& node, Vec3 to, TweenArgs args);
  TweenId MoveTo(Node& node, Vec3 to, TweenArgs args);  // local position

  void Stop(TweenId id);
  void Stop(const Object& owner, std::string_view name = {});  // all of the owner's, or by name
  bool IsRunning(TweenId id) const;
  size_t Count() const { return tweens_.size(); }

  void Step(World& world) override;

 private:
  struct Running {
    TweenId id;
    Handle<Object> owner;
    TweenArgs args;
    float elapsed = 0;
    bool started = false;
    bool done = false;
  };
  TweenId Add(Object& owner, TweenArgs args);
  std::vector<Running> tweens_;
  TweenId next_id_ = 0;
};

}  // namespace virir
