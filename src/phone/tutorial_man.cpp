/*
 * Loads the tutorial rows of the current character from two table sheets, decides when the next
 * row may start, and records its progress. OnTriggerInitialize reads the tables and then the save.
 * From there CheckInprogStartProc starts the row named by InprogressID_ once its terms hold, and
 * CheckTutoEndProc completes it and moves on to the following row of sheet 0. ExecTutorialID_
 * names the row that is running and is empty between rows, while InprogressID_ names the chain's
 * place and outlives the run. Flags and the chain index are saved by position in the sheet, not by
 * row id.
 */
#include "phone/tutorial_man.h"

#include "collections/item_man.h"
#include "core/content_error.h"
#include "core/dictionary_extensions.h"
#include "core/find_service.h"
#include "core/string_extensions.h"
#include "core/table_row.h"
#include "core/text_asset_utility.h"
#include "flow/main_system.h"
#include "phone/tutorial_overlay_flags.h"
#include "progress/monitor_quest_man.h"
#include "progress/scenario_man.h"
#include "progress/story_records.h"
#include "save/chara_records.h"

#include <algorithm>
#include <stdexcept>

namespace virir {

namespace {

using Function = MenuFuncMan::MenuFunction;

// Any other cell, an empty one included, gives Num. Such a row is neither talk nor operation, so
// no pages are loaded for it.
TutorialMan::Type ParseType(std::string_view cell) {
  if (cell == "説明") return TutorialMan::Type::Text;
  if (cell == "操作") return TutorialMan::Type::Operation;
  return TutorialMan::Type::Num;
}

// NotRun is also the answer for an empty or misspelt cell, so a row that names a scenario then
// demands that it has not run.
FlagProgress ParseScenarioProgress(std::string_view cell) {
  if (cell == "完了") return FlagProgress::Completed;
  if (cell == "発生") return FlagProgress::Running;
  return FlagProgress::NotRun;
}

ITopicStore::TopicState ParseTopicState(std::string_view cell) {
  if (cell == "完了") return ITopicStore::TopicState::Complete;
  if (cell == "取得") return ITopicStore::TopicState::Get;
  return ITopicStore::TopicState::Num;
}

// The whole cell must match, full-width brackets included. Anything else gives Num, which
// ReleaseFunction takes as nothing to release.
Function ParseFunction(std::string_view cell) {
  static constexpr std::pair<std::string_view, Function> names[] = {
      {"監視", Function::Monitor},
      {"メッセージ", Function::Message},
      {"散策", Function::Adventure},
      {"時間進行（第一段階）", Function::TimeNoGift},
      {"時間進行（第二段階）", Function::TimeWithGift},
      {"面会申請", Function::Visit},
      {"妄想ミニゲーム", Function::Dream}};
  for (const auto& [name, function] : names)
    if (cell == name) return function;
  return Function::Num;
}

TutorialMan::DudaPosition ParsePosition(std::string_view cell) {
  if (cell == "上") return TutorialMan::DudaPosition::Upper;
  if (cell == "中") return TutorialMan::DudaPosition::Middle;
  if (cell == "下") return TutorialMan::DudaPosition::Lower;
  return TutorialMan::DudaPosition::Num;
}

// Saved counters hold NotRun, Running or Completed; anything above reads as Completed.
FlagProgress ClampProgress(int count) { return FlagProgress(std::clamp(count, 0, 2)); }

// Loading, the end of a row and the end of the tutorial all open menu functions through here.
// Without a menu manager the call does nothing.
void ReleaseFunction(Function function) {
  if (function == Function::Num) return;
  if (MenuFuncMan* menu = MenuFuncMan::Ins())
    menu->ChangeMenuFuncState(function, MenuFuncMan::FuncState::UnLock);
}

}  // namespace

// --- paths and rows ----------------------------------------------------------------------------

std::string TutorialMan::GetTablePath(int charaNo, int sheet) {
  // Files count characters from 1 and sheets from 0: character 0 with sheet 1 gives
  // "Data/06Tutorial/TutorialTable1_tuto1_1_S".
  const std::string c = std::to_string(charaNo + 1);
  return "Data/06Tutorial/TutorialTable" + c + "_tuto" + c + "_" + std::to_string(sheet) + "_S";
}

// The first seven characters of the text id name the page file, and LoadTutoTextData looks up the
// rest inside it. A shorter id is used whole, since substr cuts only what is there.
std::string TutorialMan::GetTextPath(int charaNo, std::string_view textID) {
  return "Data/06Tutorial/TutorialTable" + std::to_string(charaNo + 1) + "_" +
         std::string(textID.substr(0, 7)) + "_S";
}

// Throws ContentError on a short row, so SetTutoTableData checks the length first. Cell 23 is the
// last one read, which means kRowCells must not drop below 24. Cells 1, 14, 18 and 20 are not
// read.
TutorialMan::TutorialTableData TutorialMan::ReadRow(const TableRow& row) {
  if (row.size() < kRowCells)
    throw ContentError(row.Where() + ": a tutorial row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(row.size()));
  TutorialTableData d;
  d.ID = row[0];
  d.Type = ParseType(row[2]);
  d.TextID = row[3];
  for (size_t i = 0; i < kButtonCount; ++i) d.ButtonName[i] = row[4 + i];
  // The text in this cell does not matter: anything but an empty cell sets the flag.
  d.IsUnlockTerm = !row[9].empty();
  d.UnlockTerm = row[10];
  d.TermDispScene = row[11];
  d.TermTutorialID = row[12];
  d.TermScenarioID = row[13];
  d.TermScenarioProg = ParseScenarioProgress(row[15]);
  d.TermMonitorQuestID = row[16];
  d.TermGetItemID = row[17];
  d.TermTopicID = row[19];
  d.TermTopicState = ParseTopicState(row[21]);
  d.TermUnique = row[22];
  d.ReleaseFunction = ParseFunction(row[23]);
  return d;
}

// Only the last three characters count: "tuto1_0012" is read from "012", and "tuto1_1000", the id
// that CheckGalleryTutorial uses, from "000".
int TutorialMan::StepNumber(std::string_view id) {
  try {
    return StringExtensions::ToInt(StringExtensions::SubStringLast(id, 3));
  } catch (const std::out_of_range&) {
    return -1;  // fewer than three characters, as an empty id has
  }
}

std::string TutorialMan::StepID(int charaNo, int step) {
  std::string digits = std::to_string(step);
  // Pads to four digits: step 12 of character 0 becomes "tuto1_0012". The size test keeps the
  // unsigned subtraction from wrapping when a number has more than four digits.
  digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
  return "tuto" + std::to_string(charaNo + 1) + "_" + digits;
}

// --- life --------------------------------------------------------------------------------------

void TutorialMan::OnCreate() {
  // A second manager removes its own node and skips Init, leaving the recorded one in charge.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  Init();
}

void TutorialMan::OnStart() {
  if (Ins() == this) InitSingleton<TutorialMan>::OnStart();
}

void TutorialMan::OnDestroy() {
  // A duplicate must leave here early, or its removal would take the save gate away from the
  // manager that is in use.
  if (Ins() != this) return;
  if (SaveDataManager* store = SaveDataManager::I()) store->SetTutorialGate(nullptr);
  InitSingleton<TutorialMan>::OnDestroy();
}

void TutorialMan::ReportError(const std::string& message) const {
  GetNode().GetWorld().LogError("tutorial: " + message);
}

void TutorialMan::OnTriggerInitialize() {
  // Saving waits while an operation row runs: the store asks this manager. The store is made
  // after the resident managers, so it is told here rather than at creation.
  if (SaveDataManager* store = SaveDataManager::I()) store->SetTutorialGate(this);
  // The order matters: Init sets CharaNo_, which the table paths need, and LoadForSaveData needs
  // the rows and flags that SetTutoTableData fills in.
  Init();
  SetTutoTableData();
  LoadForSaveData();
}

void TutorialMan::Init() {
  for (int sheet = 0; sheet < 2; ++sheet) {
    TableDataList_[sheet].clear();
    TableDataListIdx_[sheet].clear();
    TutorialFlags_[sheet].clear();
  }
  InprogressID_.clear();
  ExecTutorialID_.clear();
  TextDataList_.clear();
  // The manager may outlive a game: the next one starts with its tutorial ahead of it.
  IsTutorialEnd = false;
  CharaNo_ = story::CharaNo();
}

void TutorialMan::SetTutoTableData() {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::Tutorial>() : nullptr;
  for (int sheet = 0; sheet < 2; ++sheet) {
    const std::string path = GetTablePath(CharaNo_, sheet);
    const auto lines = TextAssetUtility::ReadRows(path);
    if (!lines) {
      ReportError(path + ": no such table");
      // The sheet stays empty, and the other one is still loaded.
      continue;
    }
    for (const TableRow& line : *lines) {
      if (line.size() == 1 && line.Cells()[0].empty()) continue;  // a blank line
      // ReadRow would throw here and end the whole load. Checking first costs only the one bad
      // row.
      if (line.size() < kRowCells) {
        ReportError(line.Where() + ": a tutorial row needs " + std::to_string(kRowCells) +
                    " cells, this one has " + std::to_string(line.size()));
        continue;
      }
      TutorialTableData row = ReadRow(line);
      if (TableDataListIdx_[sheet].contains(row.ID)) {
        ReportError(line.Where() + ": the row \"" + row.ID + "\" is listed twice");
        continue;
      }
      // The size before the push is the row's position, shared by the list, the index and the
      // saved counter. A skipped row takes no position, so adding, removing or reordering rows in
      // a table shifts which saved flag belongs to which row. The row is moved into the list last
      // because its ID is still needed above that.
      const int index = int(TableDataList_[sheet].size());
      TableDataListIdx_[sheet].Add(row.ID, index);
      const int saved = record && size_t(sheet) < record->TutorialFlags->size()
                            ? (*record->TutorialFlags)[sheet].GetCount(index)
                            : 0;
      TutorialFlags_[sheet].Add(row.ID, ClampProgress(saved));
      TableDataList_[sheet].push_back(std::move(row));
    }
  }
  // A row that waits for a row of neither sheet would hold the chain for ever.
  for (int sheet = 0; sheet < 2; ++sheet)
    for (const TutorialTableData& row : TableDataList_[sheet])
      if (!row.TermTutorialID.empty() && !TableDataListIdx_[0].contains(row.TermTutorialID) &&
          !TableDataListIdx_[1].contains(row.TermTutorialID))
        ReportError(GetTablePath(CharaNo_, sheet) + ": the row \"" + row.ID +
                    "\" waits for the unknown row \"" + row.TermTutorialID + "\"");
}

// Restores the chain from the saved index. With index 3 the fourth row is the next to run, and the
// functions of rows 0, 1 and 2 are released again. Needs the tables and flags to be loaded.
void TutorialMan::LoadForSaveData() {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::Tutorial>() : nullptr;
  const std::vector<TutorialTableData>& chain = TableDataList_[0];
  int k = record ? record->TutorialIndex : 0;
  if (!chain.empty() && (k < 0 || k >= int(chain.size()))) {
    ReportError("the saved step " + std::to_string(k) + " lies outside " +
                GetTablePath(CharaNo_, 0) + ", which has " + std::to_string(chain.size()) +
                " rows");
    // With 12 rows a saved 40 becomes 11, the last row. An empty chain is not clamped, as it has
    // no valid index; the bounds in the loop below cover that case.
    k = std::clamp(k, 0, int(chain.size()) - 1);
  }
  InprogressID_ = chain.empty() ? std::string() : chain[size_t(k)].ID;
  if (MenuFuncMan* menu = MenuFuncMan::Ins()) menu->InitMenuFuncState();
  for (int i = 0; i < k && i < int(chain.size()); ++i)
    ReleaseFunction(chain[size_t(i)].ReleaseFunction);
  // A game saved after the last step ended: that step's function is released, and the tutorial
  // is over before any screen asks.
  if (!InprogressID_.empty() && GetFlagProgress(InprogressID_) == FlagProgress::Completed &&
      StepNumber(InprogressID_) == kLastStep) {
    // The loop above stops short of row k. When the last step is also the last row,
    // CheckTutoEndProc leaves the index on it, so its function would otherwise stay unreleased
    // after loading.
    ReleaseFunction(chain[size_t(k)].ReleaseFunction);
    IsTutorialEnd = true;
  }
}

// --- rows and flags ----------------------------------------------------------------------------

TutorialMan::TutorialTableData TutorialMan::GetTableData(std::string_view id) const {
  const std::string key(id);
  for (int sheet = 0; sheet < 2; ++sheet)
    if (const int* i = TableDataListIdx_[sheet].Find(key)) return TableDataList_[sheet][size_t(*i)];
  return {};
}

// An unknown id reads as NotRun, so a row that waits for one is never offered.
FlagProgress TutorialMan::GetFlagProgress(std::string_view id) const {
  const std::string key(id);
  for (int sheet = 0; sheet < 2; ++sheet)
    if (const FlagProgress* p = TutorialFlags_[sheet].Find(key)) return *p;
  return FlagProgress::NotRun;
}

// Sets the flag in memory and in the save together, in both sheets if both list the id. An unknown
// id changes nothing.
void TutorialMan::ChangeFlagState(std::string_view id, FlagProgress progress) {
  const std::string key(id);
  for (int sheet = 0; sheet < 2; ++sheet) {
    FlagProgress* p = TutorialFlags_[sheet].Find(key);
    if (!p) continue;
    *p = progress;
    SaveTutorialFlag(sheet, key, progress);
  }
}

void TutorialMan::SaveTutorialFlag(int sheet, std::string_view id, FlagProgress progress) {
  // The counter's place must be the same number that SetTutoTableData reads back for this row.
  const int index = DictionaryExtensions::KeyToIndex(TutorialFlags_[sheet], std::string(id));
  if (index < 0) return;
  story::EditRecord<Save::Tutorial>([&](Save::Tutorial& r) {
    if (r.TutorialFlags->size() < 2) r.TutorialFlags->resize(2);
    (*r.TutorialFlags)[size_t(sheet)].SetCount(index, std::clamp(int(progress), 0, 2));
  });
}

// All filled terms must hold together; an empty cell asks for nothing. Where the scene, scenario,
// quest or item manager is absent, a term that needs it counts as not met. UnlockTerm plays no
// part in starting a row.
bool TutorialMan::IsMeetOccurs(const TutorialTableData& row) const {
  if (!row.TermDispScene.empty()) {
    const MainSystem* main = MainSystem::Ins();
    if (!main || main->SceneHistory().empty() || main->SceneHistory().front() != row.TermDispScene)
      return false;
  }
  if (!row.TermTutorialID.empty() && GetFlagProgress(row.TermTutorialID) != FlagProgress::Completed)
    return false;
  if (!row.TermScenarioID.empty()) {
    const ScenarioMan* scenario = ScenarioMan::Ins();
    if (!scenario) return false;
    try {
      // The state must be equal, not merely reached: a row that asks for Running is no longer
      // offered once the scenario is Completed.
      if (scenario->GetFlagState(row.TermScenarioID) != row.TermScenarioProg) return false;
    } catch (const ContentError& e) {
      // A lookup that throws ContentError holds the row back and is reported, instead of stopping
      // the caller.
      ReportError(row.ID + ": " + e.what());
      return false;
    }
  }
  if (!row.TermMonitorQuestID.empty()) {
    const MonitorQuestMan* quests = MonitorQuestMan::Ins();
    if (!quests || !quests->IsComplete(row.TermMonitorQuestID)) return false;
  }
  if (!row.TermGetItemID.empty()) {
    const ItemMan* items = ItemMan::Ins();
    if (!items || items->IsHaveCountZero(row.TermGetItemID)) return false;
  }
  if (!row.TermTopicID.empty()) {
    const ITopicStore* topics = FindService<ITopicStore>();
    const TopicState state = topics ? topics->GetTopicState(row.TermTopicID) : TopicState::Num;
    if (state != row.TermTopicState) return false;
  }
  // A row with any text here is never offered.
  return row.TermUnique.empty();
}

// --- the chain ---------------------------------------------------------------------------------

bool TutorialMan::CheckInprogStartProc() {
  if (IsTutorialEnd || InprogressID_.empty()) return false;
  if (GetFlagProgress(InprogressID_) == FlagProgress::Completed) {
    // Only the last step ends the tutorial; the record and the functions are not touched here.
    if (StepNumber(InprogressID_) == kLastStep) IsTutorialEnd = true;
    return false;
  }
  const TutorialTableData row = GetTableData(InprogressID_);
  if (!IsMeetOccurs(row)) return false;
  // A row saved as Running (the game was left while it ran) starts again the same way.
  ExecTutorialID_ = InprogressID_;
  ChangeFlagState(ExecTutorialID_, FlagProgress::Running);
  // Cleared for operation rows too, so that no pages of an earlier talk remain.
  TextDataList_.clear();
  if (row.Type == Type::Text) LoadTutoTextData(row.TextID);
  return true;
}

// Starts the row with step 1000 apart from the chain, so IsTutorialEnd does not hold it back.
bool TutorialMan::CheckGalleryTutorial() {
  const std::string id = StepID(CharaNo_, 1000);
  if (GetFlagProgress(id) == FlagProgress::Completed) return false;
  const TutorialTableData row = GetTableData(id);
  if (row.ID.empty() || !IsMeetOccurs(row)) return false;
  ExecTutorialID_ = id;
  // Offered once, even to a player who leaves before its end.
  ChangeFlagState(id, FlagProgress::Completed);
  TextDataList_.clear();
  if (row.Type == Type::Text) LoadTutoTextData(row.TextID);
  return true;
}

void TutorialMan::LoadTutoTextData(std::string_view textID) {
  const std::string path = GetTextPath(CharaNo_, textID);
  // The guard is needed because substr(7) throws on an id shorter than seven characters. An id
  // "abcdefg12" gives the file part "abcdefg" and the key "12".
  const std::string key = textID.size() > 7 ? std::string(textID.substr(7)) : std::string();
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) {
    ReportError(path + ": no such page file");
    return;
  }
  bool reading = false;
  for (const TableRow& line : *lines) {
    const std::vector<std::string>& c = line.Cells();
    // A talk is a block of lines: the first carries the key, the following ones have an empty
    // first cell, and the next filled one ends it. With first cells "01", "", "", "02", the key
    // "01" yields three pages.
    if (!reading && c[0] != key) continue;
    if (reading && !c[0].empty()) break;
    reading = true;
    if (c.size() < kPageCells)
      ReportError(line.Where() + ": a page needs " + std::to_string(kPageCells) +
                  " cells, this one has " + std::to_string(c.size()));
    // A short line is reported but still becomes a page, with its absent cells read as empty.
    auto cell = [&](size_t i) { return i < c.size() ? c[i] : std::string(); };
    TextDataList_.push_back({c[0], ParsePosition(cell(2)), cell(3), cell(4) == "終了"});
  }
  if (!reading) ReportError(path + ": no page \"" + key + "\"");
}

// Works on ExecTutorialID_, so the id is cleared last. The row's function is released before the
// flag and the index are saved.
void TutorialMan::CheckTutoEndProc() {
  const TutorialTableData row = GetTableData(ExecTutorialID_);
  ReleaseFunction(row.ReleaseFunction);
  ChangeFlagState(ExecTutorialID_, FlagProgress::Completed);
  // Only the chain's own row moves the chain. A gallery row that differs from InprogressID_ ends
  // without touching the saved index.
  if (!ExecTutorialID_.empty() && ExecTutorialID_ == InprogressID_) {
    if (const int* index = TableDataListIdx_[0].Find(InprogressID_)) {
      // At the end the index stays put: with 12 rows, 11 + 1 is clamped back to 11. InprogressID_
      // then still names a completed row, which is how CheckInprogStartProc notices the end after
      // the last step.
      const int next = std::clamp(*index + 1, 0, int(TableDataList_[0].size()) - 1);
      InprogressID_ = TableDataList_[0][size_t(next)].ID;
      story::EditRecord<Save::Tutorial>([&](Save::Tutorial& r) { r.TutorialIndex = next; });
    }
  }
  TextDataList_.clear();
  ExecTutorialID_.clear();
}

// False for talk rows and whenever no row is running.
bool TutorialMan::IsExecTutorialOperationType() const {
  if (ExecTutorialID_.empty()) return false;
  for (int sheet = 0; sheet < 2; ++sheet)
    if (const int* i = TableDataListIdx_[sheet].Find(ExecTutorialID_))
      return TableDataList_[sheet][size_t(*i)].Type == Type::Operation;
  return false;
}

// Can be called again: the record is written only if it does not yet say the tutorial ended, while
// the functions are released every time. The loop relies on Monitor to Dream being consecutive
// enum values, so a function placed between them is opened as well. Flags and the chain index keep
// their values.
void TutorialMan::FinishedTutorial() {
  IsTutorialEnd = true;
  SaveDataManager* store = SaveDataManager::I();
  if (auto record = store ? store->GetSaveData<Save::Tutorial>() : nullptr;
      record && !record->IsTutorialEnd) {
    record->IsTutorialEnd = true;
    store->SetSaveData(record);
  }
  // Also when the end was noticed before (a completed last step): a continued game must find
  // every function open.
  for (int f = int(Function::Monitor); f <= int(Function::Dream); ++f) ReleaseFunction(Function(f));
}

// Reads the flag shared with the overlay, not ExecTutorialID_; starting a row in this manager does
// not set it.
bool TutorialMan::IsTutorialActive() const { return TutorialOverlayFlags::Get().isActive; }

}  // namespace virir
