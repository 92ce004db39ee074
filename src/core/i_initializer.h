#pragma once
// A manager that the in-game initializer sets up from the save data after a game is started or
// continued, one per frame in the order of registration.

namespace virir {

class IInitializer {
 public:
  virtual ~IInitializer() = default;
  virtual void OnTriggerInitialize() = 0;
};

}  // namespace virir
