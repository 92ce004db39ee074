#include "save/save_data_manager.h"

#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "save/save_storage_system.h"

namespace virir {

void SaveDataManager::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(this);
    return;
  }
  const Storage* storage = SaveStorageSystem::Find();
  if (!storage) {
    GetNode().GetWorld().LogError("save: the world has no storage root; nothing is saved");
    return;
  }
  Open(*storage);
}

void SaveDataManager::OnFreshRecordsStarted() {
  // The first record was made inside the call; one more each frame after it.
  StartRoutine([](SaveDataManager* self) -> Routine {
    do {
      co_await NextFrame();
    } while (self->InitStep());
  }(this));
}

}  // namespace virir
