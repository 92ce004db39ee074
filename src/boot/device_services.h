#pragma once
// The phone services that the way in asks of the platform: the storage permission, the
// expansion file and the log. The app adds it to the world at boot; the permission bridge and the
// expansion loader find it through Find, and do without (no permission, no file) when it is absent.

#include "engine/scene/world.h"
#include "platform/expansion_file.h"
#include "platform/permission.h"
#include "platform/platform_log.h"

namespace virir {

class DeviceServices final : public WorldSystem {
 public:
  DeviceServices(Permission& permission, ExpansionFile& expansion, PlatformLog& log)
      : permission_(permission), expansion_(expansion), log_(log) {}

  Permission& GetPermission() { return permission_; }
  ExpansionFile& GetExpansion() { return expansion_; }
  /// For the lines a developer reads that are not errors (errors go through the world).
  PlatformLog& Log() { return log_; }

  /// The current world's, or null when the app added none.
  static DeviceServices* Find() {
    World* w = World::Current();
    return w ? w->FindSystem<DeviceServices>() : nullptr;
  }

 private:
  Permission& permission_;
  ExpansionFile& expansion_;
  PlatformLog& log_;
};

}  // namespace virir
