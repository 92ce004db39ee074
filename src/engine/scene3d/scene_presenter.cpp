/*
 * Turns each camera's pass into one draw list and submits it to the world's presenter, which is
 * looked up afresh on every call. Draw first lets go of meshes whose models are gone, then walks
 * the passes, getting mesh handles through Upload and materials through Toon. The handle is cached
 * in the model part itself, while the uploaded list remembers what must be destroyed later.
 */
#include "engine/scene3d/scene_presenter.h"

#include "engine/render/presenter.h"
#include "engine/render/render_device.h"
#include "engine/scene/world.h"

namespace virir {

ScenePresenter::~ScenePresenter() {
  // The owner is locked before the part is touched, because the pointer dangles once the model is
  // gone; the device's mesh is destroyed either way.
  for (const Uploaded& u : uploaded_) {
    // A model that outlives the presenter uploads its part again for the next one.
    if (const auto alive = u.owner.lock()) u.part->gpu = {};
    device_.DestroyMesh(u.handle);
  }
}

MeshHandle ScenePresenter::Upload(const PassMesh& m) {
  if (m.mesh->gpu) return m.mesh->gpu;
  // A failed creation leaves the cached handle empty, so the next call tries again.
  m.mesh->gpu = device_.CreateMesh(*m.mesh);
  // A part drawn has a live owner, unless it was given none: then it lives as long as the device.
  if (m.mesh->gpu && !m.owner.expired()) uploaded_.push_back({m.mesh->gpu, m.mesh, m.owner});
  return m.mesh->gpu;
}

void ScenePresenter::Release() {
  std::erase_if(uploaded_, [this](const Uploaded& u) {
    if (!u.owner.expired()) return false;
    // The part's cached handle is not reset here, since the part went with its owner.
    device_.DestroyMesh(u.handle);
    return true;
  });
}

// Making a material also uploads its pictures, which is why hidden passes call this and drop the
// result.
ToonMaterial ScenePresenter::Toon(Presenter& presenter, const Material& m) {
  ToonMaterial t;
  if (m.texture) t.texture = presenter.Upload(*m.texture);
  if (m.texture2) t.texture2 = presenter.Upload(*m.texture2);
  t.texture_mix = m.texture_mix;
  t.tint = m.tint;
  t.shade_color = m.shade_color;
  t.rim_color = m.rim_color;
  t.rim_strength = m.rim_strength;
  t.rim_power = m.rim_power;
  t.outline_width = m.outline_width;
  t.outline_color = m.outline_color;
  t.alpha_cutoff = m.alpha_cutoff;
  t.double_sided = m.double_sided;
  return t;
}

bool ScenePresenter::Wanted() {
  const Presenter* presenter = Presenter::Of(world_);
  // With no presenter the answer is yes, so passes still get built, and Draw then returns at once.
  return !presenter || presenter->Wanted();
}

bool ScenePresenter::Hidden(float depth) {
  const Presenter* presenter = Presenter::Of(world_);
  // The order must match the one that Draw submits under, or the answer would be about another
  // place in the stack.
  return presenter && presenter->Hides(PassOrder{depth, 0, 0});
}

void ScenePresenter::SetRepaint(std::function<void()> repaint) {
  if (Presenter* presenter = Presenter::Of(world_)) presenter->AddPainter(std::move(repaint));
}

void ScenePresenter::Draw(std::span<const CameraPass> passes) {
  Presenter* found = Presenter::Of(world_);
  if (!found) return;
  Presenter& presenter = *found;
  Release();
  while (lists_.size() < passes.size()) lists_.emplace_back();
  for (size_t i = 0; i < passes.size(); ++i) {
    const CameraPass& pass = passes[i];
    if (pass.hidden) {
      for (const PassMesh& m : pass.meshes)
        if (Upload(m)) Toon(presenter, *m.material);
      continue;
    }
    // Lists are matched to passes by index, so a hidden pass leaves its list untouched this frame.
    SceneDrawList& list = lists_[i];
    list.Clear();
    list.camera.view = pass.camera.view;
    list.camera.fov_y_degrees = pass.camera.fov_y_degrees;
    list.camera.near_plane = pass.camera.near_plane;
    list.camera.far_plane = pass.camera.far_plane;
    list.camera.viewport = pass.camera.viewport;
    list.clear_color = pass.clear_color;
    for (const PassLight& l : pass.lights)
      if (l.type == LightType::Directional)  // the renderer lights with directional lights only
        list.AddLight({l.direction, l.color, l.intensity});
    for (const PassMesh& m : pass.meshes) {
      const MeshHandle mesh = Upload(m);
      if (!mesh) continue;
      MeshDraw draw{mesh, m.model, Toon(presenter, *m.material)};
      // Each mesh takes its own slice of the pass's shared arrays: begin 20 and count 3 give
      // joints 20 to 22, and a count of 0 gives an empty span.
      list.AddMesh(draw, std::span(pass.joints).subspan(m.joint_begin, m.joint_count),
                   std::span(pass.morph_weights).subspan(m.morph_begin, m.morph_count));
    }
    std::vector<Particle> quads;
    for (const PassParticleGroup& g : pass.particle_groups) {
      quads.clear();
      for (uint32_t k = g.begin; k < g.begin + g.count; ++k) {
        const PassParticle& p = pass.particles[k];
        Particle q;
        q.position = p.position;
        q.size = p.size;
        q.color = p.color;
        quads.push_back(q);
      }
      list.AddParticles(g.texture ? presenter.Upload(*g.texture) : TextureHandle{},
                        ParticleBlend::Alpha, quads);
    }
    presenter.Submit(PassOrder{pass.depth, 0, 0}, list);
  }
}

}  // namespace virir
