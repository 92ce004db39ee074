#pragma once
// What the corner buttons ask of the tutorial overlay, which lives further down the folder order
// and implements this. Found as a service; while there is none, no description is showing.

namespace virir {

class ITutorialController {
 public:
  virtual ~ITutorialController() = default;
  /// A tutorial description covers the screen.
  virtual bool IsDescription() const = 0;
};

}  // namespace virir
