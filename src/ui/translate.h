#pragma once
/// Fixed labels of the personality values, for the developer log line that the script players
/// write when a row adds personality points. Nothing shows them to the player.

#include "flow/main_system.h"

#include <string>

namespace virir {

class Translate {
 public:
  Translate() = delete;

  static std::string TranslatePersona(MainSystem::Persona3Kan value);
  static std::string TranslatePersona(MainSystem::Persona2Kou value);
  static std::string TranslatePersona(MainSystem::PersonaJung value);
  static std::string TranslatePersona(MainSystem::Persona2Type value);
  static std::string TranslatePersona(MainSystem::PersonaAction value);
  static std::string TranslatePersona(MainSystem::EndingPoint value);
};

}  // namespace virir
