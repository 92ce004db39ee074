#pragma once
// A game over the collections' fixture tables: the save store on scripted files in a folder of its
// own, the game-wide state and the collections' managers on one resident node. A test may drop the
// game after a save and boot it again from the files alone.

#include "collections/item_man.h"
#include "collections/shop_item_man.h"
#include "collections/still_man.h"
#include "collections/telephone_event_man.h"
#include "collections/telephone_table_man.h"
#include "core/text_asset.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "flow/main_system.h"
#include "platform/scripted_files.h"
#include "platform/scripted_log.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "save/save_storage_system.h"
#include "save/system_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace virir::test {

namespace fs = std::filesystem;

inline fs::path FixtureDir() { return fs::path(VIRIR_COLLECTIONS_FIXTURES); }

/// The fixture tables copied to `to`, so that a test may break one of them.
inline void CopyFixtures(const fs::path& to) {
  fs::copy(FixtureDir(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

inline void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

struct CollectionsGame {
  ComponentRegistry registry;
  std::unique_ptr<ScriptedFiles> files;
  ScriptedLog log;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<World> world;
  std::vector<std::string> errors;
  MainSystem* main = nullptr;
  ItemMan* items = nullptr;
  ShopItemMan* shop = nullptr;
  StillMan* stills = nullptr;
  TelephoneTableMan* calls = nullptr;
  TelephoneEventMan* script = nullptr;
  SaveDataManager* store = nullptr;

  CollectionsGame(const fs::path& saves, const fs::path& tables) {
    files = std::make_unique<ScriptedFiles>(saves.string());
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
    Node* resident = world->CreateNode("MainSystem", common);
    main = resident->Add<MainSystem>();
    items = resident->Add<ItemMan>();
    shop = resident->Add<ShopItemMan>();
    stills = resident->Add<StillMan>();
    calls = resident->Add<TelephoneTableMan>();
    script = resident->Add<TelephoneEventMan>();
    store = world->CreateNode("SaveDataManager", common)->Add<SaveDataManager>();
    Step();
  }
  ~CollectionsGame() {
    world.reset();
    assets.reset();
  }

  void Step() { world->Step(1.0f / 30); }
  void Initialize() {
    for (IInitializer* m : std::initializer_list<IInitializer*>{items, stills, calls})
      m->OnTriggerInitialize();
  }
  /// Fresh records, written, and the managers set up from them.
  void NewGame() {
    store->RefleshAllSaveData(false, true, false);
    for (int frame = 0; frame < 19; ++frame) Step();
    store->SaveAll();
    Initialize();
  }
  /// The records as the files hold them, and the managers set up from them.
  void Continue() {
    store->FinishInit();
    Initialize();
  }
  /// Marks every record for the next save, as a save point would, and writes them.
  void Save() { EXPECT_TRUE(store->SaveAll()); }
};

}  // namespace virir::test
