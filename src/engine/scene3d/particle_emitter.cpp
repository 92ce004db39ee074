/*
 * Keeps a list of live particles that Step ages, moves and adds to, and that Quads turns into
 * squares for drawing. Play and Stop only set state that the next Step reads. Positions and
 * velocities are stored in world or node space according to `world_space`, which Step, Emit and
 * Quads each consult, so changing it while particles are out makes their stored numbers mean
 * something else.
 */
#include "engine/scene3d/particle_emitter.h"

#include "engine/scene/node.h"
#include "engine/scene/random.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace virir {

void ParticleEmitter::Describe(Fields<ParticleEmitter>& f) {
  f.Field("rate", &ParticleEmitter::rate)
      .Field("burst", &ParticleEmitter::burst)
      .Field("lifetime", &ParticleEmitter::lifetime)
      .Field("speed", &ParticleEmitter::speed)
      .Field("spread", &ParticleEmitter::spread)
      .Field("size", &ParticleEmitter::size)
      .Field("sizeOverLife", &ParticleEmitter::size_over_life)
      .Field("startColor", &ParticleEmitter::start_color)
      .Field("endColor", &ParticleEmitter::end_color)
      .Field("gravity", &ParticleEmitter::gravity)
      .Field("texture", &ParticleEmitter::texture)
      .Field("worldSpace", &ParticleEmitter::world_space)
      .Field("maxParticles", &ParticleEmitter::max_particles)
      .Field("playOnEnable", &ParticleEmitter::play_on_enable);
  f.Handler("Play", &ParticleEmitter::Play)
      .Handler("Stop", &ParticleEmitter::Stop)
      .Handler("Clear", &ParticleEmitter::Clear);
}

void ParticleEmitter::OnEnable() {
  if (play_on_enable) Play();
}

void ParticleEmitter::Play() {
  // Calling Play while already playing queues no second burst.
  if (!playing_) burst_due_ = true;
  playing_ = true;
}

void ParticleEmitter::Stop() {
  playing_ = false;
  burst_due_ = false;
  owed_ = 0;
}

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Step(float dt, Random& rng) {
  // Node-space particles need gravity turned into the node's axes, so that they still fall the
  // world's way when the node is tilted.
  const Vec3 accel = world_space ? gravity : glm::inverse(GetNode().WorldRotation()) * gravity;
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    if (p.age >= lifetime) return true;
    p.velocity += accel * dt;
    p.position += p.velocity * dt;
    return false;
  });
  if (!playing_) return;
  // The fraction carries over between steps: at rate 10 and dt 0.25, 2.5 are owed, so 2 come out
  // and 0.5 stays, and the next step gives 3.
  owed_ += double(std::max(rate, 0.0f)) * dt;
  const int due = int(std::floor(owed_));
  owed_ -= due;
  const int n = due + (std::exchange(burst_due_, false) ? std::max(burst, 0) : 0);
  // Particles over the cap are dropped, not postponed, as `owed_` and the burst flag are already
  // settled.
  for (int i = 0; i < n && int(particles_.size()) < max_particles; ++i) Emit(rng);
}

void ParticleEmitter::Emit(Random& rng) {
  // Uniform over the cap of the cone: cos(angle) uniform between cos(spread) and 1.
  const float cos_max = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  const float cos_a = 1 - rng.Value() * (1 - cos_max);
  // Rounding could take the difference just below zero, and its root would be NaN.
  const float sin_a = std::sqrt(std::max(0.0f, 1 - cos_a * cos_a));
  const float around = rng.Value() * glm::two_pi<float>();
  const Vec3 dir(sin_a * std::cos(around), cos_a, sin_a * std::sin(around));
  Particle p;
  if (world_space) {
    p.position = GetNode().WorldPosition();
    p.velocity = GetNode().WorldRotation() * dir * speed;
  } else {
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

void ParticleEmitter::Quads(std::vector<PassParticle>& out) const {
  const Node& n = GetNode();
  for (const Particle& p : particles_) {
    const float life = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 0;
    const float s = size * (size_over_life.Empty() ? 1 : size_over_life.Evaluate(life));
    // Only the position goes through the node's transform; the node's scale does not change the
    // size.
    out.push_back({world_space ? p.position : n.TransformPoint(p.position), Vec2(s),
                   Color::Lerp(start_color, end_color, life)});
  }
}

}  // namespace virir
