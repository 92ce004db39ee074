#pragma once
// Skinning and morphing on the CPU, the same sum the toon shader makes for each vertex, so that
// tests and game code can know where a drawn vertex is.

#include "engine/math.h"
#include "engine/scene3d/model.h"

#include <span>
#include <vector>

namespace virir {

/// Morph weights that the shader applies for one draw: the first this many that are not zero.
inline constexpr int kMorphsPerDraw = 32;

/// World positions of a part's vertices: morph deltas times their weights are added in mesh
/// space, then a skinned vertex goes to model * (sum of weight * joint matrix) * position and any
/// other to model * position. Joint matrices come from SkinnedMesh::JointMatrices (world space,
/// with an identity model).
void DeformPositions(const ModelPrimitive& part, std::span<const float> morph_weights,
                     std::span<const Mat4> joints, const Mat4& model, std::vector<Vec3>& out);

}  // namespace virir
