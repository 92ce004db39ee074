#pragma once
// Steps every active, enabled particle emitter in the animate phase of a frame, in tree order,
// with the frame time and the world's random generator.

#include "engine/scene/world.h"

namespace virir {

class ParticleEmitter;

class ParticleSystem : public WorldSystem {
 public:
  void Step(World& world) override;

 private:
  TreeList<ParticleEmitter> emitters_;
};

}  // namespace virir
