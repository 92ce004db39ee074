/*
 * Turns the time since a voice began into an index into that clip's vowel list and raises
 * OnTalkUpdate when the index changes. The lists arrive asynchronously after the start, and
 * VoiceSet leaves everything as it was for a name it cannot find. The timer advances only in
 * updates where the sound manager reports a playing voice.
 */
#include "presentation/character/voice_sync.h"

#include "core/object_graph_assets.h"
#include "flow/main_system.h"
#include "presentation/sound/sound_man.h"

#include <cmath>

namespace virir {

std::string VoiceSync::DataPath(int chara) {
  if (chara == 0) return "Data/Voice/VowelData01";
  if (chara == 1) return "Data/Voice/VowelData02";
  return {};
}

void VoiceSync::OnCreate() {
  CheckInstance();
  OnTalkUpdate.Add([](const std::string&) {});
}

void VoiceSync::OnStart() {
  const MainSystem* main = MainSystem::Ins();
  // Without a main system the tracks of character 0 are used.
  const std::string path = DataPath(main ? main->CharacterNoNow() : 0);
  if (path.empty()) return;
  TextAssetUtility::OpenAssetAsync<VowelDataSet>(this, path,
                                                 [this](std::unique_ptr<VowelDataSet> set) {
                                                   if (set) VowelDataList = std::move(*set);
                                                 });
}

void VoiceSync::VoiceSet(const std::string& name) {
  const VowelData* data = VowelDataList.Find(name);
  if (!data) return;
  // No real step is -1, so step 0 counts as new and the first vowel is told too.
  oldindex_ = -1;
  voicetimer_ = 0;
  isActive = true;
  vowels_ = data->vowels;
}

void VoiceSync::OnUpdate() {
  const SoundMan* voice = SoundMan::Ins();
  if (!voice || !voice->IsPlayVoice()) {
    isActive = false;
    return;
  }
  voicetimer_ += GetNode().GetWorld().GetTime().delta;
  if (!vowels_) return;
  // Whole twentieths of a second; steps that a long frame jumps over are not told.
  const int index = int(std::trunc(voicetimer_ / (1.0f / float(SpiltFrame))));
  // At 0.12 s the index is trunc(0.12 / 0.05) = 2. Past the last entry the track is over and
  // isActive drops, even if the voice goes on.
  if (index >= 0 && index < int(vowels_->size())) {
    if (index != oldindex_) {
      oldindex_ = index;
      // An entry without a value is told as an empty string.
      OnTalkUpdate.Invoke((*vowels_)[size_t(index)].value_or(std::string()));
    }
    return;
  }
  isActive = false;
}

}  // namespace virir
