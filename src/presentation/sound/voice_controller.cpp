/*
 * Plays one voice clip as a sound row built on the spot, chooses the folder it loads from, and
 * reports its end to the sound manager. Both PlayVoice forms meet in Play, which stores the
 * request's flags; SetResource reads them to find the clip, and RequestNextVoice to pick the
 * manager's callback. IsEnd_ marks a voice stopped by request, which reports nothing.
 */
#include "presentation/sound/voice_controller.h"

#include "flow/main_system.h"
#include "presentation/sound/sound_man.h"

#include <cstdio>

namespace virir {
namespace {

std::string TwoDigits(int n) {
  char out[16];
  std::snprintf(out, sizeof out, "%02d", n);
  return out;
}

}  // namespace

bool VoiceController::ResourceRelations::TryGetDir(std::string_view prefix,
                                                   std::string& dir) const {
  for (const ResourceRelation& r : list) {
    if (r.Prefix == prefix) {
      dir = r.ResDir;
      return true;
    }
  }
  dir.clear();
  return false;
}

const VoiceController::ResourceRelations& VoiceController::VoicePrefixes() {
  static const ResourceRelations relations{
      {{std::string(VoicePrefix_Player), "03"}, {std::string(VoicePrefix_Jailer), "04"}}};
  return relations;
}

// A given character wins over the name's prefix, and the prefix over the current character.
// Character folders count from 1: value 2 gives 03, and without a MainSystem 0 gives 01.
std::string VoiceController::FolderOf(const std::string& voice, std::optional<UIDef::Chara> chara) {
  if (chara) return TwoDigits(int(*chara) + 1);
  std::string dir;
  if (VoicePrefixes().TryGetDir(std::string_view(voice).substr(0, VoicePrefixLength), dir))
    return dir;
  MainSystem* main = MainSystem::Ins();
  return TwoDigits((main ? main->CharacterNoNow() : 0) + 1);
}

void VoiceController::PlayVoice(const std::string& voice, bool isSampleVoice) {
  Play(voice, std::nullopt, isSampleVoice);
}

void VoiceController::PlayVoice(const std::string& voice, UIDef::Chara chara, bool isSampleVoice) {
  Play(voice, chara, isSampleVoice);
}

void VoiceController::Play(const std::string& voice, std::optional<UIDef::Chara> chara,
                           bool isSampleVoice) {
  SoundData_BaseClass row;
  row.name = voice;
  row.command = SoundCommand::Play;
  row.volType = SoundVolumeControlType::None;
  row.volValue = 1;
  IsRequestCharactor_ = chara.has_value();
  if (chara) OrderChara_ = *chara;
  IsEnd_ = false;
  IsSampleVoice_ = isSampleVoice;
  // Comes last, because clip loading and end handling read the flags set above.
  SetData(row, nullptr);
}

void VoiceController::StopVoice() {
  // Set before the empty row goes in, so that an end reported during the stop cannot start the
  // list's next clip.
  IsEnd_ = true;
  SetData(SoundData_BaseClass{}, nullptr);
}

bool VoiceController::SetResource() {
  if (IsSetCustomClip_) return true;
  const std::optional<UIDef::Chara> chara =
      IsRequestCharactor_ ? std::optional(OrderChara_) : std::nullopt;
  return LoadClip("Sound/VO/" + FolderOf(CurrentData_.name, chara) + "/" + CurrentData_.name);
}

void VoiceController::RequestNextVoice() {
  if (IsEnd_) return;
  SoundMan* man = SoundMan::Ins();
  if (!man) return;
  if (IsSampleVoice_)
    man->CallBack_VoiceEndSample();
  else
    man->CallBack_VoiceEnd(IsRequestCharactor_);
}

}  // namespace virir
