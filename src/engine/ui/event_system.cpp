/*
 * Each frame, Step builds one event per touch in use and passes it through Press, Move and
 * Release, which send it to handlers in the node tree and keep the touch's state in its Pointer
 * between frames. Press picks the nodes that take the later up, click and drag events, so those do
 * not depend on what lies under the finger by then. Nodes remembered between frames are held by
 * Handle, since a handler may destroy them.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/execute_on_tree.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_rect.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace virir {

Node* EventSystem::HitTest(World& world, Vec2 screen) {
  Graphic* g = RaycastUi(world, screen);
  return g ? &g->GetNode() : nullptr;
}

bool EventSystem::IsTapTarget(World& world, const Node& node) {
  const UiRect* rect = node.Get<UiRect>();
  if (!rect || !node.ActiveInTree()) return false;
  const Node* hit = HitTest(world, rect->ScreenBounds().Center());
  // The graphic hit may sit below the node, such as a label on a button, and still count.
  return hit && hit->IsChildOf(&node);
}

Node* EventSystem::Pressed(int touch) const {
  if (touch < 0 || touch >= Input::kMaxTouches || !pointers_[touch].down) return nullptr;
  return pointers_[touch].pressed.Get();
}

bool EventSystem::Dragging(int touch) const {
  return touch >= 0 && touch < Input::kMaxTouches && pointers_[touch].dragging;
}

// Leaves down and drag_target alone, so the touch still runs through Move and Release and a drag
// gets its end.
void EventSystem::EndPress(int touch) {
  if (touch < 0 || touch >= Input::kMaxTouches) return;
  Pointer& p = pointers_[touch];
  p.pressed.Reset();
  p.click_target.Reset();
  p.eligible_for_click = false;
}

PointerEvent EventSystem::MakeEvent(int touch, const Pointer& p, Vec2 position, Node* hit) const {
  PointerEvent e;
  e.touch = touch;
  e.position = position;
  // Before a press last_position holds nothing useful, so the delta is zero until the touch is
  // down.
  e.delta = p.down ? position - p.last_position : Vec2(0);
  e.press_position = p.press_position;
  e.hit.Reset(hit);
  e.press_hit = p.press_hit;
  e.dragging = p.dragging;
  e.eligible_for_click = p.eligible_for_click;
  return e;
}

void EventSystem::Step(World& world) {
  const Input& input = world.GetInput();
  for (int t = 0; t < Input::kMaxTouches; ++t) {
    Pointer& p = pointers_[t];
    const bool down = input.Down(t), held = input.Held(t), up = input.Up(t);
    // A touch that is still down here goes on even when the input reports nothing for it, so that
    // the press gets its release.
    if (!down && !held && !up && !p.down) continue;
    const Vec2 position = input.Position(t);
    Handle<Node> hit(HitTest(world, position));
    PointerEvent e = MakeEvent(t, p, position, hit);
    // The three steps may all run in one frame: a tap that begins and ends between two frames
    // still gets its down, up and click.
    if (down) Press(p, hit, e);
    if (p.down && (held || up)) Move(p, e);
    if (p.down && (up || !held)) Release(p, hit, e);
  }
}

void EventSystem::Hover(Pointer& p, Node* hit, PointerEvent& e) {
  std::vector<Handle<Node>> now;
  for (Node* n = hit; n; n = n->Parent()) now.emplace_back(n);
  auto contains = [](const std::vector<Handle<Node>>& list, const Handle<Node>& h) {
    return std::find(list.begin(), list.end(), h) != list.end();
  };
  // Leaving: the nodes no longer under the finger, nearest first; then the new ones.
  const std::vector<Handle<Node>> before = std::move(p.hovered);
  // The new list is stored before any handler runs. Going from a button to its sibling in one
  // panel sends exit to the first and enter to the second; the panel is in both lists and hears
  // neither.
  p.hovered = now;
  for (const Handle<Node>& h : before)
    if (h && !contains(now, h))
      ExecuteOn<PointerExitHandler>(h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(e); });
  for (const Handle<Node>& h : now)
    if (h && !contains(before, h))
      ExecuteOn<PointerEnterHandler>(h.Get(), [&](PointerEnterHandler& x) { x.OnPointerEnter(e); });
}

void EventSystem::Press(Pointer& p, Node* hit, PointerEvent& e) {
  p.down = true;
  p.dragging = false;
  p.eligible_for_click = true;
  p.press_position = p.last_position = e.position;
  p.press_hit.Reset(hit);
  e.press_position = e.position;
  e.press_hit = p.press_hit;
  e.delta = Vec2(0);
  e.dragging = false;
  e.eligible_for_click = true;

  Handle<Node> target(hit);
  Hover(p, target, e);
  Node* pressed =
      ExecuteUp<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
  Node* click = FindHandler<PointerClickHandler>(target);
  // With no down handler in the chain, the click handler counts as pressed, so Pressed() still
  // reports it.
  p.pressed.Reset(pressed ? pressed : click);
  p.click_target.Reset(click);
  p.drag_target.Reset(FindHandler<DragHandler>(target));
  if (Node* drag = p.drag_target)
    ExecuteOn<DragCandidateHandler>(drag, [&](DragCandidateHandler& h) { h.OnDragCandidate(e); });
}

void EventSystem::Move(Pointer& p, PointerEvent& e) {
  Hover(p, e.hit, e);
  Node* drag = p.drag_target;
  // Measured from where the press began, not from the last frame, so slow movement adds up. With a
  // threshold of 20, a press at (100, 100) starts dragging at (112, 116), exactly 20 away.
  if (drag && !p.dragging && glm::length(e.position - p.press_position) >= drag_threshold) {
    p.dragging = e.dragging = true;
    ExecuteOn<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    if (Node* pressed = p.pressed; pressed && pressed != drag) {
      // Another element took the drag: the press ends here, and there will be no click.
      ExecuteOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
      p.pressed.Reset();
      p.click_target.Reset();
      p.eligible_for_click = e.eligible_for_click = false;
    }
  }
  // Read again, as the handlers called above may have destroyed the drag target.
  drag = p.drag_target;
  if (drag && p.dragging && e.delta != Vec2(0))
    ExecuteOn<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
  p.last_position = e.position;
}

void EventSystem::Release(Pointer& p, Node* hit, PointerEvent& e) {
  Handle<Node> target(hit);
  if (Node* pressed = p.pressed)
    ExecuteOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
  // Read after the up is sent, so an up handler that calls EndPress cancels the click.
  Node* click = p.click_target;
  if (p.eligible_for_click && click && FindHandler<PointerClickHandler>(target) == click)
    ExecuteOn<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
  if (Node* drag = p.drag_target; drag && p.dragging)
    ExecuteOn<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
  // The state is cleared before the exits go out, so their handlers find the touch neither pressed
  // nor dragging; the hovered list is put back because Hover needs it to know whom to tell.
  const std::vector<Handle<Node>> hovered = p.hovered;
  p = Pointer{};
  p.hovered = hovered;
  Hover(p, nullptr, e);  // the finger has lifted: it is over nothing
}

void EventSystem::Scroll(World& world, Vec2 position, Vec2 delta) {
  PointerEvent e;
  e.position = position;
  e.scroll = delta;
  Node* hit = HitTest(world, position);
  e.hit.Reset(hit);
  ExecuteUp<ScrollHandler>(hit, [&](ScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace virir
