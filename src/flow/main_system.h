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

  // Personality types; each but None indexes one list of AccumInfo.
  enum class Persona3Kan : int { Emotion, Sensation, Intuition, None };
  enum class Persona2Kou : int { Extrovert, Introvert, None };
  /// The six combinations: 3Kan value x 2 + 2Kou value.
  enum class PersonaJung : int {
    ExtroEmotion,
    IntroEmotion,
    ExtroSensation,
    IntroSensation,
    ExtroIntuition,
    IntroIntuition,
    None
  };
  enum class Persona2Type : int { Truth, Romance, None };
  enum class PersonaAction : int { Doubt, NoDoubt, Provoking, NoProvoking, None };
  enum class EndingPoint : int { A, B, C, None };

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

  // --- personality points ---------------------------------------------------------------------
  // Each add ignores None and stores the record; a value outside the enumeration throws
  // ContentError.
  void AddAccum3Kan(Persona3Kan type, float add);
  void AddAccum2Kou(Persona2Kou type, float add);
  void AddAccumJung(PersonaJung type, int add);
  void AddJungPoint(PersonaJung type);
  void AddAccum2Type(Persona2Type type, float add);
  void AddAccumAction(PersonaAction type, float add);
  void AddEndingPoint(EndingPoint type, float add);
  /// Recomputes Point3Kan2Kou from Pers3Kan and Pers2Kou.
  void CalcJungPoint();

  // The leading type; a tie is drawn from the world's generator.
  Persona3Kan IsTop3Kan() const;
  Persona2Kou IsTop2Kou() const;
  PersonaJung IsTopJung() const;
  EndingPoint IsTopEndingPoint() const;
  PersonaAction IsTopActionDoubt() const;
  PersonaAction IsTopActionProvoking() const;
  // Whether a type leads; every tied type does. None never does.
  bool IsTop(Persona3Kan type) const;
  bool IsTop(Persona2Kou type) const;
  bool IsTop(PersonaJung type) const;
  bool IsTop(Persona2Type type) const;
  bool IsTop(EndingPoint type) const;
  bool IsTop(PersonaAction type) const;

  /// Reloads the character, section, points and time of day of the game being started.
  void OnTriggerInitialize() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void LoadOption();
  /// Never sleep with IsNoSleep; otherwise the screen follows the system's setting.
  void ApplySleepMode();
  void SaveAccum();
  /// The Jung score of each combined type.
  std::vector<int64_t> JungScores() const;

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
template <>
struct EnumNames<MainSystem::Persona3Kan> {
  static constexpr std::string_view names[] = {"Emotion", "Sensation", "Intuition", "None"};
};
template <>
struct EnumNames<MainSystem::Persona2Kou> {
  static constexpr std::string_view names[] = {"Extrovert", "Introvert", "None"};
};
template <>
struct EnumNames<MainSystem::PersonaJung> {
  static constexpr std::string_view names[] = {
      "ExtroEmotion",   "IntroEmotion", "ExtroSensation", "IntroSensation", "ExtroIntuition",
      "IntroIntuition", "None"};
};
template <>
struct EnumNames<MainSystem::Persona2Type> {
  static constexpr std::string_view names[] = {"Truth", "Romance", "None"};
};
template <>
struct EnumNames<MainSystem::PersonaAction> {
  static constexpr std::string_view names[] = {"Doubt", "NoDoubt", "Provoking", "NoProvoking",
                                               "None"};
};
template <>
struct EnumNames<MainSystem::EndingPoint> {
  static constexpr std::string_view names[] = {"A", "B", "C", "None"};
};

}  // namespace virir
