#pragma once
// What the scene manager asks of the tutorial, which lives further down the folder order and
// implements this. Found as a service; while there is none, no tutorial runs.

namespace virir {

class ITutorial {
 public:
  virtual ~ITutorial() = default;
  /// A tutorial step runs (from its start until its end).
  virtual bool IsTutorialActive() const = 0;
  /// Marks the tutorial finished, once, and opens the phone's functions.
  virtual void FinishedTutorial() = 0;
};

}  // namespace virir
