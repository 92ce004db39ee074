/*
 * Decides which event the Adventure scene plays and loads its script rows into EventCommandList_.
 * EventLoad takes the first pending request in a fixed order, ConvID turns the event's id into a
 * file name and a first row id, and LoadByteFile copies that event's block of rows through
 * ReadRow. With no event pending and the cafeteria or the general shop as the place, the keeper's
 * lines go into ShopTexts_ instead, which AdvShopController reads. The flags and the event type
 * recorded on the way are read again when the event ends, to choose its reward and its closing
 * steps.
 */
#include "adventure/adventure_event_man.h"

#include "core/content_error.h"
#include "core/platform_log.h"
#include "core/text_asset_utility.h"
#include "core/utility.h"
#include "progress/adventure_man.h"
#include "progress/monitor_present_man.h"
#include "progress/scenario_man.h"
#include "progress/visit_table_man.h"
#include "save/edit_record.h"

#include <utility>

namespace virir {

namespace {

constexpr std::string_view kFolder = "Data/02Adventure/";

// Counted in bytes: an event id is ASCII, and so is every first-row id the scripts use.
bool IsEventStart(const std::string& id) { return id.size() >= 6 && id.compare(3, 3, "000") == 0; }

// Looks a cell up in a table of words by exact match. An empty cell or an unknown word gives the
// caller's fallback and raises no error, so a misspelt word in a script passes silently.
template <class E, size_t N>
E Word(std::string_view cell, const std::pair<std::string_view, E> (&words)[N], E otherwise) {
  for (const auto& [text, value] : words)
    if (cell == text) return value;
  return otherwise;
}

}  // namespace

void AdventureEventMan::OnCreate() {
  // A second instance removes its own node and leaves the first one's lists alone.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  EventCommandList_.clear();
  ShopTexts_.clear();
}

void AdventureEventMan::OnStart() { EventLoad(); }

// Loads the first request found: scenario, before-visit, after-visit, present, then walk. The
// order matters when several are pending, since the rest are left untouched. Both flags are
// cleared first because GetRewardItem relies on them; a visit sets neither and is recognised by
// the visit manager's ids.
void AdventureEventMan::EventLoad() {
  IsLoadingScenario_ = false;
  IsLoadingPresent_ = false;
  if (ScenarioMan* scenario = ScenarioMan::Ins();
      scenario && !scenario->LoadScenarioEventID().empty()) {
    IsLoadingScenario_ = true;
    LoadEventCommand(scenario->LoadScenarioEventID(), EventType::Scenario);
    return;
  }
  if (VisitTableMan* visit = VisitTableMan::Ins()) {
    if (!visit->NowRequestPreID().empty()) {
      LoadEventCommand(visit->NowRequestPreID(), EventType::PreVisit);
      return;
    }
    if (!visit->NowRequestAfterID().empty()) {
      LoadEventCommand(visit->NowRequestAfterID(), EventType::AfterVisit);
      return;
    }
  }
  if (const MonitorPresentMan* presents = MonitorPresentMan::Ins();
      presents && !presents->LoadPresentEventID().empty()) {
    IsLoadingPresent_ = true;
    LoadEventCommand(presents->LoadPresentEventID(), EventType::Present);
    return;
  }
  const AdventureMan* adventure = AdventureMan::Ins();
  if (!adventure) return;
  const std::string& id = adventure->LoadAdvEventID();
  // The shop texts are a fallback for a place with no event: with an id set, the event is played
  // even in the cafeteria or the shop. An empty id anywhere else loads nothing.
  if (id.empty() && adventure->LoadAdvEventArea() == AdventureArea::Cafeteria)
    LoadShopText(true);
  else if (id.empty() && adventure->LoadAdvEventArea() == AdventureArea::GeneralShop)
    LoadShopText(false);
  else if (!id.empty())
    LoadEventCommand(id, EventType::Adventure);
}

void AdventureEventMan::LoadEventCommand(const std::string& eventID, EventType type) {
  // Recorded before the id is checked, so the id and type are known even when the script cannot be
  // loaded.
  CurrentLoadID_ = eventID;
  CurrentLoadEventType_ = type;
  const std::optional<FileAndRow> at = ConvID(eventID, type, story::CharaNo());
  if (!at) {
    PlatformLogError("adventure event \"" + eventID +
                     "\": an event id has at least six characters");
    return;
  }
  LoadByteFile(at->file, at->firstRowID);
}

std::string AdventureEventMan::GetLoadEventFilePrefix(EventType type) {
  switch (type) {
    case EventType::Adventure:
      return "AdventureEvent";
    case EventType::Present:
      return "PresentEvent";
    // The scenario files also hold the events before and after a visit, so those types share this
    // prefix.
    default:
      return "ScenarioEvent";
  }
}

bool AdventureEventMan::IsScenarioEventType(EventType type) {
  return type == EventType::Scenario || type == EventType::PreVisit ||
         type == EventType::AfterVisit;
}

// Splits an event id into the file that holds it and the id of its first row. For character 0, the
// scenario id "so1_0001" gives the file "ScenarioEvent1_so1_0_S" and the row "001000": the first
// five characters name the file, and the rest plus "000" name the row.
std::optional<AdventureEventMan::FileAndRow> AdventureEventMan::ConvID(std::string_view tableID,
                                                                       EventType type,
                                                                       int charaNo) {
  // The sixth character is read below and the row id starts with it, so a shorter id has no
  // answer.
  if (tableID.size() < 6) return std::nullopt;
  const std::string n = std::to_string(charaNo + 1);
  FileAndRow out;
  // Walk and present events whose sixth character is "9" (the misses among them) share one file.
  if ((type == EventType::Adventure || type == EventType::Present) && tableID[5] == '9')
    out.file = GetLoadEventFilePrefix(type) + n + "_ss" + n + "_S";
  else
    out.file = GetLoadEventFilePrefix(type) + n + "_" + std::string(tableID.substr(0, 5)) + "_S";
  out.firstRowID = std::string(tableID.substr(5)) + "000";
  return out;
}

// Copies one event out of a file that holds several: rows are skipped up to firstRowID and taken
// until the next event's first row. Returns false when the file cannot be read, the id is not
// found or a row is faulty. Rows are added to what the list already holds.
bool AdventureEventMan::LoadByteFile(const std::string& file, const std::string& firstRowID) {
  const std::string path = std::string(kFolder) + file;
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) return false;
  // Gathered aside and moved over at the end, so that a faulty row in the middle leaves no half
  // event in EventCommandList_.
  std::vector<AdventureEventData> rows;
  bool inside = false;
  for (const TableRow& line : *lines) {
    const std::string& id = line.Cells()[0];
    // The event's own first row also looks like an event start, so it has to be recognised here
    // before the test that ends the block.
    if (!inside) {
      if (id != firstRowID) continue;
      inside = true;
    } else if (IsEventStart(id)) {
      break;
    }
    try {
      rows.push_back(ReadRow(line));
    } catch (const ContentError& e) {
      PlatformLogError(e.what());
      return false;
    }
  }
  const bool any = !rows.empty();
  for (AdventureEventData& row : rows) EventCommandList_.push_back(std::move(row));
  return any;
}

