#pragma once
// A game of the first character over the fixture tables: the resident managers as the template
// holds them (story engine, game-wide state, player flags, parameters, visit table, topic store,
// monitor quests, presents and the adventure manager), the save store on scripted files in a
// folder of its own, the real dialog layer with one window, and one double for the town: items,
// stills, the phone shell and the messenger. The double keeps everything in save records, so that
// what it was given survives a restart exactly as far as the saves carried it. The UI state is the
// real one, read through its class-level fields.
//
// A Player plays that game as the scenes would, through the same calls, and can stop it after any
// save and go on from the files alone.

#include "collections/item_man.h"
#include "core/in_game_initializer.h"
#include "core/text_asset.h"
#include "core/text_asset_utility.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "platform/desktop_files.h"
#include "platform/scripted_files.h"
#include "platform/scripted_log.h"
#include "progress/adventure_man.h"
#include "progress/i_store_screens.h"
#include "progress/i_story_rewards.h"
#include "progress/i_story_screens.h"
#include "progress/monitor_present_man.h"
#include "progress/monitor_quest_man.h"
#include "progress/scenario_man.h"
#include "progress/scenario_param_man.h"
#include "progress/topic_man.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "save/save_storage_system.h"
#include "save/storage.h"
#include "save/system_records.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/i_messenger_state.h"
#include "ui/i_running_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace virir::test {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

inline fs::path FixtureDir() { return fs::path(VIRIR_PROGRESS_FIXTURES); }

/// The rows of a table, blank lines left out; none when there is no such table.
inline std::optional<std::vector<TableRow>> Rows(const std::string& path) {
  auto lines = TextAssetUtility::ReadRows(path);
  if (lines)
    std::erase_if(*lines, [](const TableRow& r) { return r.size() == 1 && r.Cells()[0].empty(); });
  return lines;
}

