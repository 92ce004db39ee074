#pragma once
// Turns each frame's touches into UI events, before the update hooks. For every touch it finds the
// graphic under the finger and sends, to the nearest handler at or above it: enter and exit as the
// finger comes onto and leaves elements (a finger hovers only while it is down), down, up (to the
// element that took the down, wherever the finger is), click (released over the element it went
// down on), and begin drag, drag and end drag once the finger has moved past the drag threshold.
// A drag taken by another element than the one pressed ends the press: that one hears up and will
// not be clicked.

#include "engine/input/input.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_event.h"

#include <vector>

namespace virir {

class EventSystem : public WorldSystem {
 public:
  void Step(World& world) override;

  /// How far a finger moves, in logical units, before a press becomes a drag.
  float drag_threshold = 20;

  /// The node of the top-most graphic under a point that takes the pointer, or null.
  static Node* HitTest(World& world, Vec2 screen);
  /// Whether a tap at the middle of the node's rectangle would reach the node: it is shown, takes
  /// the pointer there, and nothing lies over it. Keys that stand for a tap ask this first.
  static bool IsTapTarget(World& world, const Node& node);
  /// Sends a wheel's scroll to the nearest scroll handler under a point.
  void Scroll(World& world, Vec2 position, Vec2 delta);

  /// The node that took the touch's press, while it is down; null otherwise.
  Node* Pressed(int touch) const;
  bool Dragging(int touch) const;
  /// Forgets the touch's press, as an element does that the finger has slid off: its release then
  /// sends that element neither up nor click. A drag under way goes on.
  void EndPress(int touch);

 private:
  struct Pointer {
    bool down = false;
    bool dragging = false;
    bool eligible_for_click = false;
    Vec2 press_position{0};
    Vec2 last_position{0};
    Handle<Node> press_hit;
    Handle<Node> pressed;       // took the down (or, failing that, would take the click)
    Handle<Node> click_target;  // would take the click
    Handle<Node> drag_target;
    std::vector<Handle<Node>> hovered;  // the hit and its ancestors, nearest first
  };

  PointerEvent MakeEvent(int touch, const Pointer& p, Vec2 position, Node* hit) const;
  void Hover(Pointer& p, Node* hit, PointerEvent& e);
  void Press(Pointer& p, Node* hit, PointerEvent& e);
  void Move(Pointer& p, PointerEvent& e);
  void Release(Pointer& p, Node* hit, PointerEvent& e);

  Pointer pointers_[Input::kMaxTouches];
};

}  // namespace virir
