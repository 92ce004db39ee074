/*
 * Drives one place's node in two roles, chosen by which Setup runs. The map icon role binds the
 * button, the badge, the new mark and the animator; the panel role binds the painting and the
 * badge. Parts that a role leaves unbound stay null, and the methods that use them then skip that
 * step.
 */
#include "adventure/ui_map_icon.h"

#include "engine/anim/animator.h"
#include "engine/ui/ui_image.h"
#include "flow/resource_manager.h"
#include "presentation/character/animator_extension.h"
#include "ui/ui_button.h"
#include "ui/ui_man.h"

namespace virir {

void UIMapICon::Setup(UIDef::Location location, LocationAction action) {
  Location_ = location;
  UIButton* button = GetNode().Get<UIButton>();
  if (!button) button = AddComponent<UIButton>();
  Button_.Reset(button);
  // The place is read from Location_ at the tap, not captured here, so the action receives the
  // icon's current place.
  button->SetupAction([this, action = std::move(action)] {
    if (action) action(Location_);
  });
  EventIconImage_.Reset(GetSafeDeepChildComponent<UiImage>("Status"));
  NewIconImage_.Reset(GetSafeDeepChildComponent<UiImage>("LockorNew"));
  animator_.Reset(GetNode().Get<Animator>());
}

void UIMapICon::Setup() {
  MapIconImage_.Reset(GetSafeDeepChildComponent<UiImage>("MapTexture"));
  EventIconImage_.Reset(GetSafeDeepChildComponent<UiImage>("Status"));
}

// The check keeps repeated refreshes of the map from restarting an animation that is already in
// the wanted state.
void UIMapICon::PlayUnlessIn(std::string_view state, bool from_start) {
  Animator* anim = animator_.Get();
  if (!anim || AnimatorExtension::IsName(*anim, state, 0)) return;
  if (from_start)
    anim->Play(state, 0, 0.f);
  else
    anim->Play(state, 0);
}

void UIMapICon::Open() {
  GetNode().SetActive(true);
  PlayUnlessIn("Normal", true);
}

void UIMapICon::Close() { GetNode().SetActive(false); }

void UIMapICon::NewOpen() {
  GetNode().SetActive(true);
  PlayUnlessIn("Open", false);
}

void UIMapICon::UnUsed() {
  GetNode().SetActive(true);
  PlayUnlessIn("Disabled", true);
}

// Relies on the animator moving from "Open" to "Normal" by itself, as nothing here plays "Normal"
// after NewOpen.
bool UIMapICon::isEndOpenAnim() const {
  const Animator* anim = animator_.Get();
  return anim && AnimatorExtension::IsName(*anim, "Normal", 0);
}

void UIMapICon::SetEventIcon(bool isMainEvent, bool isSubEvent) {
  UiImage* badge = EventIconImage_.Get();
  if (!badge) return;
  // A main event wins when both kinds are running, since there is one badge image for the two.
  if (isMainEvent || isSubEvent) {
    badge->SetSprite(
        ResourceManager::GetSprite(isMainEvent ? "T_Mapparts_status00" : "T_Mapparts_status01"));
    badge->SetEnabled(true);
  } else {
    badge->SetEnabled(false);
  }
}

void UIMapICon::SetIconAndEventIcon(UIDef::Location location) {
  Location_ = location;
  SetMapIcon(location);
  SetEventIconSelf();
  SetNewIcon(false);
}

void UIMapICon::SetNewIcon(bool isNew) {
  if (UiImage* mark = NewIconImage_.Get()) mark->SetEnabled(isNew);
}

void UIMapICon::SetInteractable(bool flag) {
  if (UIButton* button = Button_.Get()) button->SetInteractive(flag);
}

void UIMapICon::SetMapIcon(UIDef::Location location) {
  if (UiImage* picture = MapIconImage_.Get())
    picture->SetSprite(ResourceManager::GetSprite(GetSpriteName(location)));
}

// Two digits are always written, so place 3 gives "T_Mapicon03"; the scheme holds for 0 to 99.
std::string UIMapICon::GetSpriteName(UIDef::Location location) {
  const int n = int(location);
  return std::string("T_Mapicon") + char('0' + n / 10) + char('0' + n % 10);
}

void UIMapICon::SetEventIconSelf() {
  SetEventIcon(UIMan::IsMainEvent(Location_), UIMan::IsSubEvent(Location_));
}

}  // namespace virir
