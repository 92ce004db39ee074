#pragma once
// A game of the first character over the fixture tables: the resident managers as the template
// holds them (story engine, game-wide state, player flags, parameters, visit table, topic store,
// monitor quests and presents), the save store on scripted files in a folder of its own, the real
// dialog layer with one window, and one double for the town: adventure map, items, stills, the
// phone shell and the messenger. The double keeps everything in save records, so that what it was
// given survives a restart exactly as far as the saves carried it. The UI state is the real one,
// read through its class-level fields.
//
// A Player plays that game as the scenes would, through the same calls, and can stop it after any
// save and go on from the files alone.

#include "core/in_game_initializer.h"
#include "core/text_asset.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "platform/desktop_files.h"
#include "platform/scripted_files.h"
#include "platform/scripted_log.h"
#include "progress/i_store_screens.h"
#include "progress/i_story_adventure.h"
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
#include <string>
#include <vector>

namespace virir::test {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

inline fs::path FixtureDir() { return fs::path(VIRIR_PROGRESS_FIXTURES); }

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
/// gift, so that a gift made twice shows) that the adventure record's shop list holds, since no
/// manager of this game reads it; waiting story events in AdventureData, and areas in the Scenario
/// record's visit counters. As the adventure map, it also tells the UI state which events wait
/// where; as the messenger, it takes the incoming topic that the store starts and holds it until
/// the player has read it.
class TownDouble : public Component,
                   public IStoryAdventure,
                   public IStoryItems,
                   public IStoryStills,
                   public IVisitCalls,
                   public IGiftIntimacy,
                   public IPhoneShellReturn,
                   public IRunningEvents,
                   public IMessengerState,
                   public IIncomingTopicPlayer {
 public:
  // What the scenes read that no record holds.
  std::string pending_load;  // the last non-empty event that the adventure scene was given
  int shell_returns = 0;
  std::pair<float, float> gift_values{-1, -1};
  Strings calls_tied;      // visits with a call
  std::string conversing;  // the incoming topic that the messenger plays
  bool choosing = false;   // the messenger shows its topic list

  static Strings Ledger() {
    auto adventure = SaveDataManager::I()->GetSaveData<Save::AdventureData>();
    return adventure ? *adventure->SelectShopList : Strings{};
  }
  static bool Has(const std::string& entry) {
    const Strings l = Ledger();
    return std::find(l.begin(), l.end(), entry) != l.end();
  }
  static void Note(const std::string& entry) {
    auto store = SaveDataManager::I();
    auto adventure = store->GetSaveData<Save::AdventureData>();
    adventure->SelectShopList->push_back(entry);
    store->SetSaveData(adventure);
  }
  static std::vector<std::pair<std::string, AdventureArea>> Waiting() {
    auto adventure = SaveDataManager::I()->GetSaveData<Save::AdventureData>();
    return adventure ? adventure->RunningScenarioEvents->Data()
                     : std::vector<std::pair<std::string, AdventureArea>>{};
  }
  static void SetWaiting(const std::vector<std::pair<std::string, AdventureArea>>& events) {
    auto store = SaveDataManager::I();
    auto adventure = store->GetSaveData<Save::AdventureData>();
    *adventure->RunningScenarioEvents = Save::AdventureData::AreaDictionary(events);
    store->SetSaveData(adventure);
  }
  static std::vector<int32_t> Areas() {
    return *SaveDataManager::I()->GetSaveData<Save::Scenario>()->AreaVisitNumArray;
  }
  void AddScenarioEvent(const std::string& id, AdventureArea area) override {
    auto events = Waiting();
    if (std::none_of(events.begin(), events.end(), [&](const auto& e) { return e.first == id; }))
      events.emplace_back(id, area);
    SetWaiting(events);
  }
  void ResetScenarioEvent() override { SetWaiting({}); }
  void AddAreaVisitNum(AdventureArea area) override { EditArea(area, +1); }
  void ResetAreaVisitNum(AdventureArea area) override { EditArea(area, 0); }
  void SetLoadEventID(const std::string& id) override {
    if (!id.empty()) pending_load = id;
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
  Events RunningScenarioEvents() const override { return Waiting(); }
  Events RunningSubEvents() const override {
    auto adventure = SaveDataManager::I()->GetSaveData<Save::AdventureData>();
    return adventure ? adventure->RunningSubEvents->Data() : Events{};
  }
  // The map's one held-back event belongs to the second character.
  bool IsCantRunningGreenFlash(std::string_view, AdventureArea) const override { return false; }

  bool IsTopicProgress() const override { return !conversing.empty(); }
  bool IsHaveKeyTopic() const override { return TopicMan::Ins()->IsHaveKeyTopic(); }
  bool IsSenario() const override { return false; }
  bool CanSendReply() const override { return false; }
  bool IsEndWait() const override { return false; }
  bool IsChoiceTopic() const override { return choosing; }
  void LoadNewTopic(const std::string& id) override { conversing = id; }

 private:
  // The map's counters: -2 is locked; a visit opens the area and counts.
  static void EditArea(AdventureArea area, int add) {
    if (area == AdventureArea::Num) return;
    auto store = SaveDataManager::I();
    auto scenario = store->GetSaveData<Save::Scenario>();
    int32_t& n = (*scenario->AreaVisitNumArray)[size_t(area)];
    n = add > 0 ? std::max(n, -1) + add : -2;
    store->SetSaveData(scenario);
  }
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
  SaveDataManager* store = nullptr;
  InGameInitializer* init = nullptr;
  TownDouble* town = nullptr;
  Text* dialog_title = nullptr;  // of the dialog layer's one window

  /// `saves`: the save folder; `tables`: the asset folder that holds Data/.
  StoryGame(const fs::path& saves, const fs::path& tables) {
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
    topics = resident->Add<TopicMan>();
    quests = resident->Add<MonitorQuestMan>();
    presents = resident->Add<MonitorPresentMan>();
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
             scenario, main, player, params, visits, topics, quests, presents})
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

/// The fixture tables as a game's asset folder.
inline void CopyFixtureTables(const fs::path& to, const fs::path& from = FixtureDir()) {
  const std::pair<const char*, const char*> kTables[] = {
      {"ScenarioTable1_ev_0.csv", "Data/00Main"},
      {"ScenarioTable1_ev_1.csv", "Data/00Main"},
      {"ParameterTable1_Sheet.csv", "Data/00Main"},
      {"PlayerFlag1_flag.csv", "Data/00Main"},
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
