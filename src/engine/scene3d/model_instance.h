#pragma once
// Builds live nodes from a model: one node for each node of the file, named as there, so that
// joints, clips and colliders find them by path.

#include <memory>
#include <string>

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

}  // namespace virir
