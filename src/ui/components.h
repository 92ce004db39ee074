#pragma once
// The component types of this folder that content may name.

namespace virir {

class ComponentRegistry;

void RegisterUiFolder(ComponentRegistry& registry);

}  // namespace virir
