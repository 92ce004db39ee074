#pragma once
// The state that belongs to the whole game rather than to one scene: the character being played,
// the episode section of that character's story, the time of day, the options, a short history of
// the screens entered, the Dream gauge and the personality points. One instance lives for a run;
// the title screen replaces it by a fresh copy. Its real logic is the advance of the time of day,
// which runs its steps in a fixed order (ProgressTimeZone).
//
// The options and the points are the very objects that the Option and Accumulation records hold,
// so a change here is in the record at once; each change is still stored with SetSaveData, which
// marks the record for the next save point.

#include "core/init_singleton.h"
#include "core/sys_def.h"
#include "core/time_zone.h"
#include "core/ui_def.h"
#include "flow/bgm_list.h"
#include "save/main_system_saved.h"
#include "save/shared.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class MainSystem : public InitSingleton<MainSystem> {
 public:
  using OptionConfig = saved::MainSystem::OptionConfig;
  using AccumInfo = saved::MainSystem::AccumInfo;
  using TimeZone = virir::TimeZone;

  enum class Character : int { First = 0, Second = 1 };
  /// Episode sections of the first character: episode 3 is split at step 40.
  enum class EPSeparate1 : int { EP0, EP1, EP2, EP3_1, EP3_2, EP4, EP5, EP6, ED, NUM };
  /// Episode sections of the second character: episode 5 is split at step 40.
  enum class EPSeparate2 : int { EP0, EP1, EP2, EP3, EP4, EP5_1, EP5_2, EP6, ED, NUM };

  static constexpr float DreamGaugePointMax = 10.0f;
  static constexpr int ConfigStandardVolume = 4;
  static constexpr int SceneHistoryLimit = 10;
  static constexpr float TEXT_DISP_TIME = 10.0f;

  /// Duv while an instance plays the second character, else Zududi.
  static UIDef::Chara CurrentChara();

  const OptionConfig& Option() const { return *Option_; }
  int CharacterNoNow() const { return CharacterNoNow_; }
  void SetCharacterNoNow(int no) { CharacterNoNow_ = no; }
  /// An EPSeparate1 value while the first character is played, an EPSeparate2 value otherwise.
  int EPNowNo() const { return EPNowNo_; }
  TimeZone TimeZoneNow() const { return TimeZoneNow_; }
  const AccumInfo& Accum() const { return *Accum_; }
  float DreamGaugePoint() const { return DreamGaugePoint_; }
  bool IsDreamGaugeMax() const { return IsDreamGaugeMax_; }
  /// Names of the screens entered, newest first.
  const std::vector<std::string>& SceneHistory() const { return SceneHistory_; }
  /// Seconds that the auto-play of texts waits after a text has been shown.
  float ConfigAutoPlayWaitTime() const { return ConfigAutoPlayWaitTime_; }

  // --- time of day ----------------------------------------------------------------------------
  /// Advances by one zone, running the date change after the night. `isAfterAdv`: the advance
  /// follows an adventure event (the story engine's term check is told).
  void ProgressTimeZone(bool isAfterAdv);
  /// One to three advances, to the next morning.
  void ProgressTimeZoneToMorning();
  /// The current zone, or (for Num and Both) any daytime zone.
  bool CheckTimeZoneIn(TimeZone time) const;

  // --- episode sections -----------------------------------------------------------------------
  /// Recomputes the section from a scenario id; on a change the adventure manager refills its
  /// general tasks. Throws ContentError for an id without its episode (or split step) digits.
  bool UpdateEPNowNo(std::string_view scenarioID);
  std::string GetDefaultScenarioID() const;
  /// 9 for character 0 or 1 (-1: the current one), -1 for any other.
  int getEPSeparateNum(int charaNo = -1) const;
  UIDef::Episode GetCurrentEpisode() const;
  /// The element at the current section; false when the list has none there.
  bool CheckEPSeparateIn(const std::vector<bool>& epList) const;
  int GetDiffEPSeparateIdx(int ep) const;
  /// The episode digit of the current section ("3" for EP3_1); empty where the name has none.
  std::string ConvEPSepToEPString() const;
  /// The current character's section named by the text, or -1 for an empty text or another
  /// character. Throws ContentError for a text that names no section.
  int ConvStrEPSeparate(std::string_view text) const;

  // --- options, history, Dream gauge, story state -------------------------------------------
  void SetConfig(int bgm, bool mutebgm, int se, bool mutese, int voice, bool mutevoice,
                 bool autoPlay, bool noSleep);
  void AddSceneHistory(std::string value);
  void AddDreamPoint(float add);
  void ResetDreamPoint();
  void SetScenarioState(SysDef::ScenarioState state);
  /// The state as stored in the file of SystemData's character, not in the record in memory.
  SysDef::ScenarioState GetScenarioState() const;
  /// The home music, which changes once the story has reached "ev1_0561" or "ev2_0641".
  BGMList GetMyRoomBGM(bool isStop) const;

  /// Reloads the character, section, points and time of day of the game being started.
  void OnTriggerInitialize() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void LoadOption();

  Shared<OptionConfig> Option_;
  int CharacterNoNow_ = 0;
  int EPNowNo_ = 0;
  TimeZone TimeZoneNow_ = TimeZone::Night;
  Shared<AccumInfo> Accum_;
  float DreamGaugePoint_ = 0;
  bool IsDreamGaugeMax_ = false;
  std::vector<std::string> SceneHistory_;
  float ConfigAutoPlayWaitTime_ = 3;
};

template <>
struct EnumNames<MainSystem::Character> {
  static constexpr std::string_view names[] = {"First", "Second"};
};
template <>
struct EnumNames<MainSystem::EPSeparate1> {
  static constexpr std::string_view names[] = {"EP0", "EP1", "EP2", "EP3_1", "EP3_2",
                                               "EP4", "EP5", "EP6", "ED",    "NUM"};
};
template <>
struct EnumNames<MainSystem::EPSeparate2> {
  static constexpr std::string_view names[] = {"EP0",   "EP1",   "EP2", "EP3", "EP4",
                                               "EP5_1", "EP5_2", "EP6", "ED",  "NUM"};
};

}  // namespace virir
