/*
 * Keeps a value and a handle size, both 0..1, and shows them by setting the handle's anchors
 * inside its parent. Pointer input goes through SetFromPointer to SetValue, which moves the handle
 * and then tells the listeners. SetSize moves the handle without telling them.
 */
#include "engine/ui/scrollbar.h"

#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace virir {

void Scrollbar::Describe(Fields<Scrollbar>& f) {
  f.Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("direction", &Scrollbar::direction_)
      .Field("handleRect", &Scrollbar::handle_)
      .Field("onValueChanged", &Scrollbar::on_value_changed);
  f.Handler("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  PlaceHandle();
  on_value_changed.Invoke(v);
}

void Scrollbar::SetSize(float s) {
  size_ = std::clamp(s, 0.0f, 1.0f);
  PlaceHandle();
}

// The low end slides only over the part of the track the handle leaves free. Value 0.25 with size
// 0.2 puts the anchors at 0.2 and 0.4; reversed, v is 0.75 and they are 0.6 and 0.8.
void Scrollbar::PlaceHandle() {
  UiRect* handle = handle_.Get();
  if (!handle) return;
  const int axis = SlideAxis(direction_);
  const float v = SlideReversed(direction_) ? 1 - value_ : value_;
  Vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
  lo[axis] = v * (1 - size_);
  hi[axis] = lo[axis] + size_;
  handle->SetAnchors(lo, hi);
}

void Scrollbar::SetFromPointer(Vec2 screen) {
  const UiRect* handle = handle_.Get();
  const UiRect* track = handle ? handle->ParentRect() : nullptr;
  Vec2 local;
  if (!track || !track->ScreenToLocal(screen, local)) return;
  const int axis = SlideAxis(direction_);
  const Rect r = track->LocalRect();
  const float length = r.Size()[axis], free = length * (1 - size_);
  // A handle as long as its track has nowhere to go, and the division below needs a non-zero
  // length.
  if (free == 0) return;
  // Where the handle's low end would be, with the handle centred on the grab point.
  const float low = local[axis] - grab_offset_ - r.Min()[axis] - length * size_ * 0.5f;
  // On a track 200 long with size 0.2, 160 is free; a pointer 100 from the low end with no grab
  // offset gives low 80 and value 0.5.
  const float v = low / free;
  SetValue(SlideReversed(direction_) ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEvent& e) {
  Control::OnPointerDown(e);
  if (!IsInteractable()) return;
  grab_offset_ = 0;
  const UiRect* handle = handle_.Get();
  if (handle && handle->ContainsScreenPoint(e.position)) {
    Vec2 local;
    if (handle->ScreenToLocal(e.position, local)) {
      const int axis = SlideAxis(direction_);
      grab_offset_ = local[axis] - handle->LocalRect().Center()[axis];
    }
    // Pressing the handle only records the offset; the value waits for a drag.
    return;
  }
  SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnEnable() {
  Control::OnEnable();
  PlaceHandle();
}

void Scrollbar::OnLate() {
  Control::OnLate();
  // SetDirection and SetHandleRect only store what they are given, so their effect shows here.
  PlaceHandle();
}

}  // namespace virir
