/*
 * Stores a copy of each line in arrival order, whether or not it is echoed, so FirstError() finds
 * the earliest error.
 */
#include "platform/scripted_log.h"

#include "platform/desktop_log.h"

namespace virir {

void ScriptedLog::Write(Level level, std::string_view line) {
  lines_.push_back({level, std::string(line)});
  if (echo_) DesktopLog().Write(level, line);
}

std::optional<std::string> ScriptedLog::FirstError() const {
  for (const Line& l : lines_)
    if (l.level == Level::Error) return l.text;
  return std::nullopt;
}

}  // namespace virir
