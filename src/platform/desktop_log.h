#pragma once
// The platform log on standard error, one line each, with the program's name and the level first.

#include "platform/platform_log.h"

namespace virir {

class DesktopLog final : public PlatformLog {
 public:
  void Write(Level level, std::string_view line) override;
};

}  // namespace virir
