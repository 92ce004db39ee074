#pragma once
// The base of everything the player presses: an interactable flag, the state that follows from the
// pointer and the groups above (normal, highlighted, pressed, disabled), and the look of that
// state, by a colour tint on a graphic, by triggers on an animator on the same node, or by a
// picture of its own for the press and for disabled. Every control shows its press and shows when
// it is disabled. The state lives here alone; the look is
// derived from it once a frame, after scripts and animators have run.

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

#include <memory>
#include <string>
#include <vector>

namespace virir {

class World;

enum class Transition : uint8_t { None, ColorTint, Triggers, SpriteSwap };

template <>
struct EnumNames<Transition> {
  static constexpr std::string_view names[] = {"None", "ColorTint", "Triggers", "SpriteSwap"};
};

class Control : public Component,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerEnterHandler,
                public PointerExitHandler {
 public:
  static void Describe(Fields<Control>& f);

  enum class State : uint8_t { Normal, Highlighted, Pressed, Disabled };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  /// The flag, the groups above, and the component being active and enabled.
  bool IsInteractable() const;
  State CurrentState() const;
  bool IsPressed() const { return pointer_down_ && pointer_inside_; }

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  /// The graphic that the tint goes to: the one set, or the graphic on the control's own node.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* g) { target_graphic_.Reset(g); }
  void SetColors(Color normal, Color highlighted, Color pressed, Color disabled);
  Color NormalColor() const { return normal_color_; }
  Color HighlightedColor() const { return highlighted_color_; }
  Color PressedColor() const { return pressed_color_; }
  Color DisabledColor() const { return disabled_color_; }
  float ColorMultiplier() const { return color_multiplier_; }
  void SetColorMultiplier(float m) { color_multiplier_ = m; }
  /// Seconds that a tint takes to reach a new state's colour.
  float FadeDuration() const { return fade_duration_; }
  void SetFadeDuration(float seconds) { fade_duration_ = seconds; }
  const std::string& NormalTrigger() const { return normal_trigger_; }
  const std::string& HighlightedTrigger() const { return highlighted_trigger_; }
  const std::string& PressedTrigger() const { return pressed_trigger_; }
  const std::string& DisabledTrigger() const { return disabled_trigger_; }
  void SetTriggerNames(std::string normal, std::string highlighted, std::string pressed,
                       std::string disabled);
  /// For SpriteSwap: laid over the target image's own picture, which is the resting look. A
  /// state without one shows the resting picture.
  void SetSprites(std::shared_ptr<const Sprite> pressed, std::shared_ptr<const Sprite> disabled);
  /// For SpriteSwap: a graphic over the picture, such as an icon, that takes the disabled colour
  /// while the control is disabled, so that it does not stay bright on the disabled picture.
  Graphic* IconGraphic() const { return icon_graphic_.Get(); }
  void SetIconGraphic(Graphic* g) { icon_graphic_.Reset(g); }
  /// Shows the look of the present state again at the next late step, also where the state has
  /// not changed: for after its colours or trigger names were changed.
  void RefreshLook() { shown_ = false; }

  /// Every active and enabled control in the world, in tree order.
  static std::vector<Control*> AllActive(World& world);

  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerEnter(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLate() override;
  /// Brings the look up to date; `instant` skips the fade.
  virtual void ShowState(State state, bool instant);

  bool pointer_inside_ = false;
  bool pointer_down_ = false;

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Handle<Graphic> target_graphic_;
  // Pressed darkens, disabled greys and fades: a press and a disabled control always show.
  Color normal_color_ = Color::White();
  Color highlighted_color_{0.96f, 0.96f, 0.96f, 1};
  Color pressed_color_{0.78f, 0.78f, 0.78f, 1};
  Color disabled_color_{0.78f, 0.78f, 0.78f, 0.5f};
  float color_multiplier_ = 1;
  float fade_duration_ = 0.1f;
  std::string normal_trigger_ = "Normal";
  std::string highlighted_trigger_ = "Highlighted";
  std::string pressed_trigger_ = "Pressed";
  std::string disabled_trigger_ = "Disabled";
  std::shared_ptr<const Sprite> pressed_sprite_, disabled_sprite_;
  Handle<Graphic> icon_graphic_;

  bool shown_ = false;  // a state has been shown since the control was enabled
  State shown_state_ = State::Normal;
  Color tint_from_ = Color::White(), tint_to_ = Color::White();
  float fade_time_ = 0;
};

}  // namespace virir
