#pragma once
// A game of the first character over the fixture tables: the resident managers as the template
// holds them (story engine, game-wide state, parameters, visit table), the save store on scripted
// files in a folder of its own, the real dialog layer with one window, and one double for the
// town: topics, items, stills and the phone shell; the adventure manager is the real one. The
// double keeps everything in save records, so that what it was given survives a restart exactly as
// far as the saves carried it. The UI state is the real one, read through its class-level fields.
//
// A Player plays that game as the scenes would, through the same calls, and can stop it after any
// save and go on from the files alone.

#include "collections/item_man.h"
#include "core/in_game_initializer.h"
#include "core/text_asset.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "flow/main_system.h"
#include "platform/desktop_files.h"
#include "platform/scripted_files.h"
#include "platform/scripted_log.h"
#include "progress/adventure_man.h"
#include "progress/i_story_rewards.h"
#include "progress/i_story_screens.h"
#include "progress/i_topic_store.h"
#include "progress/scenario_man.h"
#include "progress/scenario_param_man.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "save/save_storage_system.h"
#include "save/storage.h"
#include "save/system_records.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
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

/// The town around the story, kept in records: given things in TopicData's list (one entry per
/// gift, so that a gift made twice shows). The waiting story events and the areas are the
/// adventure manager's.
class TownDouble : public Component,
                   public ITopicStore,
                   public IStoryItems,
                   public IStoryStills,
                   public IVisitCalls,
                   public IGiftIntimacy,
                   public IPhoneShellReturn {
 public:
  // What the scenes read that no record holds.
  int shell_returns = 0;
  std::pair<float, float> gift_values{-1, -1};
  Strings calls_tied;  // visits with a call

  static Strings Ledger() {
    auto topics = SaveDataManager::I()->GetSaveData<Save::TopicData>();
    return topics ? *topics->TopicList : Strings{};
  }
  static bool Has(const std::string& entry) {
    const Strings l = Ledger();
    return std::find(l.begin(), l.end(), entry) != l.end();
  }
  static void Note(const std::string& entry) {
    auto store = SaveDataManager::I();
    auto topics = store->GetSaveData<Save::TopicData>();
    topics->TopicList->push_back(entry);
    store->SetSaveData(topics);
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

  TopicState GetTopicState(const std::string& id) const override {
    if (Has("done:" + id)) return TopicState::Complete;
    return Has("topic:" + id) ? TopicState::Get : TopicState::NotGet;
  }
  bool IsCanGetTopic(const std::string& id) const override { return !Has("topic:" + id); }
  void AddStockTopic(const std::string& id) override { Note("topic:" + id); }
  void NoticeUpdateScenarioIntimacy() override {}
  void UpdateAlwaysTopic() override {}
  void UpdateSelectList(bool) override {}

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
    params = resident->Add<ScenarioParamMan>();
    visits = resident->Add<VisitTableMan>();
    if (withItems) items = resident->Add<ItemMan>();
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
    for (IInitializer* manager :
         std::initializer_list<IInitializer*>{scenario, main, params, visits, adventure})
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
  fs::create_directories(to / "Data/00Main");
  fs::create_directories(to / "Data/05Visit");
  fs::create_directories(to / "Data/21Dialog");
  for (const char* name :
       {"ScenarioTable1_ev_0.csv", "ScenarioTable1_ev_1.csv", "ParameterTable1_Sheet.csv"})
    fs::copy_file(from / name, to / "Data/00Main" / name, fs::copy_options::overwrite_existing);
  fs::copy_file(from / "VisitTable1_menkai1.csv", to / "Data/05Visit/VisitTable1_menkai1.csv",
                fs::copy_options::overwrite_existing);
  fs::copy_file(from / "DialogData_List.csv", to / "Data/21Dialog/DialogData_List.csv",
                fs::copy_options::overwrite_existing);
  for (const char* name : {"Item_Item1.csv", "Item_ItemList1.csv"})
    fs::copy_file(from / name, to / "Data/00Main" / name, fs::copy_options::overwrite_existing);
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
