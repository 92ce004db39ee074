#pragma once
// What the game-wide state asks of the visit table, which lives further down the folder order and
// implements this. Found with FindService; while none exists no visit is requested.

#include <string>
#include <vector>

namespace virir {

class IVisitTableMan {
 public:
  virtual ~IVisitTableMan() = default;
  /// A visit request is set.
  virtual bool IsNowRequestVisit() const = 0;
  /// The templates that the visitation scene builds first for the requested visit, by asset path:
  /// the character and the room.
  virtual std::vector<std::string> RequestedVisitTemplates() const = 0;
};

}  // namespace virir
