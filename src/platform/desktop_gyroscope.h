#pragma once
// A desktop has no gyroscope.

#include "platform/gyroscope.h"

namespace virir {

class DesktopGyroscope final : public Gyroscope {
 public:
  std::optional<Vec3> Attitude() const override { return std::nullopt; }
};

}  // namespace virir
