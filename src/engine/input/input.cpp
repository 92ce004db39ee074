/*
 * Turns queued platform events into state that holds still for a frame. BeginFrame drains queue_
 * as far as the edge rule allows, and the getters read the result until the next BeginFrame. Key
 * panel taps may skip the queue and change keyboard_ at once.
 */
#include "engine/input/input.h"

namespace virir {

void Input::BeginFrame() {
  back_ = submit_ = false;
  focus_ = 0;
  // Only the edges are cleared: held and position carry over until an event changes them.
  for (auto& t : touches_) t.down = t.up = false;
  keyboard_.done = false;
  // Apply queued events in order; a touch that already changed edge this frame defers the rest.
  size_t i = 0;
  for (; i < queue_.size(); ++i) {
    const InputEvent& e = queue_[i];
    // The index is checked for every kind, key events included, and an event out of range is
    // dropped rather than kept.
    if (e.touch < 0 || e.touch >= kMaxTouches) continue;
    Touch& t = touches_[e.touch];
    bool defer = false;
    switch (e.kind) {
      case InputEvent::Kind::Down:
        // With Down and Up queued together, this frame shows the down and stops at the Up, which
        // the next frame applies.
        if (t.down || t.up)
          defer = true;
        else
          t.held = t.down = true, t.position = e.position;
        break;
      case InputEvent::Kind::Up:
        if (t.down || t.up)
          defer = true;
        else
          t.held = false, t.up = true, t.position = e.position;
        break;
      case InputEvent::Kind::Move:
        // A move after the up waits, so Position still gives the lifting point while Up is true.
        if (t.up)
          defer = true;
        else
          t.position = e.position;
        break;
      case InputEvent::Kind::Back:
        back_ = true;
        break;
      case InputEvent::Kind::Text:
        if (keyboard_.visible) keyboard_.text = e.text;
        break;
      case InputEvent::Kind::KeyboardDone:
        if (keyboard_.visible) keyboard_.done = true;
        break;
      case InputEvent::Kind::Gyro:
        gyro_ = e.gyro;
        break;
      case InputEvent::Kind::Submit:
        submit_ = true;
        break;
      case InputEvent::Kind::Focus:
        focus_ = e.position.x < 0 ? -1 : 1;
        break;
    }
    // Leaves the loop with i on the deferred event, so it and everything behind it, other touches
    // included, stay queued in order.
    if (defer) break;
  }
  queue_.erase(queue_.begin(), queue_.begin() + long(i));
}

bool Input::Down(int touch) const {
  return touch >= 0 && touch < kMaxTouches && touches_[touch].down;
}
bool Input::Held(int touch) const {
  return touch >= 0 && touch < kMaxTouches && touches_[touch].held;
}
bool Input::Up(int touch) const { return touch >= 0 && touch < kMaxTouches && touches_[touch].up; }
Vec2 Input::Position(int touch) const {
  return touch >= 0 && touch < kMaxTouches ? touches_[touch].position : Vec2(0);
}
int Input::TouchCount() const {
  int n = 0;
  // A lifted touch still counts in the frame that reports its up.
  for (const auto& t : touches_) n += t.held || t.up;
  return n;
}

void Input::OpenKeyboard(std::string text, std::string placeholder, Rect field) {
  keyboard_.visible = true;
  keyboard_.done = false;
  keyboard_.text = std::move(text);
  keyboard_.placeholder = std::move(placeholder);
  keyboard_.field = field;
  if (keyboard_host_) keyboard_host_->Open(keyboard_);
}

void Input::PressKey(PanelKeyKind kind, std::string_view text) {
  if (!keyboard_.visible || !keyboard_host_) return;
  std::optional<InputEvent> e = keyboard_host_->Press(kind, text);
  if (!e) return;
  // A tap counts in the frame it lands in, as a click does. Behind events that still wait it
  // waits as well: each carries the whole text, so the older one must not land last.
  if (!queue_.empty()) return Push(std::move(*e));
  if (e->kind == InputEvent::Kind::Text) keyboard_.text = std::move(e->text);
  if (e->kind == InputEvent::Kind::KeyboardDone) keyboard_.done = true;
}

void Input::CloseKeyboard() {
  // The text stays readable after closing, until the next OpenKeyboard replaces it.
  keyboard_.visible = false;
  if (keyboard_host_) keyboard_host_->Close();
}

}  // namespace virir
