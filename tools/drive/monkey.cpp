#include "monkey.h"

#include <fmt/format.h>

namespace virir {

namespace {

constexpr double kPause = 0.2;  // game seconds between two actions
constexpr size_t kRemembered = 5;

}  // namespace

Monkey::Monkey(Hands hands, uint64_t seed) : hands_(std::move(hands)), rng_(seed) {}

bool Monkey::Act(std::string& done) {
  const Vec2 size = hands_.screen();
  auto point = [&] { return Vec2{rng_.Range(0.f, size.x), rng_.Range(0.f, size.y)}; };
  // Out of a hundred: taps most, then drags, holds, the back key, and once in a while the phone
  // put away, mostly for a moment and sometimes for hours, long enough for the time of day to
  // change.
  const int kind = rng_.Range(0, 100);
  const Vec2 p = point();
  if (kind < 60) {
    done = fmt::format("tap {:.0f} {:.0f}", p.x, p.y);
    return hands_.tap(p);
  }
  if (kind < 80) {
    const Vec2 q = point();
    done = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} 0.3", p.x, p.y, q.x, q.y);
    return hands_.drag(p, q, 0.3);
  }
  if (kind < 89) {
    done = fmt::format("hold {:.0f} {:.0f} 0.8", p.x, p.y);
    return hands_.hold(p, 0.8);
  }
  if (kind < 99) {
    done = "back";
    return hands_.back();
  }
  const double seconds = rng_.Range(0, 4) == 0 ? rng_.Range(3600, 6 * 3600) : rng_.Range(1, 60);
  done = fmt::format("away {:g}", seconds);
  return hands_.away(seconds);
}

bool Monkey::Run(int actions, std::string& error) {
  for (int i = 0; i < actions; ++i) {
    std::string done;
    const bool acted = Act(done) && hands_.wait(kPause);
    last_.push_back(std::move(done));
    if (last_.size() > kRemembered) last_.pop_front();
    const std::string logged = hands_.logged_error();
    if (acted && logged.empty()) continue;
    std::string trail;
    for (const std::string& a : last_) trail += (trail.empty() ? "" : "; ") + a;
    error = fmt::format("after {} monkey actions (the last: {}): {}", i + 1, trail,
                        logged.empty() ? std::string("the game could not go on") : logged);
    return false;
  }
  return true;
}

}  // namespace virir
