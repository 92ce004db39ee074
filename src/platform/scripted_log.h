#pragma once
// Keeps every line, so the driver can fail a run on the first error and print it.

#include "platform/platform_log.h"

#include <optional>
#include <string>
#include <vector>

namespace virir {

class ScriptedLog final : public PlatformLog {
 public:
  struct Line {
    Level level;
    std::string text;
  };

  /// Also print each line on standard error, as it comes.
  void SetEcho(bool echo) { echo_ = echo; }
  void Write(Level level, std::string_view line) override;

  const std::vector<Line>& Lines() const { return lines_; }
  std::optional<std::string> FirstError() const;

 private:
  std::vector<Line> lines_;
  bool echo_ = false;
};

}  // namespace virir
