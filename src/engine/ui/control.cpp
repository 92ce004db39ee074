/*
 * Derives a control's state from its pointer flags, its own flag and the groups above, and turns
 * that state into a look. Pointer events only set flags; OnLate reads the resulting state every
 * frame and hands it to ShowState. Triggers and sprites are applied only when the state changes,
 * or when shown_ has been cleared. The colour tint is worked out on every call, since a fade runs
 * over several frames.
 */
#include "engine/ui/control.h"

#include "engine/scene/component_cast.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/group.h"
#include "engine/ui/trigger_target.h"
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace virir {

void Control::Describe(Fields<Control>& f) {
  f.Field("interactable", &Control::interactable_)
      .Field("transition", &Control::transition_)
      .Field("targetGraphic", &Control::target_graphic_)
      .Field("normalColor", &Control::normal_color_)
      .Field("highlightedColor", &Control::highlighted_color_)
      .Field("pressedColor", &Control::pressed_color_)
      .Field("disabledColor", &Control::disabled_color_)
      .Field("colorMultiplier", &Control::color_multiplier_)
      .Field("fadeDuration", &Control::fade_duration_)
      .Field("normalTrigger", &Control::normal_trigger_)
      .Field("highlightedTrigger", &Control::highlighted_trigger_)
      .Field("pressedTrigger", &Control::pressed_trigger_)
      .Field("disabledTrigger", &Control::disabled_trigger_)
      .Field("pressedSprite", &Control::pressed_sprite_)
      .Field("disabledSprite", &Control::disabled_sprite_)
      .Field("iconGraphic", &Control::icon_graphic_);
  f.Handler("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && Group::Of(GetNode()).interactable;
}

// The order of the tests is the precedence: disabled hides a press, and a press hides the
// highlight. A press needs the pointer down and inside, so dragging off the control shows Normal,
// and coming back with the pointer still down shows Pressed again.
Control::State Control::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  if (pointer_inside_) return State::Highlighted;
  return State::Normal;
}

Graphic* Control::TargetGraphic() const {
  if (Graphic* g = target_graphic_.Get()) return g;
  return GetNode().Get<Graphic>();
}

void Control::SetColors(Color normal, Color highlighted, Color pressed, Color disabled) {
  normal_color_ = normal, highlighted_color_ = highlighted;
  pressed_color_ = pressed, disabled_color_ = disabled;
}

void Control::SetTriggerNames(std::string normal, std::string highlighted, std::string pressed,
                              std::string disabled) {
  normal_trigger_ = std::move(normal), highlighted_trigger_ = std::move(highlighted);
  pressed_trigger_ = std::move(pressed), disabled_trigger_ = std::move(disabled);
}

void Control::SetSprites(std::shared_ptr<const Sprite> pressed,
                         std::shared_ptr<const Sprite> disabled) {
  pressed_sprite_ = std::move(pressed), disabled_sprite_ = std::move(disabled);
}

std::vector<Control*> Control::AllActive(World& world) {
  std::vector<Control*> all;
  world.FindAll<Control>(all, false);
  std::erase_if(all, [](const Control* c) { return !c->IsActiveAndEnabled(); });
  return all;
}

void Control::OnPointerDown(PointerEvent&) { pointer_down_ = true; }
void Control::OnPointerUp(PointerEvent&) { pointer_down_ = false; }
void Control::OnPointerEnter(PointerEvent&) { pointer_inside_ = true; }
void Control::OnPointerExit(PointerEvent&) { pointer_inside_ = false; }

// Clearing shown_ makes the state count as changed, so triggers and sprites are applied again; the
// tint is set at once, with no fade from an earlier look.
void Control::OnEnable() {
  shown_ = false;
  ShowState(CurrentState(), true);
}

void Control::OnDisable() {
  // Without this, a control disabled in the middle of a press could come back pressed, if no
  // release reached it in the meantime.
  pointer_down_ = pointer_inside_ = false;
  shown_ = false;
}

void Control::OnLate() {
  // Scripts and animators may have changed the flag or a group; the look follows every frame.
  ShowState(CurrentState(), false);
}

void Control::ShowState(State state, bool instant) {
  const bool changed = !shown_ || state != shown_state_;
  shown_ = true;
  shown_state_ = state;
  switch (transition_) {
    case Transition::None:
      return;
    case Transition::Triggers: {
      if (!changed) return;
      auto* target = GetNode().Get<TriggerTarget>();
      if (!target) return;
      // Indexed by State, so the order must match the enum; the same goes for the colours below.
      const std::string* names[] = {&normal_trigger_, &highlighted_trigger_, &pressed_trigger_,
                                    &disabled_trigger_};
      // Clears all four first, so that a trigger still waiting from an earlier state cannot fire
      // alongside the new one.
      for (const std::string* n : names) target->ResetTrigger(*n);
      target->SetTrigger(*names[int(state)]);
      return;
    }
    case Transition::SpriteSwap: {
      if (!changed) return;
      // Done before the image is looked up, so the icon follows the state even when the target
      // graphic is not an image.
      if (Graphic* icon = icon_graphic_.Get())
        icon->SetTint(state == State::Disabled ? disabled_color_ : Color::White());
      auto* image = ComponentCast<UiImage>(TargetGraphic());
      if (!image) return;
      // Stays null for Normal and Highlighted, which removes the override left by a press or by
      // the disabled state.
      std::shared_ptr<const Sprite> shown;
      if (state == State::Pressed) shown = pressed_sprite_;
      if (state == State::Disabled) shown = disabled_sprite_;
      image->SetOverrideSprite(std::move(shown));
      return;
    }
    case Transition::ColorTint:
      break;
  }
  Graphic* g = TargetGraphic();
  if (!g) return;
  const Color colors[] = {normal_color_, highlighted_color_, pressed_color_, disabled_color_};
  Color target = colors[int(state)];
  // The multiplier scales alpha as well: a disabled alpha of 0.5 with a multiplier of 2 becomes 1.
  target = {target.r * color_multiplier_, target.g * color_multiplier_,
            target.b * color_multiplier_, target.a * color_multiplier_};
  if (instant || fade_duration_ <= 0) {
    tint_from_ = tint_to_ = target;
    // Marks the fade as finished, so the following frames stay on the target colour.
    fade_time_ = fade_duration_;
  } else {
    // Compares colours, not states: two states of the same colour do not restart the fade, while a
    // colour edited within a state does start one. Fading from the graphic's present tint avoids a
    // jump when the state changes halfway through.
    if (!(target == tint_to_)) {
      tint_from_ = g->Tint();
      tint_to_ = target;
      fade_time_ = 0;
    }
    fade_time_ += GetNode().GetWorld().GetTime().delta;  // this frame counts: a press shows at once
  }
  // With a fade of 0.1 s and a frame of 0.02 s, the first frame gives t = 0.2, so a channel going
  // from 1 to 0.78 shows 0.956. A duration of zero skips the division and lands on the target.
  const float t = fade_duration_ > 0 ? std::clamp(fade_time_ / fade_duration_, 0.0f, 1.0f) : 1;
  // Runs on every call, also after the fade has ended, so a tint set on this graphic from
  // elsewhere is overwritten at the next late step.
  g->SetTint(Color::Lerp(tint_from_, tint_to_, t));
}

}  // namespace virir
