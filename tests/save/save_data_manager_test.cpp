/*
 * Runs the save components inside a real World: the manager that owns the game's save store, and
 * the checker that repairs files when it is added. Game builds the world over a SaveEnv's files
 * and log, a component is added to a node, and Step advances frames where the behaviour depends on
 * them. SaveDataManager::I() finds the current instance through shared state, so the tests also
 * check what it answers before and after one exists.
 */
#include "save/save_data_manager.h"

#include "engine/scene/registry.h"
#include "save/chara_records.h"
#include "save/save_data_validity_checker.h"
#include "save/save_storage_system.h"
#include "save/system_records.h"
#include "save_env.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

// The registry is declared before the world, so it is built first and destroyed last. Both clocks
// stand still; time advances only by what is passed to Step.
struct Game {
  explicit Game(SaveEnv& env) {
    world = std::make_unique<World>(
        registry,
        Clocks{[] { return 0.0; }, [] { return std::chrono::system_clock::time_point{}; }}, 1);
    world->AddSystem<SaveStorageSystem>(Phase::Late, *env.files, *env.log);
  }
  ComponentRegistry registry;
  std::unique_ptr<World> world;
};

TEST(SaveDataManager, LoadsTheSystemRecordsAndIsFoundOnce) {
  SaveEnv env;
  DesktopFiles fixtures(VIRIR_SAVE_FIXTURES);
  env.Write("storage/System_Option.dat", fixtures.Read("System_Option.dat").value);
  Game game(env);
  EXPECT_EQ(SaveDataManager::I(), nullptr);
  auto* first = game.world->CreateNode("SaveDataManager")->Add<SaveDataManager>();
  ASSERT_EQ(SaveDataManager::I(), first);
  EXPECT_EQ(first->GetSaveData<Save::Option>()->Config->VolumeSE, 5);
  // A second copy removes its own component and leaves its node.
  Node* second = game.world->CreateNode("Second");
  second->Add<SaveDataManager>();
  // The duplicate is looked for only after a frame has run.
  game.world->Step(1.0f / 30);
  std::vector<SaveDataManager*> all;
  game.world->FindAll(all, true);
  EXPECT_EQ(all, std::vector<SaveDataManager*>{first});
  EXPECT_EQ(game.world->FindPath("Second"), second);
  EXPECT_TRUE(SaveDataManager::HasInstance());

  // Once the store is gone, the accessor answers null rather than a dangling store.
  game.world->Destroy(&first->GetNode());
  game.world->Step(1.0f / 30);
  EXPECT_FALSE(SaveDataManager::HasInstance());
  EXPECT_EQ(SaveDataManager::I(), nullptr);
}

TEST(SaveDataManager, ARecordRecoversThroughTheStoreWithoutSettingThePendingSave) {
  SaveEnv env;
  env.Write("storage/System_Option.dat", "FP01garbled");
  Game game(env);
  auto* store = game.world->CreateNode("SaveDataManager")->Add<SaveDataManager>();
  auto option = store->GetSaveData<Save::Option>();
  EXPECT_FALSE(option->IsUpdate);
  // The option held here is a copy, yet Recover acts on the store: the next line fetches a new
  // copy to see the mark. With false the record is only marked; with true the file is written
  // within the call.
  option->Recover(false);
  EXPECT_TRUE(store->GetSaveData<Save::Option>()->IsUpdate);
  EXPECT_FALSE(store->IsPendingSave());
  EXPECT_EQ(env.Read("storage/System_Option.dat"), "FP01garbled") << "written at the next save";
  option->Recover(true);
  EXPECT_NE(env.Read("storage/System_Option.dat"), "FP01garbled") << "written at once";
}

TEST(SaveDataManager, InstallsANewGameOnTheNineteenthFrame) {
  SaveEnv env;
  Game game(env);
  auto* store = game.world->CreateNode("SaveDataManager")->Add<SaveDataManager>();
  store->RefleshAllSaveData(false, true, false);
  EXPECT_EQ(store->InitRate(), 0);
  for (int frame = 1; frame < 19; ++frame) {
    game.world->Step(1.0f / 30);
    EXPECT_FLOAT_EQ(store->InitRate(), frame / 19.0f);
    // Until the last frame there is no scenario at all, as no game was loaded before this one.
    EXPECT_FALSE(store->GetSaveData<Save::Scenario>());
  }
  game.world->Step(1.0f / 30);
  EXPECT_EQ(store->InitRate(), 1);
  EXPECT_TRUE(store->GetSaveData<Save::Scenario>());
}

TEST(SaveDataValidityChecker, RepairsAnInterruptedUnpackWhenCreated) {
  SaveEnv env;
  // The work folder holds the old file and the real place a half-written one, as if an unpack had
  // stopped midway. Adding the component is enough to put the old file back, without a Step.
  env.Write("storage/_packwork_/A.dat", "old\n");
  env.Write("storage/A.dat", "half");
  Game game(env);
  game.world->CreateNode("Boot")->Add<SaveDataValidityChecker>();
  EXPECT_EQ(env.Read("storage/A.dat"), "old\n");
  EXPECT_FALSE(env.Exists("storage/_packwork_"));
}

}  // namespace
}  // namespace virir
