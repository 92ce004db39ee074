/*
 * Holds a value within a range and converts it to and from a 0..1 fraction, which places the fill
 * and the handle by their anchors. A press or drag becomes a fraction of the track in
 * SetFromPointer, then a value in SetNormalizedValue, and ends in SetValue, which places the
 * rectangles before it tells the listeners.
 */
#include "engine/ui/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

namespace virir {

void Slider::Describe(Fields<Slider>& f) {
  f.Field("minValue", &Slider::min_)
      .Field("maxValue", &Slider::max_)
      .Field("wholeNumbers", &Slider::whole_numbers_)
      .Field("value", &Slider::value_)
      .Field("direction", &Slider::direction_)
      .Field("fillRect", &Slider::fill_)
      .Field("handleRect", &Slider::handle_)
      .Field("onValueChanged", &Slider::on_value_changed);
  f.Handler("SetValue", &Slider::SetValue);
}

float Slider::Clamped(float v) const {
  // The range may run backwards (min_ above max_), but std::clamp needs its bounds in order.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_numbers_ ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  v = Clamped(v);
  if (v == value_) return;
  value_ = v;
  PlaceRects();
  on_value_changed.Invoke(v);
}

void Slider::SetRange(float min, float max) {
  min_ = min, max_ = max;
  SetValue(value_);
  // SetValue returns early when the value still fits, yet its fraction may have changed: 5 is 0.5
  // of 0..10 but 0.25 of 0..20.
  PlaceRects();
}

void Slider::SetWholeNumbers(bool on) {
  whole_numbers_ = on;
  SetValue(value_);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A backwards one works: 7.5 in 10..0 is -2.5 / -10 = 0.25.
  if (min_ == max_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(min_ + (max_ - min_) * std::clamp(n, 0.f, 1.f));
}

UiRect* Slider::Track() const {
  const UiRect* moving = handle_ ? handle_.Get() : fill_.Get();
  return moving ? moving->ParentRect() : nullptr;
}

// Only the anchors along the slide axis change. At fraction 0.25 the fill spans 0..0.25 with the
// handle at 0.25; reversed, the fill spans 0.75..1 with the handle at 0.75.
void Slider::PlaceRects() {
  const int axis = SlideAxis(direction_);
  const bool reversed = SlideReversed(direction_);
  const float n = NormalizedValue();
  if (UiRect* fill = fill_.Get()) {
    Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
    lo[axis] = reversed ? 1 - n : 0;
    hi[axis] = reversed ? 1 : n;
    fill->SetAnchors(lo, hi);
  }
  if (UiRect* handle = handle_.Get()) {
    Vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
    lo[axis] = hi[axis] = reversed ? 1 - n : n;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  const UiRect* track = Track();
  // With neither handle nor fill to name a track, the slider's own rectangle serves.
  if (!track) track = GetNode().Get<UiRect>();
  Vec2 local;
  if (!track || !track->ScreenToLocal(screen, local)) return;
  const int axis = SlideAxis(direction_);
  const Rect r = track->LocalRect();
  const float length = r.Size()[axis];
  if (length == 0) return;
  float n = (local[axis] - grab_offset_[axis] - r.Min()[axis]) / length;
  if (SlideReversed(direction_)) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEvent& e) {
  Control::OnPointerDown(e);
  if (!IsInteractable()) return;
  grab_offset_ = Vec2(0);
  // Grabbing the handle keeps it under the finger; pressing elsewhere jumps it there.
  if (const UiRect* handle = handle_.Get(); handle && handle->ContainsScreenPoint(e.position)) {
    const UiRect* track = Track();
    Vec2 on_track;
    if (track && track->ScreenToLocal(e.position, on_track)) {
      const Vec2 centre = track->LocalRect().Min() +
                          track->LocalRect().Size() * handle->AnchorMin();  // the value's point
      // Measured in the same track space that SetFromPointer uses, so it can be subtracted there.
      // Pressing 6 units past the value's point stores 6, and a drag that has not moved yet gives
      // the old value back.
      grab_offset_ = on_track - centre;
    }
    return;
  }
  SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable() {
  Control::OnEnable();
  // Written directly, so bringing a stored value into range does not call the listeners.
  value_ = Clamped(value_);
  PlaceRects();
}

void Slider::OnLate() {
  Control::OnLate();
  PlaceRects();  // content or an animation may have written the value directly
}

}  // namespace virir
