#include "engine/scene3d/particle_system.h"

#include "engine/scene3d/particle_emitter.h"

#include <vector>

namespace virir {

void ParticleSystem::Step(World& world) {
  const std::vector<ParticleEmitter*>& emitters = emitters_.Of(world);
  const float dt = world.GetTime().delta;
  // Collected before any steps, so an emitter made or destroyed by another's step is safe.
  std::vector<Handle<ParticleEmitter>> handles(emitters.begin(), emitters.end());
  for (const Handle<ParticleEmitter>& e : handles)
    if (e && e->IsActiveAndEnabled()) e->Step(dt, world.Rng());
}

}  // namespace virir
