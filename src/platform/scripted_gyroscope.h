#pragma once
// A gyroscope that reads what the test set: absent until then. It keeps the switch as it was last
// set, so that a test can see who turned it on and whether it was turned off again.

#include "platform/gyroscope.h"

namespace virir {

class ScriptedGyroscope final : public Gyroscope {
 public:
  void Set(std::optional<Vec3> attitude) { attitude_ = attitude; }
  std::optional<Vec3> Attitude() const override { return attitude_; }
  bool IsPresent() const override { return attitude_.has_value(); }
  void SetEnabled(bool on) override { enabled_ = on; }
  bool IsEnabled() const override { return enabled_; }

 private:
  std::optional<Vec3> attitude_;
  bool enabled_ = false;
};

}  // namespace virir
