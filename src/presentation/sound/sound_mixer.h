#pragma once
// The mixer of the sound manager: the three groups that music, effects and voices play through,
// below the master, and the decibel parameters that the options set on them.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <string>
#include <string_view>

namespace virir {

class MixerGroup;

class SoundMixer : public Component {
 public:
  static constexpr std::string_view kGroups[] = {"BGM", "SE", "Voice"};
  static constexpr std::string_view kParameters[] = {"BGMVolume", "SEVolume", "VoiceVolume"};

  static void Describe(Fields<SoundMixer>&) {}

  /// Sets an exposed parameter in decibels; an unknown name is ignored.
  void SetFloat(std::string_view parameter, float db);
  /// The parameter's value, or false when there is no such parameter.
  bool GetFloat(std::string_view parameter, float& db);
  /// The group of that name in this world's mixer, made below the master when missing.
  MixerGroup* Group(std::string_view name);

 protected:
  void OnCreate() override;
};

}  // namespace virir
