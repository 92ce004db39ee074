#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider. The fill
// rectangle stretches from the low end to the value, the handle sits at the value; both are
// placed by their anchors inside their parents. Every change tells the listeners.

#include "engine/scene/event.h"
#include "engine/ui/control.h"
#include "engine/ui/slide_direction.h"

namespace virir {

class UiRect;

class Slider : public Control, public DragHandler {
 public:
  static void Describe(Fields<Slider>& f);

  float Value() const { return value_; }
  void SetValue(float v);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool on);
  /// The value as a fraction of the range, 0..1.
  float NormalizedValue() const;
  void SetNormalizedValue(float n);
  SlideDirection Direction() const { return direction_; }
  void SetDirection(SlideDirection d) { direction_ = d; }
  void SetFillRect(UiRect* r) { fill_.Reset(r); }
  void SetHandleRect(UiRect* r) { handle_.Reset(r); }

  Event<float> on_value_changed;

  void OnPointerDown(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void OnLate() override;
  /// Sets the value from a pointer position over the slider.
  virtual void SetFromPointer(Vec2 screen);

 private:
  float Clamped(float v) const;
  void PlaceRects();
  // The rectangle the handle (or, without one, the fill) moves in.
  UiRect* Track() const;

  float min_ = 0, max_ = 1;
  bool whole_numbers_ = false;
  float value_ = 0;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Handle<UiRect> fill_;
  Handle<UiRect> handle_;
  Vec2 grab_offset_{0};  // where on the handle it was grabbed, so it does not jump
};

}  // namespace virir
