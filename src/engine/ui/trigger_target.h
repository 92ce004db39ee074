#pragma once
// What a control needs of an animator to change its looks by triggers: a component on the
// control's node that takes trigger names. The animator implements it.

#include <string_view>

namespace virir {

class TriggerTarget {
 public:
  virtual ~TriggerTarget() = default;
  virtual void SetTrigger(std::string_view name) = 0;
  /// Clears a trigger not yet consumed, so that a quick press and release do not queue stale looks.
  virtual void ResetTrigger(std::string_view name) = 0;
};

}  // namespace virir
