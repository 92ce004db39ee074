#pragma once
// A desktop program may use its own data folder: the permission is always there.

#include "platform/permission.h"

namespace virir {

class DesktopPermission final : public Permission {
 public:
  bool AsksAtRunTime() const override { return false; }
  bool StorageGranted() const override { return true; }
  Answer RequestStorage() override { return Answer::Granted; }
};

}  // namespace virir