/// A fresh folder that is removed with the object.
class TempDir {
 public:
  explicit TempDir(const std::string& tag) {
    static int serial = 0;
    path_ = fs::path(testing::TempDir()) /
            ("virir_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

/// The platform's files with a call just before each full save begins (a full save starts by
/// making the storage folder), so that a test can keep the files as they stood after the save
/// before it.
class SaveWatch final : public Files {
 public:
  explicit SaveWatch(Files& inner) : inner_(inner) {}
  std::function<void()> before_save;

  std::string Root() const override { return inner_.Root(); }
  FileResult<std::string> Read(std::string_view path) override { return inner_.Read(path); }
  FileError WriteFile(std::string_view path, std::string_view data) override {
    return inner_.WriteFile(path, data);
  }
  FileError Sync(std::string_view path) override { return inner_.Sync(path); }
  FileError Rename(std::string_view from, std::string_view to) override {
    return inner_.Rename(from, to);
  }
  FileError Remove(std::string_view path) override { return inner_.Remove(path); }
  FileResult<std::vector<std::string>> List(std::string_view dir) override {
    return inner_.List(dir);
  }
  FileError MakeDir(std::string_view path) override {
    if (before_save && path == Storage::GetStoragePath("")) before_save();
    return inner_.MakeDir(path);
  }
  FileResult<bool> Exists(std::string_view path) override { return inner_.Exists(path); }
  FileResult<uint64_t> Size(std::string_view path) override { return inner_.Size(path); }
  FileResult<std::chrono::system_clock::time_point> ModifiedTime(std::string_view path) override {
    return inner_.ModifiedTime(path);
  }

 private:
  Files& inner_;
};

/// The town around the story, kept in records: given items and stills in a ledger (one entry per
/// gift, so that a gift made twice shows), which the messenger's timeline record holds as the
/// titles of its past logs, since this double is the messenger. The waiting story events and the
/// areas are the adventure manager's. As the messenger, it takes the incoming topic that the store
/// starts and holds it until the player has read it.
class TownDouble : public Component,
                   public IStoryItems,
                   public IStoryStills,
                   public IVisitCalls,
                   public IGiftIntimacy,
                   public IPhoneShellReturn,
                   public IMessengerState,
                   public IIncomingTopicPlayer {
 public:
  // What the scenes read that no record holds.
  int shell_returns = 0;
  std::pair<float, float> gift_values{-1, -1};
  Strings calls_tied;      // visits with a call
  std::string conversing;  // the incoming topic that the messenger plays
  bool choosing = false;   // the messenger shows its topic list

  static Strings Ledger() {
    Strings entries;
    if (auto log = SaveDataManager::I()->GetSaveData<Save::TimeLineLog>())
      for (const auto& past : *log->PastLogDataList) entries.push_back(past.Title);
    return entries;
  }
  static bool Has(const std::string& entry) {
    const Strings l = Ledger();
    return std::find(l.begin(), l.end(), entry) != l.end();
  }
  static void Note(const std::string& entry) {
    auto store = SaveDataManager::I();
    auto log = store->GetSaveData<Save::TimeLineLog>();
    log->PastLogDataList->emplace_back().Title = entry;
    store->SetSaveData(log);
  }
  static IRunningEvents::Events Waiting() { return AdventureMan::Ins()->RunningScenarioEvents(); }
  static void SetWaiting(const IRunningEvents::Events& events) {
    AdventureMan::Ins()->ResetScenarioEvent();
    for (const auto& [id, area] : events) AdventureMan::Ins()->AddScenarioEvent(id, area);
  }
  /// The visit counters as stored.
  static std::vector<int32_t> Areas() {
    return *SaveDataManager::I()->GetSaveData<Save::Scenario>()->AreaVisitNumArray;
  }

  void GetItem(const std::string& id, int num) override {
    for (int i = 0; i < num; ++i) Note("item:" + id);
  }
  bool IsHad(const std::string& id) const override { return Has("item:" + id); }
  void GetStill(const std::string& id) override {
    if (!Has("still:" + id)) Note("still:" + id);
  }
  bool CheckSetVisit(const std::string& visit, std::string& call) const override {
    const bool tied = std::find(calls_tied.begin(), calls_tied.end(), visit) != calls_tied.end();
    call = tied ? "tel_" + visit : "";
    return tied;
  }
  void SetAddValueIntimacy(float unique, float generic) override {
    gift_values = {unique, generic};
  }
  void RequestMainMenuState() override { ++shell_returns; }

  bool IsTopicProgress() const override { return !conversing.empty(); }
  bool IsHaveKeyTopic() const override { return TopicMan::Ins()->IsHaveKeyTopic(); }
  bool IsSenario() const override { return false; }
  bool CanSendReply() const override { return false; }
  bool IsEndWait() const override { return false; }
  bool IsChoiceTopic() const override { return choosing; }
  void LoadNewTopic(const std::string& id) override { conversing = id; }
};

/// One run of the game over a save folder: booted new or continued, dropped by the destructor as a
/// kill would drop it.
struct StoryGame {
  ComponentRegistry registry;
  std::unique_ptr<ScriptedFiles> disk;
  std::unique_ptr<SaveWatch> files;
  ScriptedLog log;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<World> world;
  Strings errors;
  ScenarioMan* scenario = nullptr;
  MainSystem* main = nullptr;
  ScenarioParamMan* params = nullptr;
  VisitTableMan* visits = nullptr;
  PlayerMan* player = nullptr;
  TopicMan* topics = nullptr;
  MonitorQuestMan* quests = nullptr;
  MonitorPresentMan* presents = nullptr;
  AdventureMan* adventure = nullptr;
  SaveDataManager* store = nullptr;
  InGameInitializer* init = nullptr;
  TownDouble* town = nullptr;
  Text* dialog_title = nullptr;  // of the dialog layer's one window

  ItemMan* items = nullptr;  // only in a game with the real item list

  /// `saves`: the save folder; `tables`: the asset folder that holds Data/. `withItems`: the real
  /// item list stands in for the double's, as the adventure manager's shop and terms need it.
  StoryGame(const fs::path& saves, const fs::path& tables, bool withItems = false) {
    disk = std::make_unique<ScriptedFiles>(saves.string());
    files = std::make_unique<SaveWatch>(*disk);
    world = std::make_unique<World>(
        registry,
        Clocks{[] { return 0.0; }, [] { return std::chrono::system_clock::time_point{}; }}, 1);
    world->on_error = [this](const std::string& m) { errors.push_back(m); };
    world->AddSystem<SaveStorageSystem>(Phase::Late, *files, log);
    assets = std::make_unique<Assets>();
    assets->MountFolder(tables.string());
    RegisterTextAssetLoader(*assets);
    assets->AttachTo(*world);
    Node* common = world->CreateNode("Common");
    // The order of the resident template: the story engine before the game-wide state.
    Node* resident = world->CreateNode("MainSystem", common);
    scenario = resident->Add<ScenarioMan>();
    main = resident->Add<MainSystem>();
    player = resident->Add<PlayerMan>();
    params = resident->Add<ScenarioParamMan>();
    visits = resident->Add<VisitTableMan>();
    if (withItems) items = resident->Add<ItemMan>();
    topics = resident->Add<TopicMan>();
    quests = resident->Add<MonitorQuestMan>();
    presents = resident->Add<MonitorPresentMan>();
    adventure = resident->Add<AdventureMan>();
    store = world->CreateNode("SaveDataManager", common)->Add<SaveDataManager>();
    init = world->CreateNode("InGameInitializer", common)->Add<InGameInitializer>();
    town = world->CreateNode("Town")->Add<TownDouble>();
    AddDialogLayer(common);
  }
  ~StoryGame() {
    world.reset();
    assets.reset();
  }

  void Step() { world->Step(1.0f / 30); }
  void Initialize() {
    Step();  // the managers register with the initializer
    init->Initialize();
    for (int frame = 0; frame < 20 && init->Rate() < 1; ++frame) Step();
  }
  /// Fresh records, written, and the managers set up from them.
  void NewGame() {
    store->RefleshAllSaveData(false, true, false);
    for (int frame = 0; frame < 19; ++frame) Step();
    store->SetSaveData(store->GetSaveData<Save::Scenario>());
    store->SaveAll();
    Initialize();
  }
  /// The saved records of the current character, and the managers set up from them.
  void Continue() {
    store->FinishInit();
    Initialize();
  }
  /// A new game moved to a row in progress, its range end and a time of day, as a continue would
  /// find them.
  void At(const std::string& row, const std::string& range, TimeZone zone) {
    auto record = store->GetSaveData<Save::Scenario>();
    record->ScenarioID = row;
    record->InProgressRange = range;
    record->TimeZone = zone;
    store->SetSaveData(record);
    for (IInitializer* manager : std::initializer_list<IInitializer*>{
             scenario, main, player, params, visits, topics, quests, presents, adventure})
      manager->OnTriggerInitialize();
  }
  /// The title of the newest open dialog; empty when none is open.
  std::string OpenDialogTitle() const {
    return DialogSystem::GetLatestDialogController() ? dialog_title->GetText() : std::string();
  }
  bool HasSavedGame() {
    auto s = store->ScenarioData();
    return s && s->IsSave();
  }

 private:
  // The layer as its template builds it, with a window of the text-and-OK layout that shows only
  // its title: the window's layout is a field of content, so it is set through the field list.
  void AddDialogLayer(Node* common) {
    registry.Add<DialogController>("DialogController");
    Node* layer = world->CreateNode("Dialog", common);
    auto* window = world->CreateNode("Dialog_1-1", layer)->Add<DialogController>();
    *static_cast<DialogType*>(window->Type().FindField("_curretType")->address(*window)) =
        DialogTypes::FromCode("1-1");
    Node* title = world->CreateNode("Title", world->CreateNode("Window", &window->GetNode()));
    dialog_title = world->CreateNode("Text00", title)->Add<Text>();
    window->GetNode().SetActive(false);
    layer->Add<DialogSystem>();
  }
};

/// A scenario row of 37 cells from the cells that matter, by column.
inline std::string ScenarioRow(std::initializer_list<std::pair<int, std::string>> cells) {
  Strings c(ScenarioTable::kRowCells);
  for (const auto& [column, text] : cells) c[size_t(column)] = text;
  std::string line;
  for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
  return line + "\n";
}

inline void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

/// One line after another, each ended.
inline std::string Joined(const Strings& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

/// Replaces the first `from` in the file by `to`; false when the file holds no `from`.
inline bool ReplaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  std::ofstream(file, std::ios::binary) << text;
  return true;
}

/// The fixture tables as a game's asset folder.
inline void CopyFixtureTables(const fs::path& to, const fs::path& from = FixtureDir()) {
  const std::pair<const char*, const char*> kTables[] = {
      {"ScenarioTable1_ev_0.csv", "Data/00Main"},
      {"ScenarioTable1_ev_1.csv", "Data/00Main"},
      {"ParameterTable1_Sheet.csv", "Data/00Main"},
      {"PlayerFlag1_flag.csv", "Data/00Main"},
      {"Item_Item1.csv", "Data/00Main"},
      {"Item_ItemList1.csv", "Data/00Main"},
      {"VisitTable1_menkai1.csv", "Data/05Visit"},
      {"DialogData_List.csv", "Data/21Dialog"},
      {"TopicTable1_wo1.csv", "Data/03Message"},
      {"TopicTable1_wu1.csv", "Data/03Message"},
      {"TopicTable1_wh1.csv", "Data/03Message"},
      {"TopicTable1_wj1.csv", "Data/03Message"},
      {"TopicTable1_wk1.csv", "Data/03Message"},
      {"IncomeTable1_bo1.csv", "Data/03Message"},
      {"MonitoringQuestData1_kansi_quest_1.csv", "Data/04Monitoring"},
      {"MonitoringPresentEventList1_List1.csv", "Data/04Monitoring"}};
  for (const auto& [name, folder] : kTables) {
    fs::create_directories(to / folder);
    fs::copy_file(from / name, to / folder / name, fs::copy_options::overwrite_existing);
  }
  fs::copy(from / "adventure", to / "Data/02Adventure",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// A test over its own copy of the fixture tables (which it may change before it boots) and a
/// save folder, with one game at a time.
struct StoryTest : testing::Test {
  TempDir tables{"story_tables"}, saves{"story_saves"};
  std::unique_ptr<StoryGame> game;

  void SetUp() override { CopyFixtureTables(tables.path()); }
  /// A new game over the tables and the save folder.
  void Boot() {
    game.reset();  // one world at a time
    game = std::make_unique<StoryGame>(saves.path(), tables.path());
    game->NewGame();
  }
};

}  // namespace virir::test
