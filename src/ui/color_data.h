#pragma once
/// One named colour of the colour table, in memory.

#include "ui/color32.h"

#include <string>

namespace virir {

struct ColorData {
  std::string name;
  Color32 color;  // opaque black when new
};

}  // namespace virir
