#pragma once
// A world with a registry and a component that writes every hook it receives into a shared log.

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <functional>
#include <string>
#include <vector>

namespace virir::test {

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class Recorder : public Component {
 public:
  std::string tag;
  int value = 0;
  Handle<Node> target;
  std::function<void(Recorder&, const char*)> on_hook;

  static void Describe(Fields<Recorder>& f) {
    f.Field("tag", &Recorder::tag)
        .Field("value", &Recorder::value)
        .Field("target", &Recorder::target);
    f.Handler("Bump", &Recorder::Bump);
  }
  void Bump(int by) { value += by; }

 protected:
  void Hook(const char* h) {
    Log().push_back(tag + ":" + h);
    if (on_hook) on_hook(*this, h);
  }
  void OnCreate() override { Hook("create"); }
  void OnEnable() override { Hook("enable"); }
  void OnStart() override { Hook("start"); }
  void OnUpdate() override { Hook("update"); }
  void OnLate() override { Hook("late"); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }
};

/// A component without an update hook: the world must never put it in its update list.
class Quiet : public Component {};

struct WorldFixture {
  ComponentRegistry registry;
  std::unique_ptr<World> world;
  double real = 0;

  WorldFixture() {
    registry.Add<Recorder>("Recorder");
    registry.Add<Quiet>("Quiet");
    Log().clear();
    world = std::make_unique<World>(
        registry,
        Clocks{[this] { return real; }, [] { return std::chrono::system_clock::time_point{}; }}, 1);
  }
  void Step(float dt = 1.0f / 30) {
    real += dt;
    world->Step(dt);
  }
  Recorder* Add(Node* n, std::string tag) {
    auto* r = n->Add<Recorder>();
    r->tag = std::move(tag);
    return r;
  }
  /// Adds a recorder whose tag is set before its create hook runs (content sets fields first).
  Recorder* AddTagged(Node* n, std::string tag) {
    auto r = std::make_unique<Recorder>();
    r->tag = std::move(tag);
    return static_cast<Recorder*>(n->AddComponent(std::move(r), registry.Find("Recorder")));
  }
};

}  // namespace virir::test
