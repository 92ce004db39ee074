/*
 * Works out a rectangle from its parent's and keeps the node's local position in step with it.
 * Geometry reads go through RefreshChain, which refreshes the ancestors from the top before this
 * element; setters store their value and then also refresh everything below. Refresh is the single
 * place where rect_ is computed, and it tells a move made on the node from its own last write by
 * comparing with written_position_. Screen queries go through the nearest canvas, or take world x
 * and y as screen coordinates when there is none.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

namespace virir {

void UiRect::Describe(Fields<UiRect>& f) {
  f.Field("anchorMin", &UiRect::anchor_min_)
      .Field("anchorMax", &UiRect::anchor_max_)
      .Field("pivot", &UiRect::pivot_)
      .Field("anchoredPosition", &UiRect::anchored_position_)
      .Field("sizeDelta", &UiRect::size_delta_);
}

// The anchored position and size delta are kept, so spreading the anchors also enlarges the
// rectangle.
void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchor_min_ && max == anchor_max_) return;
  anchor_min_ = min, anchor_max_ = max;
  Changed();
}

void UiRect::SetPivot(Vec2 p) {
  if (p == pivot_) return;
  pivot_ = p;
  Changed();
}

Vec2 UiRect::AnchoredPosition() const {
  RefreshChain();  // takes in a move made on the node
  return anchored_position_;
}

void UiRect::SetAnchoredPosition(Vec2 p) {
  RefreshChain();  // a move made on the node first, so that this one wins
  if (p == anchored_position_) return;
  anchored_position_ = p;
  Changed();
}

void UiRect::SetSizeDelta(Vec2 s) {
  if (s == size_delta_) return;
  size_delta_ = s;
  Changed();
}

// Keeps the upper right corner fixed, so OffsetMax() is read before either field changes. With
// pivot 0.5, position 0 and size delta 100 the maximum is 50; an offset of -20 gives size delta 70
// and position 15, and 15 + 35 is still 50.
void UiRect::SetOffsetMin(Vec2 offset) {
  const Vec2 max = OffsetMax();
  size_delta_ = max - offset;
  anchored_position_ = offset + size_delta_ * pivot_;
  Changed();
}

void UiRect::SetOffsetMax(Vec2 offset) {
  const Vec2 min = OffsetMin();
  // The size goes first, because the position below is worked out from the new size.
  size_delta_ = offset - min;
  anchored_position_ = min + size_delta_ * pivot_;
  Changed();
}

void UiRect::SetSize(int axis, float size) {
  const UiRect* parent = ParentRect();
  const float parent_size = parent ? parent->Size()[axis] : 0;
  Vec2 sd = size_delta_;
  // With a parent 400 wide and anchors at 0.25 and 0.75, the anchors span 200, so a size of 300
  // needs a size delta of 100. Without a parent rectangle the size delta is the size itself.
  sd[axis] = size - parent_size * (anchor_max_[axis] - anchor_min_[axis]);
  SetSizeDelta(sd);
}

void UiRect::RefreshBelow(const Node& node) {
  // Parents before children, each from its parent's fresh rectangle.
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& child = *node.Child(i);
    if (const UiRect* r = child.Get<UiRect>()) r->Refresh();
    // Descends through nodes without a rectangle too, since there may be rectangles further down.
    RefreshBelow(child);
  }
}

void UiRect::SyncNodes() const {
  RefreshChain();
  RefreshBelow(GetNode());
}

// Looks at the direct parent only. A plain node in between makes the child work from a default
// Rect, not from a rectangle higher up.
UiRect* UiRect::ParentRect() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->Get<UiRect>() : nullptr;
}

Canvas* UiRect::GetCanvas() const { return GetNode().GetInParent<Canvas>(); }

// Needs the parent's rect_ to be up to date already, which is why callers go from the top down.
void UiRect::Refresh() const {
  Node& node = GetNode();
  const Canvas* canvas = node.Get<Canvas>();
  if (canvas && canvas->IsRoot()) {
    // A root canvas is placed by its canvas, whatever its own fields say.
    const Canvas::Placement p = canvas->RootPlacement(pivot_);
    rect_ = {-pivot_.x * p.size.x, -pivot_.y * p.size.y, p.size.x, p.size.y};
    const Vec3 scale(p.scale);
    if (!node.Parent()) {
      if (node.LocalPosition() != p.position) node.SetLocalPosition(p.position);
      if (node.LocalRotation() != p.rotation) node.SetLocalRotation(p.rotation);
      if (node.LocalScale() != scale) node.SetLocalScale(scale);
    } else {
      // The tolerance grows with the target, about 0.1 at a length of 1000, so that rounding in
      // the world-space conversion does not cause a write on every refresh.
      auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-4f * (1 + glm::length(b)); };
      if (!near(node.WorldPosition(), p.position)) node.SetWorldPosition(p.position);
      const Quat r = node.WorldRotation();
      // A quaternion and its negative are the same rotation, hence the absolute value of the dot
      // product.
      if (std::abs(glm::dot(r, p.rotation)) < 1 - 1e-6f) node.SetWorldRotation(p.rotation);
      const Vec3 parent_scale = node.Parent()->LossyScale();
      // Divides out the parent's scale: a wanted scale of 1 under a parent scaled by 2 becomes
      // 0.5. An axis with a parent scale of zero takes the wanted scale undivided.
      const Vec3 local_scale(parent_scale.x ? p.scale / parent_scale.x : p.scale,
                             parent_scale.y ? p.scale / parent_scale.y : p.scale,
                             parent_scale.z ? p.scale / parent_scale.z : p.scale);
      if (!near(node.LocalScale(), local_scale)) node.SetLocalScale(local_scale);
    }
    // If the node later stops being a root canvas, the position written here must not be taken for
    // a move made on it.
    written_ = false;
    return;
  }

  const UiRect* parent = ParentRect();
  const Rect pr = parent ? parent->rect_ : Rect{};
  // For a parent spanning -100 to 100, anchors 0.25 and 0.75 fall at -50 and 50. With pivot 0.5,
  // size delta 20 and anchored position 10, the width is 120, the local x is 10 and the rectangle
  // runs from -60 to 60.
  const Vec2 amin = pr.Min() + pr.Size() * anchor_min_;
  const Vec2 amax = pr.Min() + pr.Size() * anchor_max_;
  const Vec2 anchor_point = amin + (amax - amin) * pivot_;
  const Vec3 local = node.LocalPosition();
  // Until the first write there is nothing to compare with, so the fields win over whatever
  // position the node has.
  if (written_ && (local.x != written_position_.x || local.y != written_position_.y)) {
    // Someone moved the node itself (an animation, a re-parenting that kept the world position):
    // the pivot stays where it was put, and the anchored position follows.
    const_cast<UiRect*>(this)->anchored_position_ = Vec2(local) - anchor_point;
  }
  const Vec2 size = amax - amin + size_delta_;
  const Vec2 pos = anchor_point + anchored_position_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // Only x and y are owned by the rectangle; the node keeps its own z.
  if (local.x != pos.x || local.y != pos.y) node.SetLocalPosition({pos.x, pos.y, local.z});
  written_position_ = pos;
  written_ = true;
}

void UiRect::RefreshChain() const {
  // From the top down, so that each rectangle works from a parent that is already up to date;
  // rectangles above a node without one still place the nodes in between.
  UiRect* chain[64];
  int count = 0;
  // Collects from the nearest ancestor upwards and stops at 63 rectangles, the bound that keeps it
  // within the array.
  for (const Node* n = GetNode().Parent(); n && count < 63; n = n->Parent())
    if (UiRect* r = n->Get<UiRect>()) chain[count++] = r;
  for (int i = count - 1; i >= 0; --i) chain[i]->Refresh();
  Refresh();
}

Rect UiRect::LocalRect() const {
  RefreshChain();
  return rect_;
}

const Mat4& UiRect::LocalToWorld() const {
  RefreshChain();
  return GetNode().LocalToWorld();
}

void UiRect::WorldCorners(Vec3 (&out)[4]) const {
  // LocalRect() comes first because it refreshes the chain on which the matrix read next depends.
  const Rect r = LocalRect();
  const Mat4& m = GetNode().LocalToWorld();
  const Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  for (int i = 0; i < 4; ++i) out[i] = Vec3(m * Vec4(c[i], 0, 1));
}

void UiRect::ScreenCorners(Vec2 (&out)[4]) const {
  Vec3 world[4];
  WorldCorners(world);
  const Canvas* canvas = GetCanvas();
  for (int i = 0; i < 4; ++i) out[i] = canvas ? canvas->WorldToScreen(world[i]) : Vec2(world[i]);
}

Rect UiRect::ScreenBounds() const {
  Vec2 c[4];
  ScreenCorners(c);
  Vec2 lo = c[0], hi = c[0];
  // Takes the extremes of all four corners, since rotation can put any of them outermost.
  for (const Vec2& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec3 UiRect::WorldPosition() const { return Vec3(LocalToWorld()[3]); }

void UiRect::SetWorldPosition(Vec3 world) {
  // Brings the ancestors up to date before the world position is converted through them, and
  // records the current local position so that the Refresh below recognises the move.
  RefreshChain();
  GetNode().SetWorldPosition(world);
  Refresh();  // adopts the move into the anchored position
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
  const Vec3 world = Vec3(LocalToWorld() * Vec4(local, 0, 1));
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

// Carries the ray into the element's own space, where its plane is z = 0, and solves for the
// crossing: an origin z of -10 and a direction z of 2 give t = 5. A negative t is refused only for
// a perspective ray. On false, `local` is left unwritten.
bool UiRect::ScreenToLocal(Vec2 screen, Vec2& local) const {
  const Canvas* canvas = GetCanvas();
  const Canvas::Ray ray = canvas ? canvas->ScreenRay(screen) : Canvas::Ray{Vec3(screen, 0)};
  const Mat4 inv = glm::inverse(LocalToWorld());
  const Vec3 o = Vec3(inv * Vec4(ray.origin, 1));
  const Vec3 d = Vec3(inv * Vec4(ray.direction, 0));
  if (std::abs(d.z) < 1e-6f) return false;  // the plane is seen edge on
  const float t = -o.z / d.z;
  if (ray.perspective && t < 0) return false;
  local = Vec2(o + d * t);
  return true;
}

bool UiRect::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  // The order matters: `local` has a value only once ScreenToLocal has returned true.
  return ScreenToLocal(screen, local) && LocalRect().Contains(local);
}

}  // namespace virir
