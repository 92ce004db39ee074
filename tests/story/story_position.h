#pragma once
// Puts the running game at a point of a character's story, as a saved game continued there would
// be: that character chosen, the in-game records loaded and the story engine at scenario row `id`.

#include "collections/shop_item_man.h"
#include "flow/main_system.h"
#include "progress/scenario_man.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"

#include <gtest/gtest.h>

#include <string>

namespace virir::test {

inline void PlayAt(int chara, const std::string& id) {
  SaveDataManager* store = SaveDataManager::I();
  ASSERT_NE(store, nullptr);
  auto system = store->GetSaveData<Save::SystemData>();
  ASSERT_NE(system, nullptr);
  system->CharacterNoNow = chara;
  store->SetSaveData(system);
  MainSystem::Ins()->SetCharacterNoNow(chara);
  store->LoadInGameData();
  ScenarioMan* scenario = ScenarioMan::Ins();
  ASSERT_NE(scenario, nullptr);
  scenario->OnTriggerInitialize();
  scenario->SetInProgressID(id, true);
  if (ShopItemMan* shop = ShopItemMan::Ins()) shop->OnTriggerInitialize();
}

}  // namespace virir::test
