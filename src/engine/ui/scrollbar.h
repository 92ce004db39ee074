#pragma once
// A bar with a handle whose length shows how much of the content is in view (size, 0..1) and
// whose place shows where the view is (value, 0..1; a vertical bar that runs bottom to top has 1
// at the top). Dragging the handle, or pressing the track, sets the value; every change tells the
// listeners.

#include "engine/scene/event.h"
#include "engine/ui/control.h"
#include "engine/ui/slide_direction.h"

namespace virir {

class UiRect;

class Scrollbar : public Control, public DragHandler {
 public:
  static void Describe(Fields<Scrollbar>& f);

  float Value() const { return value_; }
  void SetValue(float v);
  float Size() const { return size_; }
  void SetSize(float s);
  SlideDirection Direction() const { return direction_; }
  void SetDirection(SlideDirection d) { direction_ = d; }
  void SetHandleRect(UiRect* r) { handle_.Reset(r); }

  Event<float> on_value_changed;

  void OnPointerDown(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void OnLate() override;
  virtual void SetFromPointer(Vec2 screen);

 private:
  void PlaceHandle();

  float value_ = 0;
  float size_ = 0.2f;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Handle<UiRect> handle_;
  float grab_offset_ = 0;  // along the axis, from the handle's centre
};

}  // namespace virir
