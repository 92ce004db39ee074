#pragma once
// Children side by side, left to right.

#include "engine/ui/line_layout.h"

namespace virir {

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

}  // namespace virir
