#pragma once
// A simple particle emitter: particles leave the node in a cone around its +Y, at a rate and in
// bursts, fall with gravity, and change size and colour over their life. They are stepped with the
// frame time and the world's random generator, so the same seed gives the same particles, and
// drawn as camera-facing squares.

#include "engine/anim/curve.h"
#include "engine/assets/asset.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene3d/scene_pass.h"

#include <memory>
#include <vector>

namespace virir {

class Random;

class ParticleEmitter : public Component {
 public:
  float rate = 10;       // particles a second while playing
  int burst = 0;         // particles at once when it starts playing
  float lifetime = 1;    // seconds
  float speed = 1;       // metres a second
  float spread = 0;      // half angle of the cone, degrees (0: straight up the node's +Y)
  float size = 0.1f;     // metres
  Curve size_over_life;  // multiplies size over a particle's life (0..1); empty: 1 throughout
  Color start_color = Color::White();  // blended to end_color over a particle's life
  Color end_color = Color::White();
  Vec3 gravity{0};  // metres a second squared, world space
  std::shared_ptr<const Texture> texture;
  bool world_space = true;  // false: particles move with the node
  int max_particles = 100;
  bool play_on_enable = true;

  struct Particle {
    Vec3 position{0};  // world, or the node's space when !world_space
    Vec3 velocity{0};
    float age = 0;  // seconds
  };

  static void Describe(Fields<ParticleEmitter>& f);

  /// Starts emitting; the burst comes out on the next step.
  void Play();
  /// Stops emitting; the particles out live on.
  void Stop();
  /// Removes every particle.
  void Clear();
  bool IsPlaying() const { return playing_; }
  size_t Count() const { return particles_.size(); }
  const std::vector<Particle>& Particles() const { return particles_; }

  /// Ages and moves the particles by `dt` seconds, then emits; the particle system calls it.
  void Step(float dt, Random& rng);
  /// The particles as squares facing the camera, in world space.
  void Quads(std::vector<PassParticle>& out) const;

 protected:
  void OnEnable() override;

 private:
  void Emit(Random& rng);

  std::vector<Particle> particles_;
  double owed_ = 0;         // particles due from the rate, not yet emitted
  bool burst_due_ = false;  // the burst comes out on the next step
  bool playing_ = false;
};

}  // namespace virir
