/*
 * Steps a ParticleEmitter by fixed frames and checks how many particles live, where they are and
 * how they look. EmitterFixture puts one emitter on a node in the fixture's world; the tests set
 * its fields, run frames, then read the count, the particles or the quads to draw. The expected
 * numbers rest on a particle having age zero at the end of the frame it is born in.
 */
#include "engine/scene3d/particle_emitter.h"

#include "engine/scene/random.h"
#include "scene3d_fixture.h"

namespace virir::test {
namespace {

struct EmitterFixture : Scene3dFixture {
  Node* node;
  ParticleEmitter* emitter;
  // The node stays inactive while the fields are set, so the emitter first becomes active with its
  // settings in place. `setup` is a plain function pointer, so a lambda passed here can't capture.
  explicit EmitterFixture(void (*setup)(ParticleEmitter&) = nullptr) {
    node = world->CreateNode("Sparks");
    node->SetActive(false);
    emitter = node->Add<ParticleEmitter>();
    emitter->spread = 0;
    if (setup) setup(*emitter);
    node->SetActive(true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step(0.1f);
  }
};

TEST(ParticleEmitter, CountAfterFramesFollowsRateBurstLifetimeAndCap) {
  // 10 a second at 0.1 s a frame is one a frame; each lives 0.95 s, so 10 frames; the burst of 3
  // comes out on the first frame.
  struct Case {
    int frames;
    int max;
    size_t count;
  };
  // After 10 frames the first particles are 0.9 s old, so 10 + 3 = 13 live. One frame later they
  // pass 0.95 s, and the burst and the first particle go while one is born: 10. With a cap of 6,
  // the 8 due after five frames stop at 6.
  const Case cases[] = {{1, 100, 4},   {5, 100, 8}, {10, 100, 13}, {11, 100, 10},
                        {40, 100, 10}, {1, 6, 4},   {5, 6, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    EmitterFixture f;
    f.emitter->rate = 10;
    f.emitter->burst = 3;
    f.emitter->lifetime = 0.95f;
    f.emitter->max_particles = c.max;
    f.Frames(c.frames);
    EXPECT_EQ(f.emitter->Count(), c.count);
  }
}

TEST(ParticleEmitter, StopLetsParticlesDieOutAndClearRemovesThem) {
  EmitterFixture f([](ParticleEmitter& e) {
    e.rate = 10;
    e.lifetime = 0.55f;  // six frames
  });
  f.Frames(3);
  f.emitter->Stop();
  f.Frames(2);
  // The oldest of the three is now 0.4 s old. Four frames later even the youngest has reached 0.6
  // s, past the 0.55 s lifetime.
  EXPECT_EQ(f.emitter->Count(), 3u);
  f.Frames(4);
  EXPECT_EQ(f.emitter->Count(), 0u);
  f.emitter->Play();
  f.Frames(2);
  f.emitter->Clear();
  EXPECT_EQ(f.emitter->Count(), 0u);
  f.node->SetActive(false);  // an inactive emitter neither steps nor emits
  f.Frames(3);
  EXPECT_EQ(f.emitter->Count(), 0u);
}

TEST(ParticleEmitter, ParticlesMoveFallAndFollowTheNodeOnlyInLocalSpace) {
  for (bool world_space : {true, false}) {
    SCOPED_TRACE(world_space);
    EmitterFixture f([](ParticleEmitter& e) {
      e.rate = 0;
      e.burst = 1;
      e.speed = 2;
      e.gravity = {0, -10, 0};
      e.lifetime = 10;
    });
    f.emitter->world_space = world_space;
    f.Frames(1);  // born at the node, still
    f.node->SetLocalPosition({5, 0, 0});
    // Gravity changes the speed before the speed moves the particle. The other order would give y
    // = 0.2 and then 0.3.
    f.Frames(2);  // v = 2 - 1 = 1 then 0; y = 0.1 then 0.1
    std::vector<PassParticle> quads;
    f.emitter->Quads(quads);
    ASSERT_EQ(quads.size(), 1u);
    ExpectNear(quads[0].position, {world_space ? 0.0f : 5.0f, 0.1f, 0});
  }
}

TEST(ParticleEmitter, SizeAndColourChangeOverLife) {
  EmitterFixture f([](ParticleEmitter& e) {
    e.rate = 0;
    e.burst = 1;
    e.lifetime = 1;
    e.size = 0.4f;
    e.size_over_life = Curve::Linear(0, 1, 1, 0);
    e.start_color = Color::White();
    e.end_color = {0, 0, 0, 0};
  });
  f.Frames(1);
  // Four steps of 0.125 add up to exactly 0.5 in floating point. Halfway, the size is 0.4 * 0.5 =
  // 0.2 and each colour channel is midway between its ends.
  for (int i = 0; i < 4; ++i) f.Step(0.125f);  // half its life
  std::vector<PassParticle> quads;
  f.emitter->Quads(quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(quads[0].size.x, 0.2f, 1e-5f);
  EXPECT_NEAR(quads[0].color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-5f);
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles) {
  auto run = [](uint64_t seed) {
    EmitterFixture f([](ParticleEmitter& e) {
      e.rate = 30;
      e.spread = 40;
      e.speed = 3;
    });
    // The seed is set before the first frame, so every random draw of the run follows from it.
    f.world->Rng().Seed(seed);
    f.Frames(10);
    std::vector<Vec3> out;
    for (const auto& p : f.emitter->Particles()) {
      // Every particle leaves within the cone: at most 40 degrees off +Y.
      EXPECT_GE(glm::normalize(p.velocity).y, std::cos(glm::radians(40.0f)) - 1e-5f);
      out.push_back(p.position);
    }
    return out;
  };
  const auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 30u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
}  // namespace virir::test
