/*
 * Maps a shell state to its screen's component name, then uses that name to decide whether the app
 * can be opened.
 */
#include "phone/phone_apps.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace virir {

std::string_view PhoneApps::SystemTypeName(VIRIR_OS_State state) {
  switch (state) {
    case VIRIR_OS_State::MainMenu:
      return "MainMenuSystem";
    case VIRIR_OS_State::AdvMap:
      return "UIMapSystem";
    case VIRIR_OS_State::Messenger:
      return "MessageSystem";
    case VIRIR_OS_State::GiftChoose:
      return "GiftSystem";
    case VIRIR_OS_State::Gallery:
      return "GallerySystem";
    case VIRIR_OS_State::Setting:
      return "SettingSystem";
    default:
      return {};
  }
}

bool PhoneApps::IsAvailable(VIRIR_OS_State state) {
  switch (state) {
    // Monitoring and Dream have no component name, so without these cases they would pass as
    // available below.
    case VIRIR_OS_State::Messenger:
    case VIRIR_OS_State::GiftChoose:
    case VIRIR_OS_State::Gallery:
    case VIRIR_OS_State::Monitoring:
    case VIRIR_OS_State::Dream:
      return false;
    default:
      break;
  }
  // A state without a name needs no world; a named one is unavailable while no world is current.
  const std::string_view type = SystemTypeName(state);
  if (type.empty()) return true;
  const World* world = World::Current();
  return world && world->Registry().Find(type) != nullptr;
}

}  // namespace virir
