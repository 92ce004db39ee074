#pragma once
// Random real input, as from a child handed the phone: taps, drags and holds anywhere, the back
// key, and now and then a trip away from the game while the wall clock runs on. It stops at the
// first error the game logs and says after which action, and what the last actions were, so that
// a find can be played again from its seed.

#include "engine/math.h"
#include "engine/scene/random.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace virir {

class Monkey {
 public:
  /// The driver's finger, back key and clock, as the monkey uses them.
  struct Hands {
    std::function<Vec2()> screen;  // logical pixels
    std::function<bool(Vec2)> tap;
    std::function<bool(Vec2, Vec2, double)> drag;  // from, to, seconds
    std::function<bool(Vec2, double)> hold;
    std::function<bool()> back;
    std::function<bool(double)> away;  // seconds in the background
    std::function<bool(double)> wait;  // game seconds
    std::function<std::string()> logged_error;
  };

  Monkey(Hands hands, uint64_t seed);

  /// Gives `actions` random actions; false with the reason when the game logs an error or can no
  /// longer go on.
  bool Run(int actions, std::string& error);

 private:
  bool Act(std::string& done);

  Hands hands_;
  Random rng_;
  std::deque<std::string> last_;  // the last few actions, oldest first
};

}  // namespace virir
