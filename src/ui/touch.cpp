/*
 * Turns a touch record and its phase into readable text.
 */
#include "ui/touch.h"

#include <fmt/format.h>

namespace virir::Quorvel {

const char* StateName(Touch::STATE state) {
  switch (state) {
    case Touch::STATE::UNKNOWN:
      return "UNKNOWN";
    case Touch::STATE::BEGIN:
      return "BEGIN";
    case Touch::STATE::STAY:
      return "STAY";
    case Touch::STATE::MOVE:
      return "MOVE";
    case Touch::STATE::END:
      return "END";
    case Touch::STATE::CANCEL:
      return "CANCEL";
  }
  // Reached only by a number outside the enumeration that was cast to STATE.
  return "UNKNOWN";
}

std::string Touch::ToString() const {
  // Coordinates are rounded to one decimal: 12.34 prints as 12.3.
  return fmt::format("ID:{}STATE:{}POS:({:.1f}, {:.1f})TimeStamp:{}", Id, StateName(State),
                     Position_.x, Position_.y, TimeStamp);
}

}  // namespace virir::Quorvel
