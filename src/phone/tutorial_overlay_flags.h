#pragma once
// The tutorial overlay's class-level flags: whether a row runs and whether its talk shows. They
// belong to the world, so a game booted again starts with none, and they can be read whether or
// not the overlay has been made yet.

#include "core/world_local.h"

namespace virir {

struct TutorialOverlayFlags {
  bool isActive = false;       // a row runs, from its start until its end
  bool IsDescription = false;  // the running row is in its talk

  static TutorialOverlayFlags& Get() {
    static WorldLocal<TutorialOverlayFlags> flags;
    return flags.Get();
  }
};

}  // namespace virir
