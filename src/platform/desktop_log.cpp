/*
 * Prints through a length-bounded format, since a string_view need not end in a zero byte.
 */
#include "platform/desktop_log.h"

#include <cstdio>

namespace virir {

void DesktopLog::Write(Level level, std::string_view line) {
  const char* tag = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  std::fprintf(stderr, "virir: %s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

}  // namespace virir
