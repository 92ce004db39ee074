#pragma once
// A mesh bent by joints and shaped by morph targets. Its joints are ordinary nodes, found by
// their paths from the model's root, so a clip, a script or a collider can hold them like any
// node; a costume made for the same skeleton binds to the same joints by name.

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene3d/mesh_renderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class SkinnedMesh : public MeshRenderer {
 public:
  std::shared_ptr<const ModelSkin> skin;  // none: the mesh only morphs, at its node
  std::vector<std::string> joint_paths;   // one per joint of the skin, from the model's root
  std::vector<Handle<Node>> joints;       // resolved from joint_paths by BindJoints
  /// One per morph target of the mesh. Clips drive them as "shape:<Name>" or "weights[<i>]".
  std::vector<float> weights;

  static void Describe(Fields<SkinnedMesh>& f);

  /// Finds every joint by its path from `root` (the first match, as Node::Find). A joint that is
  /// missing reads as none, and its vertices stay where the mesh's node holds them at bind time.
  /// Returns the number of joints found.
  size_t BindJoints(const Node& root);

  /// The index of the morph target of that name, or -1.
  int FindShape(std::string_view name) const;
  float Shape(std::string_view name) const;
  void SetShape(std::string_view name, float weight);

  /// World space matrices, one per joint, that take a vertex from where it lies in the mesh at
  /// bind time to where the joint puts it now (the joint's world transform times its inverse
  /// bind matrix). The renderer and the CPU skinning both use them.
  void JointMatrices(std::vector<Mat4>& out) const;

  float* AnimatedFloat(std::string_view property) override;
};

}  // namespace virir
