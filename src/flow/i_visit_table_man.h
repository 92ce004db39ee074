#pragma once
// What the game-wide state asks of the visit table, which lives further down the folder order and
// implements this. Found with FindService; while none exists no visit is requested.

namespace virir {

class IVisitTableMan {
 public:
  virtual ~IVisitTableMan() = default;
  /// A visit request is set.
  virtual bool IsNowRequestVisit() const = 0;
};

}  // namespace virir
