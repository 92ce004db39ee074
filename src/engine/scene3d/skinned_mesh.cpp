/*
 * Binds a mesh to joint nodes and gives access to its morph weights by name or index. BindJoints
 * must run before JointMatrices for the joints to have any effect.
 */
#include "engine/scene3d/skinned_mesh.h"

#include <charconv>

namespace virir {

void SkinnedMesh::Describe(Fields<SkinnedMesh>& f) {
  f.Field("skin", &SkinnedMesh::skin)
      .Field("jointPaths", &SkinnedMesh::joint_paths)
      .Field("joints", &SkinnedMesh::joints)
      .Field("weights", &SkinnedMesh::weights);
}

size_t SkinnedMesh::BindJoints(const Node& root) {
  // Starting from empty handles keeps joints the same length as the paths and drops bindings to an
  // earlier root.
  joints.assign(joint_paths.size(), nullptr);
  size_t found = 0;
  for (size_t i = 0; i < joint_paths.size(); ++i) {
    joints[i] = root.Find(joint_paths[i]);
    if (joints[i]) ++found;
  }
  return found;
}

int SkinnedMesh::FindShape(std::string_view name) const {
  if (!mesh) return -1;
  // Stops at the shorter list, so a returned index is valid in weights too.
  for (size_t i = 0; i < mesh->target_names.size() && i < weights.size(); ++i)
    if (mesh->target_names[i] == name) return int(i);
  return -1;
}

float SkinnedMesh::Shape(std::string_view name) const {
  const int i = FindShape(name);
  return i < 0 ? 0 : weights[size_t(i)];
}

void SkinnedMesh::SetShape(std::string_view name, float weight) {
  if (const int i = FindShape(name); i >= 0) weights[size_t(i)] = weight;
}

void SkinnedMesh::JointMatrices(std::vector<Mat4>& out) const {
  out.clear();
  if (!skin) return;
  const Mat4& at_bind = GetNode().LocalToWorld();
  for (size_t i = 0; i < skin->inverse_bind.size(); ++i) {
    const Node* joint = i < joints.size() ? joints[i].Get() : nullptr;
    // An unbound joint still gets an entry, which keeps the matrices aligned with the skin's joint
    // indices.
    out.push_back(joint ? joint->LocalToWorld() * skin->inverse_bind[i] : at_bind);
  }
}

float* SkinnedMesh::AnimatedFloat(std::string_view property) {
  if (property.starts_with("shape:")) {
    const int i = FindShape(property.substr(6));
    // The pointer leads into weights, so resizing that vector invalidates it.
    return i < 0 ? nullptr : &weights[size_t(i)];
  }
  if (property.starts_with("weights[") && property.ends_with("]")) {
    // Cuts off the 8 characters before the number and the closing bracket: "weights[12]" has 11
    // characters, so 2 are left, "12". Empty or partly numeric text is refused below.
    const std::string_view digits = property.substr(8, property.size() - 9);
    size_t i = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    if (ec != std::errc() || end != digits.data() + digits.size() || i >= weights.size())
      return nullptr;
    return &weights[i];
  }
  return MeshRenderer::AnimatedFloat(property);
}

}  // namespace virir
