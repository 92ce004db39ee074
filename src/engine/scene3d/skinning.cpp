/*
 * Computes deformed vertex positions in two steps, first morphing the whole copy in mesh space,
 * then moving each vertex to the world.
 */
#include "engine/scene3d/skinning.h"

namespace virir {

void DeformPositions(const ModelPrimitive& part, std::span<const float> morph_weights,
                     std::span<const Mat4> joints, const Mat4& model, std::vector<Vec3>& out) {
  out = part.positions;
  int applied = 0;
  for (size_t t = 0; t < part.morphs.size() && t < morph_weights.size(); ++t) {
    const float w = morph_weights[t];
    if (w == 0) continue;
    // Zero weights are skipped before counting, so with 40 nonzero weights the first 32 apply and
    // the 33rd ends the loop.
    if (applied++ == kMorphsPerDraw) break;
    const std::vector<Vec3>& d = part.morphs[t].position_deltas;
    for (size_t i = 0; i < out.size() && i < d.size(); ++i) out[i] += d[i] * w;
  }
  const bool skinned = part.Skinned() && !joints.empty();
  for (size_t i = 0; i < out.size(); ++i) {
    Mat4 m = model;
    if (skinned) {
      Mat4 sum(0);
      for (int k = 0; k < 4; ++k) {
        const size_t j = part.joints[i][k];
        // An index beyond the given joints adds nothing to the sum.
        if (j < joints.size()) sum += joints[j] * part.weights[i][k];
      }
      m = model * sum;
    }
    out[i] = Vec3(m * Vec4(out[i], 1));
  }
}

}  // namespace virir
