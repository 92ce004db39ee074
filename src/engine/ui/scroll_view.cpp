/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel, scrollbars and code,
 * within the limits of the movement mode. Content, view and pointer are all compared in the space
 * of the content's parent. A drag sets the position directly while OnLate measures its speed;
 * after release OnLate spends that speed as a fling, or springs the content back. Enabling
 * attaches the scrollbar listeners and disabling takes them off again.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

namespace virir {

void ScrollView::Describe(Fields<ScrollView>& f) {
  f.Field("content", &ScrollView::content_)
      .Field("viewport", &ScrollView::viewport_)
      .Field("horizontal", &ScrollView::horizontal_)
      .Field("vertical", &ScrollView::vertical_)
      .Field("movement", &ScrollView::movement_)
      .Field("elasticity", &ScrollView::elasticity_)
      .Field("inertia", &ScrollView::inertia_)
      .Field("decelerationRate", &ScrollView::deceleration_rate_)
      .Field("scrollSensitivity", &ScrollView::scroll_sensitivity_)
      .Field("horizontalBar", &ScrollView::horizontal_bar_)
      .Field("verticalBar", &ScrollView::vertical_bar_)
      .Field("onValueChanged", &ScrollView::on_value_changed);
  f.Handler("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
}

namespace {

// Moves `current` towards `target` like a critically damped spring that takes about
// `smooth_time` seconds; `velocity` carries over from frame to frame.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  // Keeps the division below finite when the elasticity is zero.
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

// How far past its end the content goes for a finger `overstretch` past it: less and less.
float RubberDelta(float overstretch, float view_size) {
  if (view_size <= 0) return 0;
  // With a view of 100, a finger 50 past the end moves the content about 22 and one 100 past moves
  // it about 35; it never reaches the view's full size.
  const float k = 1 - 1 / (std::abs(overstretch) * 0.55f / view_size + 1);
  return k * view_size * (overstretch < 0 ? -1.0f : 1.0f);
}

Mat4 ParentWorld(const UiRect& content) {
  const Node* parent = content.GetNode().Parent();
  if (!parent) return Mat4(1);
  if (const UiRect* r = parent->Get<UiRect>()) return r->LocalToWorld();
  return parent->LocalToWorld();
}

}  // namespace

UiRect* ScrollView::Viewport() const {
  // Without a viewport of its own, the view is the rectangle on this node.
  if (UiRect* v = viewport_.Get()) return v;
  return GetNode().Get<UiRect>();
}

void ScrollView::SetBars(Scrollbar* horizontal, Scrollbar* vertical) {
  const bool live = IsActiveAndEnabled();
  // Going through disable and enable moves the listeners to the new bars; it also ends a drag or
  // fling in progress.
  if (live) OnDisable();
  horizontal_bar_.Reset(horizontal);
  vertical_bar_.Reset(vertical);
  if (live) OnEnable();
}

ScrollView::Bounds ScrollView::ContentBounds() const {
  const UiRect* content = content_.Get();
  if (!content) return {};
  const Mat4 to_parent = glm::inverse(ParentWorld(*content));
  Vec3 corners[4];
  content->WorldCorners(corners);
  // Starts inside out so that the first corner sets both ends. Taking all four corners gives the
  // enclosing box even when the content is turned or mirrored.
  Bounds b{Vec2(1e30f), Vec2(-1e30f)};
  for (const Vec3& c : corners) {
    const Vec2 p(to_parent * Vec4(c, 1));
    b.min = glm::min(b.min, p), b.max = glm::max(b.max, p);
  }
  return b;
}

ScrollView::Bounds ScrollView::ViewBounds() const {
  const UiRect* content = content_.Get();
  const UiRect* view = Viewport();
  if (!content || !view) return {};
  const Mat4 to_parent = glm::inverse(ParentWorld(*content));
  Vec3 corners[4];
  view->WorldCorners(corners);
  Bounds b{Vec2(1e30f), Vec2(-1e30f)};
  for (const Vec3& c : corners) {
    const Vec2 p(to_parent * Vec4(c, 1));
    b.min = glm::min(b.min, p), b.max = glm::max(b.max, p);
  }
  return b;
}

bool ScrollView::ToScrollSpace(Vec2 screen, Vec2& out) const {
  const UiRect* content = content_.Get();
  const UiRect* view = Viewport();
  Vec2 local;
  // On failure `out` is left untouched, so callers must check the result before using it.
  if (!content || !view || !view->ScreenToLocal(screen, local)) return false;
  const Vec4 world = view->LocalToWorld() * Vec4(local, 0, 1);
  out = Vec2(glm::inverse(ParentWorld(*content)) * world);
  return true;
}

// The shift that would bring the content back within range after it had moved by `delta`; zero if
// it would still cover the view. Content from -50 to 250 over a view from 0 to 200, moved by 60,
// would start at 10, so the offset is -10.
Vec2 ScrollView::OffsetFromBounds(Vec2 delta) const {
  Vec2 offset(0);
  if (movement_ == ScrollMovement::Unrestricted || !content_) return offset;
  Bounds c = ContentBounds();
  const Bounds v = ViewBounds();
  const Vec2 pivot = content_->Pivot();
  for (int a = 0; a < 2; ++a) {
    if (!AxisOn(a)) continue;
    // Content smaller than the view counts as the view's size, held by its pivot: a short list
    // with its pivot at the top stays at the top.
    const float excess = v.Size()[a] - c.Size()[a];
    // Content 40 high in a view of 100 has an excess of 60. With its pivot at the top, all 60 is
    // added below, so content at the top needs no shift.
    if (excess > 0) {
      c.min[a] -= excess * pivot[a];
      c.max[a] += excess * (1 - pivot[a]);
    }
    const float lo = c.min[a] + delta[a], hi = c.max[a] + delta[a];
    // The content is now at least as large as the view, so it can leave a gap at one end only.
    if (lo > v.min[a])
      offset[a] = v.min[a] - lo;
    else if (hi < v.max[a])
      offset[a] = v.max[a] - hi;
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
  UiRect* content = content_.Get();
  if (!content) return;
  Vec2 p = content->AnchoredPosition();
  // An axis that is switched off keeps its coordinate, whatever the caller worked out for it.
  if (horizontal_) p.x = position.x;
  if (vertical_) p.y = position.y;
  if (p != content->AnchoredPosition()) content->SetAnchoredPosition(p);
  NotifyIfMoved();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Bounds c = ContentBounds(), v = ViewBounds();
  Vec2 n;
  for (int a = 0; a < 2; ++a) {
    const float hidden = c.Size()[a] - v.Size()[a];
    // With nothing hidden the view shows the start: the left, the top.
    n[a] = hidden <= 0 ? float(a) : (v.min[a] - c.min[a]) / hidden;
  }
  return n;
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
  UiRect* content = content_.Get();
  if (!content) return;
  const Bounds c = ContentBounds(), v = ViewBounds();
  const float hidden = c.Size()[axis] - v.Size()[axis];
  // The inverse of NormalizedPosition: with 200 hidden and the view starting at 0, a value of 0.25
  // puts the content's low edge at -50.
  const float wanted_min = v.min[axis] - value * hidden;
  const float delta = wanted_min - c.min[axis];
  Vec2 p = content->AnchoredPosition();
  if (std::abs(delta) > 1e-4f) {
    p[axis] += delta;
    content->SetAnchoredPosition(p);
    // A jump ends the fling on this axis, which would otherwise carry the content on from the new
    // place.
    velocity_[axis] = 0;
  }
  NotifyIfMoved();
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
  SetNormalizedPosition(0, n.x);
  SetNormalizedPosition(1, n.y);
}

void ScrollView::NotifyIfMoved() {
  const Vec2 n = NormalizedPosition();
  if (glm::length(n - notified_) < 1e-5f) return;
  // Stored before the listeners run, so one that sets the position again is compared with this
  // value and the calls die out once it settles.
  notified_ = n;
  UpdateBars();
  on_value_changed.Invoke(n);
}

void ScrollView::UpdateBars() {
  const Bounds c = ContentBounds(), v = ViewBounds();
  const Vec2 n = NormalizedPosition();
  // While this is set, the listener from OnEnable ignores the bars' changes, so values written
  // here don't come back as scroll requests.
  updating_bars_ = true;
  Scrollbar* bars[2] = {horizontal_bar_.Get(), vertical_bar_.Get()};
  for (int a = 0; a < 2; ++a) {
    if (!bars[a]) continue;
    // The handle shows the visible share: a view of 100 over content of 400 gives 0.25. Empty
    // content fills the bar.
    bars[a]->SetSize(c.Size()[a] > 0 ? std::clamp(v.Size()[a] / c.Size()[a], 0.0f, 1.0f) : 1);
    bars[a]->SetValue(n[a]);
  }
  updating_bars_ = false;
}

void ScrollView::OnDragCandidate(PointerEvent&) { velocity_ = Vec2(0); }  // a touch stops a fling

void ScrollView::OnBeginDrag(PointerEvent& e) {
  if (!content_ || !ToScrollSpace(e.position, pointer_start_)) return;
  content_start_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEvent& e) {
  Vec2 at;
  if (!dragging_ || !content_ || !ToScrollSpace(e.position, at)) return;
  // Measured from where the drag began, not from the last frame, so the rubber band's shortening
  // doesn't add up.
  Vec2 position = content_start_ + (at - pointer_start_);
  const Vec2 offset = OffsetFromBounds(position - content_->AnchoredPosition());
  // First back to the edge, then out again by the shortened distance: 100 too far in a view of 100
  // ends about 35 past it.
  position += offset;
  if (movement_ == ScrollMovement::Elastic) {
    const Vec2 view = ViewBounds().Size();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], view[a]);
  }
  SetContentPosition(position);
}

// The velocity is kept, for OnLate to carry on as a fling.
void ScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEvent& e) {
  if (!content_) return;
  // A wheel turned up shows what lies above: the content moves down.
  Vec2 delta = e.scroll * scroll_sensitivity_;
  delta.y = -delta.y;
  // In a view that only scrolls vertically, a mostly sideways wheel drives the vertical axis: 3 to
  // the right acts like 3 up.
  if (vertical_ && !horizontal_ && std::abs(delta.x) > std::abs(delta.y)) delta.y = -delta.x;
  Vec2 position = content_->AnchoredPosition() + delta;
  // Only Clamped stops at the edge here; Elastic may overshoot, and OnLate springs it back.
  if (movement_ == ScrollMovement::Clamped)
    position += OffsetFromBounds(position - content_->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollView::OnEnable() {
  Scrollbar* bars[2] = {horizontal_bar_.Get(), vertical_bar_.Get()};
  for (int a = 0; a < 2; ++a) {
    // Remembers which bar got the listener, so OnDisable removes it from that one even if the bar
    // field has changed since.
    listened_bars_[a].Reset(bars[a]);
    if (!bars[a]) continue;
    bar_listeners_[a] = bars[a]->on_value_changed.Add(
        [this, a](float v) {
          if (!updating_bars_) SetNormalizedPosition(a, v);
        },
        this);
  }
  // Taking the present position as already notified keeps enabling from raising a change by
  // itself.
  notified_ = NormalizedPosition();
  // The stored position may be from before a pause, so no speed is measured against it.
  has_previous_ = false;
}

void ScrollView::OnDisable() {
  for (int a = 0; a < 2; ++a)
    if (Scrollbar* bar = listened_bars_[a].Get()) bar->on_value_changed.Remove(bar_listeners_[a]);
  dragging_ = false;
  velocity_ = Vec2(0);
}

void ScrollView::OnLate() {
  UiRect* content = content_.Get();
  if (!content) return;
  const float dt = GetNode().GetWorld().GetTime().delta;
  const Vec2 offset = OffsetFromBounds(Vec2(0));
  if (!dragging_ && dt > 0 && (offset != Vec2(0) || velocity_ != Vec2(0))) {
    Vec2 position = content->AnchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // The spring goes before inertia and takes over the fling's velocity, so the content runs
      // past the edge and returns smoothly.
      if (movement_ == ScrollMovement::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity_, dt);
        velocity_[a] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // half a second leaves half. Below 1 unit per second it stops.
        velocity_[a] *= std::pow(deceleration_rate_, dt);
        if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movement_ == ScrollMovement::Clamped)
      position += OffsetFromBounds(position - content->AnchoredPosition());
    SetContentPosition(position);
  }
  const Vec2 now = content->AnchoredPosition();
  if (dragging_ && inertia_ && dt > 0 && has_previous_) {
    // Blending evens out jumpy frames: at 60 frames a second each one counts for a sixth, and from
    // 0.1 seconds up the new measurement replaces the old.
    const Vec2 measured = (now - previous_position_) / dt;
    velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10));
  }
  previous_position_ = now;
  has_previous_ = true;
  // Done every frame because a change in the content's or view's size alters the handle even when
  // the normalized position stays the same.
  UpdateBars();
  NotifyIfMoved();
}

}  // namespace virir
