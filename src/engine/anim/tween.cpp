/*
 * Runs timed changes of values on behalf of owner objects. Starting a tween only appends it to a
 * list; Step advances the list, eases the progress and calls the callbacks. Stopping marks an
 * entry as done, and Step removes marked entries at its end, which lets callbacks start or stop
 * tweens while the list is being walked.
 */
#include "engine/anim/tween.h"

#include "engine/scene/node.h"

#include <cmath>
#include <numbers>

namespace virir {

// Maps progress in 0..1 to an eased amount. The result may leave that range: InBack dips to about
// -0.1 near t = 0.42, so callbacks must accept values beyond `from` and `to`.
float ApplyEase(Ease ease, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::InBack: {
      constexpr float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
      constexpr float s = 1.70158f;
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::OutElastic:
      // At t = 1 the formula gives about 1.0005, so the ends are returned exactly.
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    case Ease::OutBounce: {
      constexpr float n = 7.5625f, d = 2.75f;
      // Each piece is a parabola shifted to its own centre. The first reaches 1 at t = 1 / 2.75,
      // and the second dips to 0.75 at t = 1.5 / 2.75.
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
      if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
      return t -= 2.625f / d, n * t * t + 0.984375f;
    }
    case Ease::Punch:  // out and back: 0 at both ends
      return t <= 0 || t >= 1 ? 0 : std::pow(2.0f, -10 * t) * std::sin(t * 4 * pi) * 2;
  }
  return t;
}

TweenId Tweens::Add(Object& owner, TweenArgs args) {
  tweens_.push_back({++next_id_, Handle<Object>(&owner), std::move(args)});
  return next_id_;
}

TweenId Tweens::Value(Component& owner, TweenArgs args) { return Add(owner, std::move(args)); }

TweenId Tweens::ColorTo(Component& owner, Color from, Color to, TweenArgs args,
                        std::function<void(const Color&)> apply) {
  // The tween itself runs from 0 to 1 and the colours live in the callback, so `from`, `to` and
  // `on_update` set by the caller are replaced.
  args.from = 0;
  args.to = 1;
  args.on_update = [from, to, apply = std::move(apply)](float t) {
    apply(Color::Lerp(from, to, t));
  };
  return Add(owner, std::move(args));
}

namespace {
// A tween of a node's vector from its value now to `to`, written through `set`.
TweenArgs NodeVector(Node& node, Vec3 from, Vec3 to, TweenArgs args, void (Node::*set)(Vec3)) {
  // The callback holds a handle instead of a reference, so it does nothing once the node is gone.
  Handle<Node> h(&node);
  args.from = 0;
  args.to = 1;
  args.on_update = [h, from, to, set](float t) {
    if (Node* n = h.Get()) (n->*set)(from + (to - from) * t);
  };
  return args;
}
}  // namespace

TweenId Tweens::ScaleTo(Node& node, Vec3 to, TweenArgs args) {
  // The starting scale is read now, not when a delay ends; MoveTo treats the position the same
  // way.
  return Add(node, NodeVector(node, node.LocalScale(), to, std::move(args), &Node::SetLocalScale));
}

TweenId Tweens::MoveTo(Node& node, Vec3 to, TweenArgs args) {
  return Add(node,
             NodeVector(node, node.LocalPosition(), to, std::move(args), &Node::SetLocalPosition));
}

// Only marks the tween, and does not call on_complete.
void Tweens::Stop(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id) t.done = true;
}

// An empty name stops all tweens of the owner.
void Tweens::Stop(const Object& owner, std::string_view name) {
  for (auto& t : tweens_)
    if (t.owner.Get() == &owner && (name.empty() || t.args.name == name)) t.done = true;
}

bool Tweens::IsRunning(TweenId id) const {
  // A tween still waiting out its delay counts as running; one whose owner is gone does not.
  for (const auto& t : tweens_)
    if (t.id == id) return !t.done && t.owner;
  return false;
}

void Tweens::Step(World& world) {
  const float game_dt = world.GetTime().delta, real_dt = world.GetTime().real_delta;
  // Callbacks may start tweens: walk by index over what existed when the step began.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    if (tweens_[i].done || !tweens_[i].owner) {
      tweens_[i].done = true;
      continue;
    }
    tweens_[i].elapsed += tweens_[i].args.real_time ? real_dt : game_dt;
    Running r = tweens_[i];  // copy: a callback may grow the list
    // Time past the delay is carried over: with a delay of 0.5 and 0.6 elapsed, the tween starts
    // 0.1 in.
    float t = r.elapsed - r.args.delay;
    if (t < 0) continue;
    if (!r.started) {
      tweens_[i].started = true;
      if (r.args.on_start) r.args.on_start();
    }
    const float dur = r.args.time > 0 ? r.args.time : 0;
    // A tween without a duration is at its end as soon as the delay has passed.
    float u = dur > 0 ? t / dur : 1;
    bool finished = false;
    switch (r.args.loop) {
      case TweenLoop::None:
        if (u >= 1) u = 1, finished = true;
        break;
      case TweenLoop::Loop:
        // Keeps the fraction, so 2.25 rounds become 0.25. Looping tweens never finish by
        // themselves and never call on_complete.
        u = u - std::floor(u);
        break;
      case TweenLoop::PingPong: {
        // Odd rounds run backwards: u = 1.25 becomes 0.75.
        const float k = std::fmod(u, 2.0f);
        u = k <= 1 ? k : 2 - k;
        break;
      }
    }
    const float e = ApplyEase(r.args.ease, u);
    // The owner is tested again because on_start may have removed it.
    if (r.args.on_update && r.owner) r.args.on_update(r.args.from + (r.args.to - r.args.from) * e);
    if (finished) {
      // Marked before the callback, so IsRunning is already false inside on_complete.
      tweens_[i].done = true;
      if (r.args.on_complete && r.owner) r.args.on_complete();
    }
  }
  // Removal waits until the walk is over because it shifts the indices. Tweens added by callbacks
  // stay and get their first step next time.
  std::erase_if(tweens_, [](const Running& r) { return r.done; });
}

}  // namespace virir
