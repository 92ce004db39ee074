#pragma once
// Where the root panel of the last root canvas lies, as fractions of that canvas, and the free
// bands around it: for code that lines things up with the panel (camera viewports fitted to it,
// pictures moved by the bottom band). Held per world, so a game booted again starts empty.

#include "engine/math.h"
#include "ui/ui_margin.h"

namespace virir {
class UiRect;
}

namespace virir::GUIUtil {

class CanvasSystem {
 public:
  /// The canvas the screens are designed for.
  static constexpr Vec2 ReferenceResolution{1080, 1920};

  struct RootPanelInfo {
    Vec2 SizeRate{1, 1};      // panel size / canvas size
    Vec2 PositionRate{0.5f};  // centre of the panel's anchors, from the lower left
    UIMargin Margin;          // free canvas units around the panel
  };

  /// Works the record out from the root canvas's and the root panel's rectangles, and keeps it.
  static void SetRootPanelInfo(const UiRect& root_canvas, const UiRect& root_panel);
  static const RootPanelInfo& GetRootPanelInfo();
};

}  // namespace virir::GUIUtil
