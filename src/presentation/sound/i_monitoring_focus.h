#pragma once
// Whether the monitoring scene is the one the player sees: asked by effects that only sound
// there. Its scene system implements it; while none exists the answer is no.

namespace virir {

class IMonitoringFocus {
 public:
  virtual ~IMonitoringFocus() = default;
  virtual bool IsMonitoringSceneFocus() const = 0;
};

}  // namespace virir
