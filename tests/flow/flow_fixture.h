#pragma once
// The game's residents over a fresh save folder and a fresh asset folder, as the resident creator
// puts them under "Common": the game-wide state, the save store and the in-game initializer. A
// story double stands for the managers further down the folder order and writes every call it
// receives into a log, with the time of day it saw.

#include "core/in_game_initializer.h"
#include "core/text_asset.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "flow/i_adventure_man.h"
#include "flow/i_monitor_present_man.h"
#include "flow/i_monitor_quest_man.h"
#include "flow/i_monitoring_gift_list.h"
#include "flow/i_scenario_man.h"
#include "flow/i_scene_man.h"
#include "flow/i_visit_table_man.h"
#include "flow/main_system.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "save/save_env.h"
#include "save/save_storage_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace virir::test {

using Strings = std::vector<std::string>;

inline std::string ZoneText(TimeZone zone) { return std::to_string(int(zone)); }

/// The story engine, adventure, monitoring, visit table and scene manager in one.
class StoryDouble : public Component,
                    public IScenarioMan,
                    public IAdventureMan,
                    public IMonitorQuestMan,
                    public IMonitorPresentMan,
                    public IMonitoringGiftList,
                    public IVisitTableMan,
                    public ISceneMan {
 public:
  Strings log;
  std::string in_progress;
  bool visit_requested = false;
  bool reached = false;
  std::string asked;

  std::string InProgressID() const override { return in_progress; }
  bool IsMoreProgressID(std::string_view id) const override {
    const_cast<StoryDouble*>(this)->asked = std::string(id);
    return reached;
  }
  void CheckMonitorEvent() override { Note("CheckMonitorEvent"); }
  void CheckRunningTerm(bool isAfterAdv, bool isEndTopic) override {
    Note("CheckRunningTerm " + std::to_string(isAfterAdv) + std::to_string(isEndTopic));
  }
  bool SelectCafeItem() override {
    Note("SelectCafeItem");
    return true;
  }
  void RegenerateGeneralEventTaskOnEPChange() override { Note("Regenerate"); }
  void AdvanceTime() override { Note("AdvanceTime"); }
  bool IsComplete(const std::string&) const override { return false; }
  void CheckRunningTerm() override { Note("Presents"); }
  void ExecuteTimeChange(TimeZone zone) override { Note("Gift " + ZoneText(zone)); }
  bool IsNowRequestVisit() const override { return visit_requested; }
  std::vector<std::string> RequestedVisitTemplates() const override { return {}; }
  void TimeChange(TimeZone zone) override { Note("Scenes " + ZoneText(zone)); }

 private:
  // Each call with the zone that the game-wide state shows at that moment.
  void Note(const std::string& call) {
    log.push_back(call + " @" + ZoneText(MainSystem::Ins()->TimeZoneNow()));
  }
};

struct FlowGame {
  SaveEnv save;
  ComponentRegistry registry;
  std::filesystem::path asset_dir;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<World> world;
  Strings errors;
  Node* common = nullptr;
  MainSystem* main = nullptr;
  SaveDataManager* store = nullptr;
  InGameInitializer* init = nullptr;

  FlowGame() {
    static int serial = 0;
    asset_dir = std::filesystem::path(testing::TempDir()) /
                ("virir_flow_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(asset_dir);
    std::filesystem::create_directories(asset_dir);
    world = std::make_unique<World>(
        registry,
        Clocks{[] { return 0.0; }, [] { return std::chrono::system_clock::time_point{}; }}, 1);
    world->on_error = [this](const std::string& m) { errors.push_back(m); };
    world->AddSystem<SaveStorageSystem>(Phase::Late, *save.files, *save.log);
    assets = std::make_unique<Assets>();
    assets->MountFolder(asset_dir.string());
    RegisterTextAssetLoader(*assets);
    assets->AttachTo(*world);
    common = world->CreateNode("Common");
    main = world->CreateNode("MainSystem", common)->Add<MainSystem>();
    store = world->CreateNode("SaveDataManager", common)->Add<SaveDataManager>();
    init = world->CreateNode("InGameInitializer", common)->Add<InGameInitializer>();
  }
  ~FlowGame() {
    world.reset();
    assets.reset();
    std::filesystem::remove_all(asset_dir);
  }

  void Step() { world->Step(1.0f / 30); }
  StoryDouble* AddStory() { return world->CreateNode("Story")->Add<StoryDouble>(); }

  /// Fresh records of the current character, installed and written, so none is marked.
  void NewGame() {
    store->RefleshAllSaveData(false, true, false);
    for (int frame = 0; frame < 19; ++frame) Step();
    store->SetSaveData(store->GetSaveData<Save::Scenario>());  // sets the pending-save flag
    EXPECT_TRUE(store->SaveAll());
  }
  /// The initializer's pass over every registered manager, to its end.
  void Initialize() {
    init->Initialize();
    for (int frame = 0; frame < 20 && init->Rate() < 1; ++frame) Step();
  }
  void WriteAsset(const std::string& path, std::string_view bytes) {
    const auto file = asset_dir / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
};

}  // namespace virir::test
