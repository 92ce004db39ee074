#pragma once
// The save store as the resident component that the game reaches through I(). Its logic is
// SaveStore's; this shell finds the storage root of its world when it is created, loads the
// system records, and spreads a new game's fresh records over frames.
// I() searches the world as a singleton's accessor does, and a second copy removes itself.

#include "core/i_save_data_manager.h"
#include "engine/scene/component.h"
#include "save/save_store.h"

namespace virir {

class SaveDataManager final : public Component, public SaveStore, public ISaveDataManager {
 public:
  /// The store of the current world, or null when there is none.
  static SaveDataManager* I();

  /// What the in-game initializer waits on: a new game's fresh records take several frames.
  float InitRate() const override { return SaveStore::InitRate(); }

 protected:
  void OnCreate() override;
  void OnFreshRecordsStarted() override;
};

}  // namespace virir
