#pragma once
// Builds live nodes from a model: one node for each node of the file, named as there, so that
// joints, clips and colliders find them by path.

#include <memory>
#include <string>
#include <string_view>

namespace virir {

class Node;
class World;
struct Model;

/// A new node named `name` (empty: the file's name without folder and extension) under `parent`
/// (null: a root), holding the model's scene. Meshes get a MeshRenderer; meshes with a skin or
/// morph targets get a SkinnedMesh, whose joints are bound from this root. Create and enable
/// hooks run once the whole tree exists, before this returns.
Node* InstantiateModel(World& world, const std::shared_ptr<const Model>& model,
                       Node* parent = nullptr, std::string name = {});

/// Builds the model's nodes as children of `into`, which then stands for the file's node `from`
/// (empty: for the whole file, whose roots become its children). Joint paths start at `into`.
/// Meant for a template's dormant node, where no hooks run: the template can then refer to the
/// model's joints and parts like to its own nodes. False when the file has no node `from`.
bool BuildModelNodes(World& world, const std::shared_ptr<const Model>& model, Node& into,
                     std::string_view from = {});

}  // namespace virir
