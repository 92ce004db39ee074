#pragma once
// What the UI state asks of the tutorial manager, which lives further down the folder order and
// implements this. Found as a service; while there is none, no tutorial row runs.

#include <string>

namespace virir {

class ITutorialMan {
 public:
  virtual ~ITutorialMan() = default;
  /// The id of the tutorial row being executed.
  virtual std::string ExecTutorialID() const = 0;
};

}  // namespace virir
