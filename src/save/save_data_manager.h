#pragma once
// The save store as the resident component that the game reaches through I(). Its logic is
// SaveStore's; this shell finds the storage root of its world when it is created, loads the
// system records, and spreads a new game's fresh records over frames.
//
// Until the core framework's singletons reach this branch, I() searches the world (as
// Singleton<SaveDataManager>::Ins will) and a second copy removes itself.

#include "engine/scene/component.h"
#include "save/save_store.h"

namespace virir {

class SaveDataManager final : public Component, public SaveStore {
 public:
  /// The store of the current world, or null when there is none.
  static SaveDataManager* I();

 protected:
  void OnCreate() override;
  void OnFreshRecordsStarted() override;
};

}  // namespace virir
