#pragma once
// Setting the UI up: the component types content may name, and the systems a world steps.

#include <memory>

namespace virir {

class ComponentRegistry;
class TextEngine;
class World;

/// Registers every UI component type under its content name.
void RegisterUiComponents(ComponentRegistry& registry);

/// Adds the UI's systems to a world: the shared context, pointer events (before the update
/// hooks), layout, and the picture (last). Without a text engine, text is laid out as blocks.
void InstallUi(World& world, std::shared_ptr<TextEngine> text = nullptr);

}  // namespace virir
