/*
 * Judges a path by its text alone, without asking the disk, and stops at the first rule it breaks.
 */
#include "platform/game_path.h"

#include <string>

namespace virir {

namespace {
FileError Refuse(std::string_view path, const char* why) {
  std::string shown(path);
  // A NUL would cut the message short wherever it is read as a C string.
  for (char& c : shown)
    if (c == '\0') c = '?';
  return {FileErrc::BadPath, "refused path \"" + shown + "\": " + why};
}
}  // namespace

FileError CheckGamePath(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) return Refuse(path, "it holds a NUL");
  if (path.find('\\') != std::string_view::npos) return Refuse(path, "it holds a backslash");
  if (!path.empty() && path.front() == '/') return Refuse(path, "it is absolute");
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    // Compares whole parts, so "a/../b" is refused while "a..b" passes.
    if (path.substr(start, end - start) == "..") return Refuse(path, "it climbs out with \"..\"");
    start = end + 1;
  }
  return {};
}

}  // namespace virir
