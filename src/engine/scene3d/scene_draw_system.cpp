/*
 * Turns the world's cameras, lights, meshes and particles into one CameraPass per active camera
 * and hands the list to the backend. Step decides whether a picture is needed, and Build makes it,
 * also when the backend asks for a repaint between steps. Build gathers lights, poses and particle
 * squares once, then copies into each pass what that camera's mask lets through. The passes hold
 * raw pointers to meshes, materials and textures, so they rely on those staying alive while in
 * use.
 */
#include "engine/scene3d/scene_draw_system.h"

#include "engine/scene/component_cast.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/particle_emitter.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/scene3d/skinned_mesh.h"

#include <algorithm>

namespace virir {

namespace {

// Filters a copy, leaving the tree list's own contents whole.
template <class T>
std::vector<T*> Drawing(const World& world, TreeList<T>& list) {
  std::vector<T*> all = list.Of(world);
  std::erase_if(all, [](T* c) { return !c->IsActiveAndEnabled(); });
  return all;
}

}  // namespace

void SceneDrawSystem::Step(World& world) {
  if (backend_) {
    // Registered once per backend. The callback captures this system and the world by address, so
    // both must outlive any call to it.
    if (repaint_for_ != backend_) {
      backend_->SetRepaint([this, &world] { Build(world); });
      repaint_for_ = backend_;
    }
    if (!backend_->Wanted()) return;
  }
  Build(world);
}

void SceneDrawSystem::Build(World& world) {
  passes_.clear();
  std::vector<SceneCamera*> cameras = Drawing(world, cameras_);
  // Stable, so cameras of equal depth keep their order in the list.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const SceneCamera* a, const SceneCamera* b) { return a->depth < b->depth; });
  bool any_shown = false;
  for (SceneCamera* c : cameras) {
    // Settled for all cameras before anything is gathered, because `any_shown` decides whether
    // joints and particles are worked out at all.
    c->shown_ = !backend_ || !backend_->Hidden(c->depth);
    any_shown = any_shown || c->shown_;
  }
  if (cameras.empty()) {
    // An empty list is still sent, so the backend hears of a frame without cameras.
    if (backend_) backend_->Draw(passes_);
    return;
  }

  std::vector<PassLight> lights;
  for (const Light* l : Drawing(world, lights_))
    lights.push_back(
        {l->type, l->Direction(), l->GetNode().WorldPosition(), l->color, l->intensity, l->range});

  // What each renderer and emitter draws, worked out once for all cameras; posed only for a
  // camera that shows.
  struct Drawn {
    const MeshRenderer* renderer;
    std::vector<Mat4> joints;
    const std::vector<float>* weights = nullptr;
  };
  std::vector<Drawn> drawn;
  for (const MeshRenderer* r : Drawing(world, renderers_)) {
    if (!r->mesh) continue;
    Drawn d{r, {}, nullptr};
    // With no camera showing, skinned meshes stay in the list without joints or weights, since
    // hidden passes read neither.
    if (const auto* s = any_shown ? ComponentCast<SkinnedMesh>(r) : nullptr) {
      s->JointMatrices(d.joints);
      d.weights = &s->weights;
    }
    drawn.push_back(std::move(d));
  }
  struct Sparks {
    const ParticleEmitter* emitter;
    std::vector<PassParticle> quads;
  };
  std::vector<Sparks> sparks;
  if (any_shown) {
    for (const ParticleEmitter* e : Drawing(world, emitters_)) {
      Sparks s{e, {}};
      e->Quads(s.quads);
      if (!s.quads.empty()) sparks.push_back(std::move(s));
    }
  }

  for (const SceneCamera* cam : cameras) {
    CameraPass& pass = passes_.emplace_back();
    pass.depth = cam->depth;
    pass.hidden = !cam->shown_;
    pass.camera = {cam->View(),  cam->Projection(), cam->GetNode().WorldPosition(),
                   cam->fov,     cam->near_plane,   cam->far_plane,
                   cam->viewport};
    if (cam->clear_color) pass.clear_color = cam->background;
    pass.clear_depth = cam->clear_depth;
    pass.lights = lights;
    for (const Drawn& d : drawn) {
      const MeshRenderer& r = *d.renderer;
      if (!cam->Sees(r.GetNode().Layer())) continue;
      // A hidden pass lists only mesh, owner and material for each part, with no transforms,
      // joints or weights.
      if (pass.hidden) {
        for (size_t k = 0; k < r.mesh->primitives.size(); ++k) {
          const Material* mat = r.MaterialOf(k);
          pass.meshes.push_back({.mesh = &r.mesh->primitives[k],
                                 .owner = r.mesh,
                                 .material = mat ? mat : &default_material_});
        }
        continue;
      }
      // Offsets are taken before appending, as all renderers share the pass's arrays: if 20 joints
      // are already there, a mesh with 30 gets begin 20 and count 30, used by each of its skinned
      // parts.
      const auto joint_begin = uint32_t(pass.joints.size());
      pass.joints.insert(pass.joints.end(), d.joints.begin(), d.joints.end());
      const auto morph_begin = uint32_t(pass.morph_weights.size());
      // Takes the smaller count, so 5 weights on a mesh with 3 targets copy 3, and 2 weights copy
      // 2.
      const size_t targets = std::min(r.mesh->TargetCount(), d.weights ? d.weights->size() : 0);
      if (d.weights)
        pass.morph_weights.insert(pass.morph_weights.end(), d.weights->begin(),
                                  d.weights->begin() + long(targets));
      for (size_t k = 0; k < r.mesh->primitives.size(); ++k) {
        const ModelPrimitive& part = r.mesh->primitives[k];
        PassMesh m;
        m.mesh = &part;
        m.owner = r.mesh;
        const Material* mat = r.MaterialOf(k);
        m.material = mat ? mat : &default_material_;
        const bool skinned = part.Skinned() && !d.joints.empty();
        // A skinned part gets the identity, so its node's transform is not applied on top of the
        // joint matrices; a part without joints is placed by its node.
        m.model = skinned ? Mat4(1) : r.GetNode().LocalToWorld();
        if (skinned) {
          m.joint_begin = joint_begin;
          m.joint_count = uint32_t(d.joints.size());
        }
        if (!part.morphs.empty()) {
          m.morph_begin = morph_begin;
          m.morph_count = uint32_t(targets);
        }
        pass.meshes.push_back(m);
      }
    }
    for (const Sparks& s : sparks) {
      if (pass.hidden || !cam->Sees(s.emitter->GetNode().Layer())) continue;
      // The group records where its squares start, so it must be added before they are appended.
      pass.particle_groups.push_back(
          {s.emitter->texture.get(), uint32_t(pass.particles.size()), uint32_t(s.quads.size())});
      pass.particles.insert(pass.particles.end(), s.quads.begin(), s.quads.end());
    }
  }
  if (backend_) backend_->Draw(passes_);
}

}  // namespace virir
