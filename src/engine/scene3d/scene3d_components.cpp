/*
 * Ties the component classes to their content names and puts the particle and draw systems into
 * their phases of the frame.
 */
#include "engine/scene3d/scene3d_components.h"

#include "engine/scene/registry.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/capsule_collider.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/model_view.h"
#include "engine/scene3d/particle_emitter.h"
#include "engine/scene3d/particle_system.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/scene3d/scene_draw_system.h"
#include "engine/scene3d/skinned_mesh.h"
#include "engine/scene3d/sphere_collider.h"

namespace virir {

void RegisterScene3dComponents(ComponentRegistry& r) {
  constexpr ComponentKind kEngine = ComponentKind::Engine;
  r.Add<MeshRenderer>("MeshRenderer", kEngine);
  r.Add<SkinnedMesh, MeshRenderer>("SkinnedMesh", kEngine);
  // The content name differs from the class name here; content refers to the string, so changing
  // it breaks scenes that use it.
  r.Add<SceneCamera>("Camera", kEngine);
  r.Add<ModelView>("ModelView", kEngine);
  r.Add<Light>("Light", kEngine);
  r.Add<Collider>("Collider", kEngine);
  // The second type names the base class, which is registered above under its own name.
  r.Add<SphereCollider, Collider>("SphereCollider", kEngine);
  r.Add<CapsuleCollider, Collider>("CapsuleCollider", kEngine);
  r.Add<BoxCollider, Collider>("BoxCollider", kEngine);
  r.Add<ParticleEmitter>("ParticleEmitter", kEngine);
}

// With a null backend the draw system still builds its passes each step, but sends them nowhere.
void AddScene3dSystems(World& world, SceneBackend* backend) {
  world.AddSystem<ParticleSystem>(Phase::Animate);
  world.AddSystem<SceneDrawSystem>(Phase::Draw, backend);
}

}  // namespace virir
