#pragma once
// Draws a model's mesh at its node. It has its own enabled flag, apart from the node's activity,
// and its own copies of the mesh's materials, one for each part of the mesh, for the game to
// change.

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene3d/material.h"
#include "engine/scene3d/model.h"

#include <memory>
#include <string_view>
#include <vector>

namespace virir {

class MeshRenderer : public Component, public AnimatedFloats {
 public:
  std::shared_ptr<const ModelMesh> mesh;
  /// One per part of the mesh, in its order; a part past the end draws with the last one.
  std::vector<Material> materials;

  static void Describe(Fields<MeshRenderer>& f);

  /// The material of that name, or null.
  Material* FindMaterial(std::string_view name);
  /// The material a part of the mesh draws with, or null when there are none.
  const Material* MaterialOf(size_t part) const;

  /// "mix" is the first material's texture mix, "mix:Skin" that of the material named Skin, so
  /// that a clip can blend a blush in.
  float* AnimatedFloat(std::string_view property) override;
};

}  // namespace virir