// Takes the lines of one place from the file both share, from its first key to the row whose note
// marks the leaving. If the first key is missing nothing is loaded or logged here;
// AdvShopController::HasTexts then finds the lines absent.
void AdventureEventMan::LoadShopText(bool isCafe) {
  const auto lines = TextAssetUtility::ReadRows(kShopTextPath);
  if (!lines) return;
  const std::string first = isCafe ? "10000" : "20000";
  bool inside = false;
  for (const TableRow& line : *lines) {
    if (!inside && line.Cells()[0] != first) continue;
    inside = true;
    // Checked before the text and the note are read. Lines stored before a short row stay in
    // ShopTexts_.
    if (line.size() < 3) {
      PlatformLogError(line.Where() + ": a shop text row needs a key, a text and a note");
      return;
    }
    // On a repeated key emplace keeps the first text, and the loop goes on after logging.
    if (!ShopTexts_.emplace(line[0], line[1]).second)
      PlatformLogError(line.Where() + ": shop text key \"" + line[0] + "\" is given twice");
    // Tested after the row is stored, because the closing row carries a line of its own.
    if (line[2].find("退出時") != std::string::npos) return;
  }
  // Reached when the file ran out before the closing note. The texts read so far are kept,
  // possibly with rows that belong to the other place.
  if (inside)
    PlatformLogError(std::string(kShopTextPath) + ": the texts from \"" + first +
                     "\" have no row whose note holds 退出時");
}

AdventureEventMan::EventCommand AdventureEventMan::ParseCommand(std::string_view word) {
  static constexpr std::pair<std::string_view, EventCommand> kWords[] = {
      {"会話", EventCommand::Talk},
      {"選択分岐", EventCommand::BranchPoint},
      {"固定選択", EventCommand::BranchFixed},
      {"周回分岐", EventCommand::BranchLoop},
      {"周回終了", EventCommand::BranchLoopEnd},
      {"分岐先", EventCommand::BranchTarget},
      {"合流", EventCommand::Junction},
      // The black fades take either kind of bracket, the white ones only the full-width kind.
      {"フェードイン(黒)", EventCommand::FadeInB},
      {"フェードイン（黒）", EventCommand::FadeInB},
      {"フェードイン（白）", EventCommand::FadeInW},
      {"フェードアウト(黒)", EventCommand::FadeOutB},
      {"フェードアウト（黒）", EventCommand::FadeOutB},
      {"フェードアウト（白）", EventCommand::FadeOutW},
      {"点滅フェード", EventCommand::FadeFlash},
      {"背景クロスフェード", EventCommand::FadeBGCross},
      {"背景絵のみ表示", EventCommand::BGOnly},
      {"BGM", EventCommand::BGM},
      {"SE", EventCommand::SE},
      {"待機", EventCommand::Wait}};
  // The match is exact, so a white fade written with half-width brackets comes out as None.
  return Word(word, kWords, EventCommand::None);
}

