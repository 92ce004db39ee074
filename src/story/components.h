#pragma once
// The component types of this folder that content may name.

namespace virir {

class ComponentRegistry;

void RegisterStoryFolder(ComponentRegistry& registry);

}  // namespace virir
