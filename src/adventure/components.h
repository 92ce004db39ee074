#pragma once
// The component types of this folder that content may name.

namespace virir {

class ComponentRegistry;

void RegisterAdventureFolder(ComponentRegistry& registry);

}  // namespace virir
