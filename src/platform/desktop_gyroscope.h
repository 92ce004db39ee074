#pragma once
// A desktop has no gyroscope.

#include "platform/gyroscope.h"

namespace virir {

class DesktopGyroscope final : public Gyroscope {
 public:
  std::optional<Vec3> Attitude() const override { return std::nullopt; }
  bool IsPresent() const override { return false; }
  void SetEnabled(bool) override {}
  bool IsEnabled() const override { return false; }
};

}  // namespace virir
