#pragma once
// A voice source: plays one clip of a spoken line from "Sound/VO/<folder>/", and as the clip ends
// hands over to the sound manager's voice list. The folder is the ordered character's, or follows
// from the name: "vop" the player's lines, "vok" the warden's, any other the current character's.

#include "core/ui_def.h"
#include "presentation/sound/sound_controller_base.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class VoiceController : public SoundControllerBase {
 public:
  struct ResourceRelation {
    std::string Prefix;
    std::string ResDir;
  };
  struct ResourceRelations {
    std::vector<ResourceRelation> list;
    /// The folder of the first relation with this prefix; false and empty when none has it.
    bool TryGetDir(std::string_view prefix, std::string& dir) const;
  };

  static constexpr size_t VoicePrefixLength = 3;
  static constexpr std::string_view VoicePrefix_Player = "vop";
  static constexpr std::string_view VoicePrefix_Jailer = "vok";
  static const ResourceRelations& VoicePrefixes();

  static void Describe(Fields<VoiceController>&) {}

  /// The folder below "Sound/VO/" of a clip: the ordered character's, else by prefix.
  static std::string FolderOf(const std::string& voice, std::optional<UIDef::Chara> chara);

  void PlayVoice(const std::string& voice, bool isSampleVoice);
  void PlayVoice(const std::string& voice, UIDef::Chara chara, bool isSampleVoice);
  /// Falls silent at once and does not go on with the list.
  void StopVoice();
  bool IsSampleVoice() const { return IsSampleVoice_; }

 protected:
  bool SetResource() override;
  void RequestNextVoice() override;

 private:
  void Play(const std::string& voice, std::optional<UIDef::Chara> chara, bool isSampleVoice);

  bool IsSampleVoice_ = false;
  bool IsRequestCharactor_ = false;
  UIDef::Chara OrderChara_ = UIDef::Chara::Zududi;
};

}  // namespace virir
