#pragma once
// The one sound manager: every scene plays its music, effects and voices through its requests,
// by the ids of the sound tables. It owns the tables, three pools of sources (music, effects,
// voices), the group commands that stop or switch whole groups, the player's volumes on the mixer,
// and the sound pause. The split loops live in sound_man_split.cpp, the voice list in
// sound_man_voice.cpp.
//
// An end callback runs at most once and synchronously: at once when a request plays nothing or is
// a group command, else at the moment the row's end condition names. It may make new requests
// while a pool is being walked: the walks go over a snapshot of the pool.

#include "core/singleton.h"
#include "core/ui_def.h"
#include "flow/i_non_pause.h"
#include "presentation/sound/sound_data.h"
#include "presentation/sound/sound_define.h"
#include "presentation/sound/sound_tables.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace virir {

class BGMController;
class SEController;
class SoundControllerBase;
class SoundMixer;
class VoiceController;

class SoundMan : public Singleton<SoundMan>, public INonPause {
 public:
  using Command = SoundCommand;
  using EndCondition = SoundEndCondition;
  using VolumeControlType = SoundVolumeControlType;
  using DefineType = SoundDefineType;
  using Callback = std::function<void()>;
  using Chara = UIDef::Chara;

  /// Decibels of the option levels 0 to 5; a mute is entry 0.
  static constexpr std::array<float, 6> VolDBDefine = {-80, -16, -12, -8, -4, 0};
  static constexpr std::array<float, 6> VolDBDefineVoice = {-80, -12, -8, -4, 0, 4};

  Handle<SoundMixer> mixer;  // the node's own when the template names none
  std::string amgBGM = "BGM";
  std::string amgSE = "SE";
  std::string amgVoice = "Voice";
  int MaxBGM = 5;
  int MaxSE = 10;
  int MaxVoice = 5;

  static void Describe(Fields<SoundMan>& f);

  // --- requests (each does nothing but run `end` while there is no manager) -------------------
  static void RequestSE(SoundDefine::SEList se);
  static void RequestSE(int id, Callback end);
  /// For the dialog, corner and option buttons: the sound pause leaves its source playing.
  static void RequestNonPausableSE(SoundDefine::SEList se, Callback end);
  /// The row itself is played or stopped even when it has a sound group.
  static void RequestSEForced(SoundDefine::SEList2 se, Callback end);
  static void RequestBGM(int id, Callback end);
  static void RequestBGM(SoundDefine::BGMList id, Callback end);
  static void RequestStopBGM();
  /// Every music source that is not idle stops at once; a split loop is dropped.
  static void ForceStopBGM();
  static void StopAll();
  static void Pause();
  static void Resume();

  // --- voices --------------------------------------------------------------------------------
  /// Plays the clips one after another; a running list is stopped first (its callback runs).
  static void RequestVoice(std::vector<std::string> voicelist);
  static void RequestVoice(Callback end, std::vector<std::string> voicelist);
  /// Every clip of the list loads from the folder of `chara`.
  static void RequestVoice(Chara chara, std::vector<std::string> voicelist);
  static void RequestVoice(Chara chara, Callback end, std::vector<std::string> voicelist);
  static void StopVoice();
  /// One clip on a source of its own, for the options screen; ignored while one plays.
  static void PlaySampleVoice(const std::string& voicename);
  static void PlaySampleVoice(const std::string& voicename, Chara chara);
  static void StopSampleVoice();

