#pragma once
// What the scene manager asks of the loading bar, a widget further down the folder order that
// implements this on the common object's "Loading" node. Without one, the bar is not drawn.

namespace virir {

class ILoadingBar {
 public:
  virtual ~ILoadingBar() = default;
  /// Shows or hides the bar.
  virtual void SetIsActive(bool active) = 0;
  /// The bar's fill, 0..1.
  virtual void SetProgress(float progress) = 0;
};

}  // namespace virir
