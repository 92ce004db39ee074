#pragma once
// The few lines of the core framework that a developer must see go to the platform log through
// the world; with no world they are dropped.

#include "engine/scene/world.h"

#include <string>

namespace virir {

inline void PlatformLogError(std::string line) {
  if (World* w = World::Current()) w->LogError(std::move(line));
}

}  // namespace virir
