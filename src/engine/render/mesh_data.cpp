/*
 * Checks a mesh's arrays against one another and returns a message for the first mismatch met. The
 * position count is the yardstick for the other per-vertex arrays and for the indices, so it is
 * checked first.
 */
#include "engine/render/mesh_data.h"

#include "engine/render/render_types.h"

#include <fmt/format.h>

namespace virir {

std::optional<std::string> ValidateMesh(const MeshData& m) {
  const size_t n = m.positions.size();
  if (n == 0) return "mesh has no vertices";
  if (n > (1u << 24)) return fmt::format("mesh has {} vertices, more than a draw can take", n);
  if (m.normals.size() != n)
    return fmt::format("mesh has {} normals for {} vertices", m.normals.size(), n);
  if (!m.uvs.empty() && m.uvs.size() != n)
    return fmt::format("mesh has {} texture coordinates for {} vertices", m.uvs.size(), n);
  // Unskinned meshes pass because both sizes are 0; joints without weights, or the reverse, do
  // not.
  if (m.joints.size() != m.weights.size() || (!m.joints.empty() && m.joints.size() != n))
    return fmt::format("mesh has {} joint sets and {} weight sets for {} vertices", m.joints.size(),
                       m.weights.size(), n);
  // All four slots of a vertex are checked, even one whose weight is zero.
  for (size_t i = 0; i < m.joints.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      if (m.joints[i][k] >= kMaxJoints)
        return fmt::format("vertex {} names joint {}; at most {} joints", i, m.joints[i][k],
                           kMaxJoints);
    }
  }
  for (size_t t = 0; t < m.morphs.size(); ++t) {
    const MorphTarget& mt = m.morphs[t];
    if (mt.position_deltas.size() != n ||
        (!mt.normal_deltas.empty() && mt.normal_deltas.size() != n))
      return fmt::format("morph target {} does not have one delta per vertex", t);
  }
  if (m.indices.empty() || m.indices.size() % 3 != 0)
    return fmt::format("mesh has {} indices, not whole triangles", m.indices.size());
  // With 4 vertices the highest index accepted is 3; an index of 4 is reported.
  for (size_t i = 0; i < m.indices.size(); ++i) {
    if (m.indices[i] >= n)
      return fmt::format("index {} is {}, past the {} vertices", i, m.indices[i], n);
  }
  return std::nullopt;
}

}  // namespace virir
