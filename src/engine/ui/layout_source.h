#pragma once
// The two sides of automatic layout. A source has a say in its element's size (minimum, preferred,
// flexible, per axis: 0 is x, 1 is y); a controller sets rectangles, its children's or its own.
// The layout system asks the sources from the leaves up, then lets the controllers place from the
// root down, x before y, so that a text's height can follow the width it was given.

namespace virir {

class UiRect;

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  /// Works out the sizes along an axis; the children's sizes are already known.
  virtual void CalculateLayout(int /*axis*/) {}
  /// Negative: no say.
  virtual float MinSize(int axis) = 0;
  virtual float PreferredSize(int axis) = 0;
  virtual float FlexibleSize(int axis) = 0;
};

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayout(int axis) = 0;
};

/// What an element's sources add up to along an axis.
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};
/// The largest say of its sources, with a LayoutSize's values (where set) over the rest.
LayoutSizes LayoutSizesOf(const UiRect& rect, int axis);
/// Whether a child takes part in its parent's layout (active, and not set to be ignored).
bool TakesPartInLayout(const UiRect& rect);

}  // namespace virir
