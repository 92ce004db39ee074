#pragma once
// Broken content or set-up: thrown with the path or id (and line) it concerns, and caught and
// logged at the frame's edge. It never reaches the player.

#include <stdexcept>
#include <string>

namespace virir {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace virir
