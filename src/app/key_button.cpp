/*
 * Shows a key's state by overriding its image's sprite and shifting its label, both worked out
 * afresh from the state.
 */
#include "app/key_button.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace virir {

void KeyButton::SetLabel(UiRect* label) {
  label_.Reset(label);
  // Pressed positions are measured from this one, so the label must be at rest when it is handed
  // over.
  if (label) label_rest_ = label->AnchoredPosition();
}

void KeyButton::ShowState(State state, bool) {
  if (auto* image = GetNode().Get<UiImage>()) {
    std::shared_ptr<const Sprite> shown;
    if (state == State::Pressed) shown = look_.pressed;
    // Other states leave the override null, which brings back the resting picture.
    if (state == State::Disabled) shown = look_.disabled;
    image->SetOverrideSprite(std::move(shown));
  }
  if (UiRect* label = label_.Get()) {
    const Vec2 at = label_rest_ - Vec2(0, state == State::Pressed ? kPressDepth : 0);
    if (label->AnchoredPosition() != at) label->SetAnchoredPosition(at);
  }
}

}  // namespace virir
