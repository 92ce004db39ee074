#pragma once
// A view onto content larger than itself, moved by dragging (and by a wheel). Past its ends the
// content follows the finger with resistance and springs back (elastic), stops (clamped) or goes
// anywhere (unrestricted); let go, it coasts and slows. A drag that starts on a button inside
// takes the pointer from it once it passes the drag threshold, so the button is not clicked.
// The normalized position is 0..1 per axis, with 1 at the top; bars follow it, and moving a bar
// moves the content. Every change of the position tells the listeners.

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace virir {

class Scrollbar;
class UiRect;

enum class ScrollMovement : uint8_t { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<ScrollMovement> {
  static constexpr std::string_view names[] = {"Unrestricted", "Elastic", "Clamped"};
};

class ScrollView : public Component,
                   public DragCandidateHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  static void Describe(Fields<ScrollView>& f);

  UiRect* Content() const { return content_.Get(); }
  void SetContent(UiRect* r) { content_.Reset(r); }
  /// What the content is seen through: the one set, or the scroll view's own rectangle.
  UiRect* Viewport() const;
  void SetViewport(UiRect* r) { viewport_.Reset(r); }
  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  void SetVertical(bool on) { vertical_ = on; }
  ScrollMovement Movement() const { return movement_; }
  void SetMovement(ScrollMovement m) { movement_ = m; }
  /// Seconds the content takes (roughly) to spring back.
  void SetElasticity(float s) { elasticity_ = s; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  /// Fraction of the speed kept after a second of coasting.
  void SetDecelerationRate(float r) { deceleration_rate_ = r; }
  void SetBars(Scrollbar* horizontal, Scrollbar* vertical);

  /// 0..1 per axis: x 0 at the left, y 1 at the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 n);
  void SetNormalizedPosition(int axis, float value);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(1, v); }
  /// Content units per second.
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = Vec2(0); }
  bool Dragging() const { return dragging_; }

  Event<Vec2> on_value_changed;

  void OnDragCandidate(PointerEvent& e) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  void OnScroll(PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLate() override;

 private:
  struct Bounds {
    Vec2 min{0}, max{0};
    Vec2 Size() const { return max - min; }
  };
  // Both in the space of the content's parent, where the content's anchored position lives.
  Bounds ContentBounds() const;
  Bounds ViewBounds() const;
  bool ToScrollSpace(Vec2 screen, Vec2& out) const;
  // How far the content must move to sit inside its bounds, were it first moved by `delta`.
  Vec2 OffsetFromBounds(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  void UpdateBars();
  void NotifyIfMoved();
  bool AxisOn(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

  Handle<UiRect> content_;
  Handle<UiRect> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  float scroll_sensitivity_ = 1;
  Handle<Scrollbar> horizontal_bar_;
  Handle<Scrollbar> vertical_bar_;

  bool dragging_ = false;
  Vec2 pointer_start_{0};
  Vec2 content_start_{0};
  Vec2 velocity_{0};
  Vec2 previous_position_{0};
  bool has_previous_ = false;
  Vec2 notified_{0};
  bool updating_bars_ = false;
  ListenerId bar_listeners_[2] = {0, 0};
  Handle<Scrollbar> listened_bars_[2];
};

}  // namespace virir
