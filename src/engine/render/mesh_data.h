#pragma once
// The geometry of one mesh as it is uploaded: one material's triangles, optionally skinned to up to
// four joints a vertex and with morph targets (face shapes) whose weights each draw sets.

#include "engine/math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace virir {

struct MorphTarget {
  std::vector<Vec3> position_deltas;  // one per vertex
  std::vector<Vec3> normal_deltas;    // one per vertex, or empty
};

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // one per vertex
  std::vector<Vec2> uvs;      // one per vertex, or empty; v down, as the picture is read
  /// Skinning, both one per vertex or both empty. Joint numbers index the matrices a draw gives.
  std::vector<glm::u8vec4> joints;
  std::vector<Vec4> weights;
  std::vector<MorphTarget> morphs;
  std::vector<uint32_t> indices;  // triangles, counter-clockwise when seen from the front

  bool Skinned() const { return !joints.empty(); }
};

/// What is wrong with the data, or none: array sizes that disagree, indices past the vertices, a
/// joint number at or past kMaxJoints.
std::optional<std::string> ValidateMesh(const MeshData& mesh);

}  // namespace virir
