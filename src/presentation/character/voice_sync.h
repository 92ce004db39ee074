#pragma once
// Follows the voice clip that is playing through its vowel track and tells its listeners the
// vowel of each new twentieth of a second, for the mouth. One per scene; the sound manager tells
// it when a clip starts and when the voices stop, and it asks the manager whether a voice plays.
// The character's vowel tracks are read on a worker thread when the scene starts; voices before
// that go without.

#include "core/singleton.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "presentation/character/vowel_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class VoiceSync : public Singleton<VoiceSync> {
 public:
  static constexpr int SpiltFrame = 20;  // vowel steps per second

  VowelDataSet VowelDataList;
  Event<std::string> OnTalkUpdate;
  bool isActive = false;

  static void Describe(Fields<VoiceSync>&) {}
  /// The asset of the character: 0 "Data/Voice/VowelData01", 1 "...02"; empty for another.
  static std::string DataPath(int chara);

  /// A voice clip starts: its track is followed from its first step.
  void VoiceSet(const std::string& name);
  /// The voices were stopped.
  void VoiceClear() { vowels_.reset(); }

  float VoiceTimer() const { return voicetimer_; }
  int OldIndex() const { return oldindex_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::optional<std::vector<std::optional<std::string>>> vowels_;
  float voicetimer_ = 0;
  int oldindex_ = -1;
};

}  // namespace virir
