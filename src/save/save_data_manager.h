#pragma once
// The save store as the resident component that the game reaches through I(). Its logic is
// SaveStore's; this shell finds the storage root of its world when it is created, loads the
// system records, spreads a new game's fresh records over frames, and looks once a frame for the
// outcome of a save written in the background. It exists once: a second
// copy removes its own component and leaves its node.

#include "core/i_save_data_manager.h"
#include "core/singleton.h"
#include "save/save_store.h"

namespace virir {

class SaveDataManager final : public Singleton<SaveDataManager>,
                              public SaveStore,
                              public ISaveDataManager {
 public:
  /// The store of the current world through the singleton accessor, or null when there is none.
  static SaveDataManager* I() { return Ins(); }

  /// What the in-game initializer waits on: a new game's fresh records take several frames.
  float InitRate() const override { return SaveStore::InitRate(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override { PollWrite(); }
  void OnFreshRecordsStarted() override;
};

template <class Derived>
void SaveRecord<Derived>::Recover(bool withFlush) {
  if (SaveDataManager* store = SaveDataManager::I()) store->RecoverySaveData<Derived>(withFlush);
}

}  // namespace virir
