#include "save/save_data_validity_checker.h"

#include "save/save_data_pack_module.h"
#include "save/save_storage_system.h"

namespace virir {

void SaveDataValidityChecker::OnCreate() {
  // A failed repair is logged by the storage and tried again at the next start.
  if (const Storage* storage = SaveStorageSystem::Find()) SaveDataPackModule::Repair(*storage);
}

}  // namespace virir
