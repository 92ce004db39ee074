/*
 * Matches each decibel parameter to a mixer group by array position and looks the group up afresh
 * on each use, so no group pointer is kept here.
 */
#include "presentation/sound/sound_mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace virir {
namespace {

// The group that a parameter acts on; -1 for an unknown parameter.
int ParameterIndex(std::string_view parameter) {
  for (size_t i = 0; i < std::size(SoundMixer::kParameters); ++i)
    if (SoundMixer::kParameters[i] == parameter) return int(i);
  return -1;
}

}  // namespace

void SoundMixer::OnCreate() {
  for (std::string_view g : kGroups) Group(g);
}

MixerGroup* SoundMixer::Group(std::string_view name) {
  AudioSystem* audio = AudioSystem::Of(GetNode().GetWorld());
  if (!audio) return nullptr;
  Mixer& mixer = audio->GetMixer();
  // The search comes first, so repeated calls share one group instead of adding another of the
  // same name.
  if (MixerGroup* g = mixer.FindGroup(std::string(name))) return g;
  return &mixer.Master().AddChild(std::string(name));
}

void SoundMixer::SetFloat(std::string_view parameter, float db) {
  const int i = ParameterIndex(parameter);
  if (i < 0) return;
  // kParameters and kGroups run in the same order: SEVolume has index 1, which is the SE group.
  if (MixerGroup* g = Group(kGroups[i])) g->SetVolumeDb(db);
}

bool SoundMixer::GetFloat(std::string_view parameter, float& db) {
  const int i = ParameterIndex(parameter);
  MixerGroup* g = i < 0 ? nullptr : Group(kGroups[i]);
  // On failure db keeps the caller's value.
  if (!g) return false;
  db = g->VolumeDb();
  return true;
}

}  // namespace virir
