#pragma once
// The one check that every path from the game passes before it reaches the disk. Saves and table
// cells end up in paths, so a path must stay inside the folder it is relative to.

#include "platform/file_error.h"

#include <string_view>

namespace virir {

/// Ok for a relative path with '/' separators and no ".." part; BadPath for an absolute path, a
/// ".." part, a backslash or a NUL. The empty path names the folder itself.
FileError CheckGamePath(std::string_view path);

}  // namespace virir
