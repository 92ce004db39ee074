#pragma once
// The few steps that the managers of a game share around the save store: which character's tables
// to read while a game is being set up, and editing a copy of a stored record and handing it back.

#include "save/save_data_manager.h"
#include "save/system_records.h"

#include <utility>

namespace virir::story {

/// The character of the game being set up: the system record's, which the game-wide state reads
/// only after the story engine; the first while there is no store.
inline int CharaNo() {
  SaveDataManager* store = SaveDataManager::I();
  auto system = store ? store->GetSaveData<Save::SystemData>() : nullptr;
  return system && system->CharacterNoNow == 1 ? 1 : 0;
}

/// Runs `edit` on a copy of T's stored record and stores it (marked for the next save point);
/// false when the store holds no T.
template <class T, class F>
bool EditRecord(F&& edit) {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<T>() : nullptr;
  if (!record) return false;
  std::forward<F>(edit)(*record);
  store->SetSaveData(record);
  return true;
}

}  // namespace virir::story
