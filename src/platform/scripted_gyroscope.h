#pragma once
// A gyroscope that reads what the test set: absent until then.

#include "platform/gyroscope.h"

namespace virir {

class ScriptedGyroscope final : public Gyroscope {
 public:
  void Set(std::optional<Vec3> attitude) { attitude_ = attitude; }
  std::optional<Vec3> Attitude() const override { return attitude_; }

 private:
  std::optional<Vec3> attitude_;
};

}  // namespace virir
