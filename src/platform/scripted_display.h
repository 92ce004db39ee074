#pragma once
// A screen of a given size in pixels with nothing behind it, for the driver's --screen and tests.
// Window points and pixels are the same here.

#include "platform/display.h"

namespace virir {

class ScriptedDisplay final : public Display {
 public:
  explicit ScriptedDisplay(Vec2 pixels = {1080, 1920})
      : fit_(Letterbox::LogicalSizeFor(pixels), pixels, pixels) {}

  const Letterbox& Fit() const override { return fit_; }
  /// A new size keeps the logical size, as a resized window does.
  void Resize(Vec2 pixels) { fit_ = Letterbox(fit_.Logical(), pixels, pixels); }

 private:
  Letterbox fit_;
};

}  // namespace virir