// Turns one script row into a command by fixed column numbers, so a column added to or removed
// from the sheet shifts the meaning of those after it. Columns 1 to 3, 16, 19, 22, 26 and 28 are
// not read.
AdventureEventData AdventureEventMan::ReadRow(const TableRow& row) {
  // Guards the indexing below, which goes up to cell 35. The exception is caught in LoadByteFile,
  // which then drops the whole event rather than this row alone.
  if (row.size() < kRowCells)
    throw ContentError(row.Where() + ": a script row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(row.size()));
  using Kan = MainSystem::Persona3Kan;
  using Kou = MainSystem::Persona2Kou;
  using Jung = MainSystem::PersonaJung;
  using Type = MainSystem::Persona2Type;
  static constexpr std::pair<std::string_view, Kan> kKan[] = {
      {"感情", Kan::Emotion}, {"感覚", Kan::Sensation}, {"直観", Kan::Intuition}};
  static constexpr std::pair<std::string_view, Kou> kKou[] = {{"外向", Kou::Extrovert},
                                                              {"内向", Kou::Introvert}};
  static constexpr std::pair<std::string_view, Jung> kJung[] = {
      {"外向_感情", Jung::ExtroEmotion},   {"内向_感情", Jung::IntroEmotion},
      {"外向_感覚", Jung::ExtroSensation}, {"内向_感覚", Jung::IntroSensation},
      {"外向_直観", Jung::ExtroIntuition}, {"内向_直観", Jung::IntroIntuition}};
  static constexpr std::pair<std::string_view, Type> kType[] = {{"真相", Type::Truth},
                                                                {"恋愛", Type::Romance}};
  static constexpr std::pair<std::string_view, NPCDirection> kNpc[] = {
      {"通常", NPCDirection::Normal}, {"グレー", NPCDirection::Grayout}};
  static constexpr std::pair<std::string_view, WindowDirection> kWindow[] = {
      {"IN", WindowDirection::In},
      {"OUT", WindowDirection::Out},
      {"切り替え", WindowDirection::Change}};
  static constexpr std::pair<std::string_view, BGDirection> kBG[] = {{"セピア", BGDirection::Sepia},
                                                                     {"通常", BGDirection::Normal}};

  AdventureEventData d;
  d.ID = row[0];
  d.Command = ParseCommand(row[4]);
  d.Name = row[5];
  d.SpeakerName = row[6];
  d.Text = row[7];
  // Just this exact word marks the end; an empty cell or other text leaves the flag false.
  d.IsEnd = row[8] == "終了";
  d.BranchTargetID = row[9];
  d.JunctionID = row[10];
  d.PLFlagID = row[11];
  // For the four personality cells None stands for an empty or unknown word, so such a row carries
  // no personality value.
  d.Accumulate3Kan = Word(row[12], kKan, Kan::None);
  d.Accumulate2Kou = Word(row[13], kKou, Kou::None);
  d.AccumulateJung = Word(row[14], kJung, Jung::None);
  d.Accumulate2Type = Word(row[15], kType, Type::None);
  d.NPCID = row[17];
  // The display settings use Num as the sign that the cell gave no known word, which keeps it
  // apart from Normal, a setting that a script can ask for by name.
  d.NPCDirection = Word(row[18], kNpc, NPCDirection::Num);
  d.WindowID = row[20];
  d.WindowDirection = Word(row[21], kWindow, WindowDirection::Num);
  d.BGID = row[23];
  d.BGDirection = Word(row[24], kBG, BGDirection::Num);
  d.GeneralTime = Utility::ParseFloat(row[25]);
  d.SoundBGMID = Utility::ParseInt(row[27]);
  d.SoundSEID = Utility::ParseInt(row[29]);
  // The voices fill consecutive cells from 30 on, so the array's length must leave cell 35 to
  // SpecialOrder.
  for (size_t i = 0; i < d.SoundVoiceID.size(); ++i) d.SoundVoiceID[i] = row[30 + i];
  d.SpecialOrder = row[35];
  return d;
}

}  // namespace virir
