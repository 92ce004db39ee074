#include "app/components.h"

#include "engine/scene/registry.h"

namespace virir {

void RegisterGameComponents(ComponentRegistry&) {}

std::vector<std::string> GameScenes() { return {"Showcase"}; }

}  // namespace virir
