#pragma once
// Children one under another, top to bottom.

#include "engine/ui/line_layout.h"

namespace virir {

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

}  // namespace virir
