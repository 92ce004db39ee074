#pragma once
// One tracked touch of the small touch tracker: its id, its phase, where it is and was, and when
// it began. Two records are the same touch when their ids are equal.

#include "engine/math.h"

#include <cstddef>
#include <functional>
#include <string>

namespace virir::Quorvel {

class Touch {
 public:
  enum class STATE : int { UNKNOWN = 0, BEGIN = 1, STAY = 2, MOVE = 3, END = 4, CANCEL = 5 };
  static constexpr int INVALID_ID = -1;

  int Id = INVALID_ID;
  STATE State = STATE::BEGIN;
  float TimeStamp = 0;  // seconds of game time when the record was made

  Vec2 Position() const { return Position_; }
  /// Moves the old position into PreviousPosition.
  void SetPosition(Vec2 p) {
    PreviousPosition_ = Position_;
    Position_ = p;
  }
  Vec2 PreviousPosition() const { return PreviousPosition_; }

  friend bool operator==(const Touch& a, const Touch& b) { return a.Id == b.Id; }
  std::string ToString() const;

 private:
  Vec2 Position_{0};
  Vec2 PreviousPosition_{0};
};

const char* StateName(Touch::STATE state);

}  // namespace virir::Quorvel

template <>
struct std::hash<virir::Quorvel::Touch> {
  size_t operator()(const virir::Quorvel::Touch& t) const noexcept { return size_t(t.Id); }
};
