#pragma once
// Where content and I/O problems are told: never the player's screen, always somewhere a developer
// or the driver reads.

#include <string_view>

namespace virir {

class PlatformLog {
 public:
  enum class Level { Info, Warning, Error };

  virtual ~PlatformLog() = default;
  virtual void Write(Level level, std::string_view line) = 0;

  void Info(std::string_view line) { Write(Level::Info, line); }
  void Warning(std::string_view line) { Write(Level::Warning, line); }
  void Error(std::string_view line) { Write(Level::Error, line); }
};

}  // namespace virir
