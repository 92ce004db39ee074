// A headless frame of a busy scene: nodes, updating components and animators, no drawing.

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

namespace virir {
namespace {

class Spinner : public Component {
 public:
  float angle = 0;

 protected:
  void OnUpdate() override {
    angle += GetNode().GetWorld().GetTime().delta * 90;
    GetNode().SetLocalEuler({0, angle, 0});
  }
};

class Holder : public Component {
 public:
  float level = 0;
  static void Describe(Fields<Holder>& f) { f.Field("level", &Holder::level); }
};

// Both curves end on the value they start with, so the loop has no jump. They name their targets
// by text, which must match the "Holder" registration and its "level" field.
std::shared_ptr<AnimatorController> Pulse() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "pulse";
  clip->loop = true;
  clip->curves.push_back({"", "Holder", "level", Curve({{0, 0}, {0.5f, 1}, {1, 0}})});
  clip->curves.push_back({"", "Node", "scale.x", Curve({{0, 1}, {0.5f, 1.2f}, {1, 1}})});
  return AnimatorController::OneState("Pulse", clip);
}

// Scale: 2,000 nodes x `scale`, a quarter of them updating, one animator per 40 nodes.
void BM_HeadlessFrame(benchmark::State& state) {
  const int scale = int(state.range(0));
  ComponentRegistry registry;
  registry.Add<Spinner>("Spinner");
  registry.Add<Holder>("Holder");
  registry.Add<Animator>("Animator", ComponentKind::Animator);
  World world(registry, Clocks::System(), 1);
  world.AddSystem<AnimatorSystem>(Phase::Animate);
  auto controller = Pulse();
  const int nodes = 2000 * scale;
  std::vector<Node*> parents;
  for (int i = 0; i < nodes; ++i) {
    // Every 20th node is a root and the next 19 are its children: node 20 starts a tree, and 21 to
    // 39 hang below it.
    Node* parent = parents.empty() || i % 20 == 0 ? nullptr : parents.back();
    Node* n = world.CreateNode("n" + std::to_string(i), parent);
    if (i % 20 == 0) parents.push_back(n);
    if (i % 4 == 0) n->Add<Spinner>();
    // Multiples of 40 are also roots and spinners, so each animated scale sits above 19 children.
    // At scale 1 that makes 50 animators, all sharing one controller.
    if (i % 40 == 0) {
      n->Add<Holder>();
      n->Add<Animator>()->controller = controller;
    }
  }
  // An untimed step first, so that work done only once stays out of the measurement.
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  state.counters["nodes"] = nodes;
}
BENCHMARK(BM_HeadlessFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace virir