  // --- what other code reads -----------------------------------------------------------------
  /// A voice list is running: text windows hold their advance, and the mouth follows the voice.
  bool IsPlayVoice() const { return IsPlayVoice_; }
  bool IsPlaySampleVoice() const { return IsPlaySampleVoice_; }
  bool IsPaused() const { return IsPaused_; }
  /// The clip names of the music sources that are playing, each once, in pool order.
  const std::vector<std::string>& PlayingBGMs() const { return PlayingBGMs_; }
  const SoundData_SE& GetSECommand(int id) const { return SECommandData.getCommand(id); }
  const SoundData_BGM& GetBGMCommand(int id) const { return BGMCommandData.getCommand(id); }
  /// The split loop in progress, if any.
  const std::optional<SoundData_BGM>& SplitBGMCommandData() const { return SplitBGMCommandData_; }
  int VolNumBGM() const { return VolNumBGM_; }
  int VolNumSE() const { return VolNumSE_; }
  int VolNumVoice() const { return VolNumVoice_; }

  SECommandList SECommandData;
  BGMCommandList BGMCommandData;
  SoundDefineList SoundDefineData;

  const std::vector<Handle<BGMController>>& BGMs() const { return BGMs_; }
  const std::vector<Handle<SEController>>& SEs() const { return SEs_; }
  const std::vector<Handle<VoiceController>>& Voices() const { return Voices_; }

  // --- forced requests and group commands ----------------------------------------------------
  void RequestSEfromController(int id, Callback end);
  void RequestSEfromController(const SoundData_SE& row, Callback end);
  void RequestBGMfromController(int id, Callback end);
  void RequestBGMfromController(const SoundData_BGM& row, Callback end);
  void ExecCommand_SE(const SoundData_SE& row);
  void ExecCommand_BGM(const SoundData_BGM& row);

  // --- called back by the voice sources ------------------------------------------------------
  void CallBack_VoiceEnd(bool isCharaOrder);
  void CallBack_VoiceEndSample();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SERequest(const SoundData_SE& row, Callback end, bool forced, bool non_pausable);
  void BGMRequest(const SoundData_BGM& row, Callback end, bool forced);
  void PauseSources();
  void ResumeSources();
  void RebuildPlayingBGMs();
  void TrimPools();
  /// Takes over the options' volumes; with `force` sets the mixer even when nothing changed.
  void CheckVolume(bool force);
  void SetMixer(const char* parameter, bool mute, int level, const std::array<float, 6>& table);

  Node& KindNode(const char* name);
  BGMController* MakeBGMSource();
  SEController* MakeSESource();
  VoiceController* MakeVoiceSource();
  BGMController* IdleBGM();
  /// Sends a source to the group of its clip's setting; `own` is the pool's own kind.
  void Route(SoundControllerBase& source, const std::string& clip, DefineType own);
  void SetGroup(SoundControllerBase& source, DefineType type);

  // Split loops.
  void StartPreload();
  void RequestSplit(const SoundData_BGM& row);
  void StopSplitBGM();
  /// The joined clip of a split loop, from the pool or built now; null (logged) for bad data.
  std::shared_ptr<const AudioClip> JoinedClip(const SoundData_BGM& row, const std::string& name);

  // Voices.
  void StartVoiceList(std::optional<Chara> chara, Callback end, std::vector<std::string> list);
  void PlayListVoice(const std::string& name, std::optional<Chara> chara);
  void StopVoiceList();
  void StartSample(const std::string& name, std::optional<Chara> chara);
  void StopSample();

  bool IsPaused_ = false;
  int VolNumBGM_ = -1, VolNumSE_ = -1, VolNumVoice_ = -1;  // -1: never applied
  bool MuteBGM_ = false, MuteSE_ = false, MuteVoice_ = false;
  std::vector<Handle<BGMController>> BGMs_;
  std::vector<Handle<SEController>> SEs_;
  std::vector<Handle<VoiceController>> Voices_;
  std::vector<std::string> PlayingBGMs_;
  std::optional<SoundData_BGM> SplitBGMCommandData_;

  std::deque<std::string> VoiceTask_;
  Chara RequestCharaOnPlayVoice_ = Chara::Zududi;
  bool IsPlayVoice_ = false;
  bool IsPlaySampleVoice_ = false;
  Handle<VoiceController> SampleVoiceController_;
  Callback VoiceEndCallBack_;
};

}  // namespace virir
