/*
 * Gathers a scene into flat arrays: a mesh or particle group is a small item with a begin and a
 * count into the shared joint, weight or particle array. Those ranges mean something only beside
 * the arrays they were made with, so Clear empties both together. AddToHash feeds the contents to
 * a Hasher, so that an unchanged scene can be recognised.
 */
#include "engine/render/scene_draw_list.h"

#include "engine/render/hasher.h"

#include <algorithm>

namespace virir {

// These are hashed field by field or as bytes: a new field must be added to AddToHash.
static_assert(sizeof(ToonMaterial) == 28 * 4, "add the new field to AddToHash");
static_assert(sizeof(Camera) == 23 * 4, "add the new field to AddToHash");
// Lights and particles are hashed as whole spans; these sizes leave no room for padding, whose
// bytes could differ between equal values.
static_assert(sizeof(DirectionalLight) == 8 * 4);
static_assert(sizeof(Particle) == 14 * 4);

void SceneDrawList::AddLight(const DirectionalLight& light) {
  if (lights_.size() < size_t(kMaxLights)) lights_.push_back(light);
}

void SceneDrawList::AddMesh(const MeshDraw& draw, std::span<const Mat4> joints,
                            std::span<const float> morph_weights) {
  // The begins are read before the arrays grow: with 60 joints stored and 200 passed, the item
  // gets begin 60 and count 128, and joints_ ends at 188.
  MeshItem item{draw, uint32_t(joints_.size()), 0, uint32_t(morph_weights_.size()), 0};
  const size_t nj = std::min(joints.size(), size_t(kMaxJoints));
  joints_.insert(joints_.end(), joints.begin(), joints.begin() + nj);
  item.joint_count = uint32_t(nj);
  // Weights are kept whole, zeros included, so that a weight's place in its range stays the number
  // of its target.
  morph_weights_.insert(morph_weights_.end(), morph_weights.begin(), morph_weights.end());
  item.morph_count = uint32_t(morph_weights.size());
  meshes_.push_back(item);
}

void SceneDrawList::AddParticles(TextureHandle texture, ParticleBlend blend,
                                 std::span<const Particle> group) {
  if (group.empty()) return;
  particle_groups_.push_back({texture, blend, uint32_t(particles_.size()), uint32_t(group.size())});
  particles_.insert(particles_.end(), group.begin(), group.end());
}

void SceneDrawList::Clear() {
  lights_.clear();
  meshes_.clear();
  joints_.clear();
  morph_weights_.clear();
  particle_groups_.clear();
  particles_.clear();
}

void SceneDrawList::AddToHash(Hasher& h) const {
  h.Add(camera);
  h.Add(ambient);
  h.Add(clear_color.has_value() ? 1u : 0u);
  if (clear_color) h.Add(*clear_color);
  h.Add(std::span<const DirectionalLight>(lights_));
  for (const MeshItem& m : meshes_) {
    const ToonMaterial& t = m.draw.material;
    h.Add(m.draw.mesh);
    h.Add(m.draw.model);
    h.Add(t.texture);
    h.Add(t.texture2);
    h.Add(t.texture_mix);
    h.Add(t.tint);
    h.Add(t.shade_color);
    h.Add(t.bands);
    h.Add(t.shade_threshold);
    h.Add(t.lit_threshold);
    h.Add(t.band_softness);
    h.Add(t.rim_color);
    h.Add(t.rim_strength);
    h.Add(t.rim_power);
    h.Add(t.outline_width);
    h.Add(t.outline_color);
    h.Add(t.alpha_cutoff);
    h.Add(t.double_sided ? 1u : 0u);
    // The ranges matter too: the same five joints split 2 and 3 or 3 and 2 between two meshes can
    // give different pictures.
    h.Add(m.joint_begin);
    h.Add(m.joint_count);
    h.Add(m.morph_begin);
    h.Add(m.morph_count);
  }
  h.Add(std::span<const Mat4>(joints_));
  h.Add(std::span<const float>(morph_weights_));
  for (const ParticleItem& g : particle_groups_) {
    h.Add(g.texture);
    h.Add(uint32_t(g.blend));
    h.Add(g.begin);
    h.Add(g.count);
  }
  h.Add(std::span<const Particle>(particles_));
}

}  // namespace virir
