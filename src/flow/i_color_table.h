#pragma once
// What the fades ask of the colour manager, which lives further down the folder order and
// implements this: the colour of one entry of the colour table. Found as a service; without one
// the fades use plain black and white.

#include "engine/math.h"
#include "flow/color_define.h"

namespace virir {

class IColorTable {
 public:
  virtual ~IColorTable() = default;
  virtual Color GetColor(ColorDefine::Define define) const = 0;
};

}  // namespace virir
