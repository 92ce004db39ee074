#pragma once
// The rectangle of a UI element: anchors in its parent's rectangle, a pivot, and offsets from the
// anchors. Every read is worked out from the parent chain there and then, so a read always sees
// the writes before it. The node's local rotation and scale apply to the rectangle; its local
// position belongs to the rectangle and is kept in step with it (a move made on the node moves the
// anchored position by as much). On an overlay canvas a world position is in logical screen units.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class Canvas;
class Node;

class UiRect : public Component {
 public:
  static void Describe(Fields<UiRect>& f);

  // --- what content and code set ----------------------------------------------------------
  /// Anchors: fractions of the parent's rectangle, lower left and upper right.
  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  void SetAnchorMin(Vec2 a) { SetAnchors(a, anchor_max_); }
  void SetAnchorMax(Vec2 a) { SetAnchors(anchor_min_, a); }
  void SetAnchors(Vec2 min, Vec2 max);
  /// The point the element turns and scales about, as a fraction of its own rectangle.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 p);
  /// The pivot's offset from the point the anchors give it.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  /// Size minus the anchors' span; with both anchors at one point this is the size.
  Vec2 SizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vec2 s);
  /// The lower left and upper right corners, as offsets from the anchor corners.
  Vec2 OffsetMin() const { return AnchoredPosition() - size_delta_ * pivot_; }
  Vec2 OffsetMax() const { return AnchoredPosition() + size_delta_ * (Vec2(1) - pivot_); }
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  /// Sets the size along one axis (0: x, 1: y), keeping the anchors and the pivot in place.
  void SetSize(int axis, float size);
  void SetSize(Vec2 size) { SetSize(0, size.x), SetSize(1, size.y); }

  /// Brings the node positions of this element and all below it up to date. The rectangles never
  /// need it; setters call it, so that reading a node's transform directly also sees the change.
  void SyncNodes() const;

  // --- what follows from it -----------------------------------------------------------------
  /// The rectangle in the element's own space: the pivot is the origin. May be negative.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  /// The node's local-to-world matrix, with the positions up the chain brought up to date.
  const Mat4& LocalToWorld() const;
  /// Corners in world space: lower left, lower right, upper right, upper left of LocalRect().
  void WorldCorners(Vec3 (&out)[4]) const;
  /// The same corners on the logical screen (through the canvas's camera in camera space).
  void ScreenCorners(Vec2 (&out)[4]) const;
  /// The smallest upright screen rectangle around the corners.
  Rect ScreenBounds() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);

  /// A point of the element's own space on the logical screen.
  Vec2 LocalToScreen(Vec2 local) const;
  /// Where a screen point falls on the element's plane, in its own space; false when the plane
  /// is seen edge on (or lies behind the camera).
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  /// True when the screen point falls inside LocalRect().
  bool ContainsScreenPoint(Vec2 screen) const;

  /// The rectangle of the parent node, or null.
  UiRect* ParentRect() const;
  /// The nearest canvas, on this node or above; null outside any canvas.
  Canvas* GetCanvas() const;

 private:
  // Works the rectangle out from the parent's, adopts a move made on the node, and writes the
  // node's local position (or, for a root canvas, its whole placement).
  void Refresh() const;
  void RefreshChain() const;
  static void RefreshBelow(const Node& node);
  void Changed() const { SyncNodes(); }

 protected:
  void OnEnable() override { SyncNodes(); }
  // An animation wrote the anchors, the pivot, the position or the size: place the nodes anew.
  void OnAnimated() override { SyncNodes(); }

 private:
  Vec2 anchor_min_{0.5f}, anchor_max_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchored_position_{0};
  Vec2 size_delta_{100};

  mutable Rect rect_;
  mutable Vec2 written_position_{0};  // the node's local x, y as last written here
  mutable bool written_ = false;
};

}  // namespace virir
