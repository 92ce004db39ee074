#pragma once
// What a UI handler learns about a pointer (a finger, or the mouse as touch 0). Positions are
// logical screen units, origin lower left.

#include "engine/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace virir {

struct PointerEvent {
  int touch = 0;
  Vec2 position{0};
  Vec2 delta{0};  // since the last frame
  Vec2 press_position{0};
  Handle<Node> hit;        // the node of the top-most graphic under the pointer now, if any
  Handle<Node> press_hit;  // the one under it when it went down
  bool dragging = false;
  /// Cleared once the press can no longer become a click (an ancestor took the drag).
  bool eligible_for_click = true;
  Vec2 scroll{0};  // for scroll events: the wheel's movement
};

}  // namespace virir
