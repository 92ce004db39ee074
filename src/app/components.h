#pragma once
// The lists of the game: every component type that content may name, and the scenes by build index.

#include <string>
#include <vector>

namespace virir {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);
std::vector<std::string> GameScenes();

}  // namespace virir
