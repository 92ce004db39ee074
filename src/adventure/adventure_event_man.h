#pragma once
// The script of the event that the Adventure scene plays, and the choice of that event. Every
// adventure event (a walk on the map, a scenario event, the events before and after a visit, a
// present) is a run of rows in a comma-separated script below "Data/02Adventure/"; one file holds
// several events, each starting at a row whose id ends in "000". The shop and the cafeteria read
// their conversation texts here too.

#include "core/singleton.h"
#include "core/table_row.h"
#include "engine/scene/fields.h"
#include "flow/main_system.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class AdventureEventMan : public Singleton<AdventureEventMan> {
 public:
  enum class EventType : int {
    Adventure = 0,
    Scenario = 1,
    PreVisit = 2,
    AfterVisit = 3,
    Present = 4
  };
  enum class EventCommand : int {
    Talk = 0,
    BranchPoint = 1,
    BranchFixed = 2,
    BranchLoop = 3,
    BranchLoopEnd = 4,
    BranchTarget = 5,
    Junction = 6,
    FadeInB = 7,
    FadeInW = 8,
    FadeOutB = 9,
    FadeOutW = 10,
    FadeFlash = 11,
    FadeBGCross = 12,
    BGOnly = 13,
    BGM = 14,
    SE = 15,
    Wait = 16,
    None = 17
  };
  // In all three, Num means "no change".
  enum class NPCDirection : int { Normal = 0, Grayout = 1, Num = 2 };
  enum class WindowDirection : int { In = 0, Out = 1, Change = 2, Num = 3 };
  enum class BGDirection : int { Sepia = 0, Normal = 1, Num = 2 };

  /// One script row, as read.
  struct AdventureEventData {
    std::string ID;  // the target of jumps
    EventCommand Command = EventCommand::None;
    std::string Name;  // for the authors only
    std::string SpeakerName;
    std::string Text;  // a talk line, or the caption of a choice option
    bool IsEnd = false;
    std::string BranchTargetID;  // an option's branch, or where a loop end goes back to
    std::string JunctionID;
    std::string PLFlagID;
    MainSystem::Persona3Kan Accumulate3Kan = MainSystem::Persona3Kan::None;
    MainSystem::Persona2Kou Accumulate2Kou = MainSystem::Persona2Kou::None;
    MainSystem::PersonaJung AccumulateJung = MainSystem::PersonaJung::None;
    MainSystem::Persona2Type Accumulate2Type = MainSystem::Persona2Type::None;
    std::string NPCID;  // the portrait; empty hides it
    AdventureEventMan::NPCDirection NPCDirection = AdventureEventMan::NPCDirection::Num;
    std::string WindowID;
    AdventureEventMan::WindowDirection WindowDirection = AdventureEventMan::WindowDirection::Num;
    std::string BGID;
    AdventureEventMan::BGDirection BGDirection = AdventureEventMan::BGDirection::Num;
    float GeneralTime = 0;  // seconds, for fades, cross-fades and waits
    int SoundBGMID = -1;
    int SoundSEID = -1;
    std::array<std::string, 5> SoundVoiceID;  // played one after another; the first empty: none
    std::string SpecialOrder;
  };

  /// A script row has at least this many cells.
  static constexpr size_t kRowCells = 36;
  /// The keepers' lines of the shop and the cafeteria.
  static constexpr std::string_view kShopTextPath = "Data/02Adventure/AdventureShopText_shop_tx";
  /// The special order that asks for the player's name after the row.
  static constexpr std::string_view kNameInputOrder = "名前入力";

  static void Describe(Fields<AdventureEventMan>&) {}

  const std::vector<AdventureEventData>& EventCommandList() const { return EventCommandList_; }
  const std::map<std::string, std::string>& ShopTexts() const { return ShopTexts_; }
  const std::string& CurrentLoadID() const { return CurrentLoadID_; }
  bool IsLoadingScenario() const { return IsLoadingScenario_; }
  bool IsLoadingPresent() const { return IsLoadingPresent_; }
  EventType CurrentLoadEventType() const { return CurrentLoadEventType_; }

  /// Chooses the pending event and loads it, or the shop texts; runs once, at start.
  void EventLoad();
  /// Appends one event's rows to the list.
  void LoadEventCommand(const std::string& eventID, EventType type);
  /// The script file and the event's first row id; none for an id shorter than six characters.
  struct FileAndRow {
    std::string file;
    std::string firstRowID;
  };
  static std::optional<FileAndRow> ConvID(std::string_view tableID, EventType type, int charaNo);
  /// Reads the event's rows; true when at least one was read. A short row is an error with the
  /// file and line, and leaves the event without rows.
  bool LoadByteFile(const std::string& file, const std::string& firstRowID);
  static std::string GetLoadEventFilePrefix(EventType type);
  /// Reads the cafeteria's ("10000") or the general shop's ("20000") texts, up to and including
  /// the row whose note holds "退出時".
  void LoadShopText(bool isCafe);
  static bool IsScenarioEventType(EventType type);

  static EventCommand ParseCommand(std::string_view word);
  /// Throws ContentError for a row shorter than kRowCells.
  static AdventureEventData ReadRow(const TableRow& row);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<AdventureEventData> EventCommandList_;
  std::map<std::string, std::string> ShopTexts_;
  std::string CurrentLoadID_;
  bool IsLoadingScenario_ = false;
  bool IsLoadingPresent_ = false;
  EventType CurrentLoadEventType_ = EventType::Adventure;
};

using AdventureEventData = AdventureEventMan::AdventureEventData;

}  // namespace virir
