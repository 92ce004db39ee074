#pragma once
// The one world: every node, component, routine, clock and random draw of a running game belongs to
// it, so a test can boot the game, drop it and boot it again with nothing carried over.
//
// A frame (Step):
//   1. platform events become input state; finished scene loads activate, in request order
//   2. pending start hooks
//   3. pointer events go to the UI                      (Phase::Input systems)
//   4. update hooks, by update order, then by creation
//   5. routines and delayed calls resume
//   6. animators, tweens and particles step             (Phase::Animate systems)
//   7. pending start hooks again, then late hooks       (Phase::Late systems after the hooks)
//   8. deferred destruction, then layout, audio and drawing (Phase::Layout, Audio, Draw systems)

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace virir {

class ComponentRegistry;
class SceneManager;
class Input;
class Random;
struct RoutineState;

/// A piece of the engine that steps with the frame (the UI event system, the animator, audio...).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void Step(World&) {}
  /// Between the steps of a frame (queued animator requests land here).
  virtual void Boundary(World&) {}
  /// The app went to the background (true) or came back.
  virtual void Background(World&, bool) {}
};

enum class Phase : uint8_t { Input, Animate, Late, Layout, Audio, Draw, Count };

class World {
 public:
  World(const ComponentRegistry& registry, Clocks clocks, uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world of this thread; set by the constructor, cleared by the destructor.
  static World* Current();

  const ComponentRegistry& Registry() const { return registry_; }
  Time& GetTime() { return time_; }
  Input& GetInput() { return *input_; }
  Random& Rng() { return *random_; }
  SceneManager& Scenes() { return *scenes_; }

  /// Runs one frame of `dt` seconds (capped, so a hitch never turns a tap into a hold).
  void Step(float dt);
  uint64_t Frame() const { return time_.frame; }

  // --- nodes ------------------------------------------------------------------------------
  /// A new active node: a root of the active scene, or the last child of `parent`.
  Node* CreateNode(std::string name, Node* parent = nullptr);
  /// A node that belongs to no scene and never gets hooks: the root of a loaded template.
  Node* CreateTemplateNode(std::string name);
  /// Copies a subtree with its current field values, remapping references inside it. The copy
  /// becomes the last child of `parent` (or a root) and its hooks run as for a new node.
  Node* Instantiate(const Node& original, Node* parent = nullptr, bool keep_world = false);
  /// A dormant copy, held as a template (a template that builds on another starts this way).
  Node* InstantiateTemplate(const Node& original);

  /// At the end of this frame, after `delay` seconds (running on while the node is inactive), or
  /// now.
  void Destroy(Node* node, float delay = 0);
  void DestroyNow(Node* node);
  void Destroy(Component* component);

  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
  /// Changes whenever a search of the tree may find something else: a node made, moved,
  /// reordered, switched on or off in the tree, or destroyed, a component added or destroyed.
  /// Unique across worlds, so a value kept from a dropped world never matches this one's.
  uint64_t TreeSerial() const { return tree_serial_; }
  /// First active component of type T in tree order over all roots; finds one inside its own
  /// create.
  template <class T>
  T* FindFirst() const {
    for (const auto& r : roots_)
      if (T* t = r->GetInChildren<T>(false)) return t;
    return nullptr;
  }
  template <class T>
  void FindAll(std::vector<T*>& out, bool include_inactive) const {
    for (const auto& r : roots_) r->GetAllInChildren<T>(out, include_inactive);
  }
  /// Every live component, inactive ones too, in tree order (the pause needs them all).
  void ForEachComponent(const std::function<void(Component&)>& fn) const;
  /// A node by its full path from a root ("Common/SceneMan"), or null.
  Node* FindPath(std::string_view path) const;
  Node* FindWithTag(std::string_view tag) const;

  // --- systems and app state ----------------------------------------------------------------
  template <class S>
  S& System() {
    auto it = systems_by_type_.find(typeid(S));
    return *static_cast<S*>(it->second);
  }
  template <class S>
  S* FindSystem() {
    auto it = systems_by_type_.find(typeid(S));
    return it == systems_by_type_.end() ? nullptr : static_cast<S*>(it->second);
  }
  template <class S, class... A>
  S& AddSystem(Phase phase, A&&... args) {
    auto s = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *s;
    systems_by_type_[typeid(S)] = s.get();
    systems_[size_t(phase)].push_back(std::move(s));
    return ref;
  }

  /// The app went to the background or came back; every active component hears it.
  void SetBackground(bool background);
  bool InBackground() const { return background_; }

  /// Set by the game ("quit"); the runner ends the loop.
  void RequestQuit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }

  /// Reports bad content or I/O trouble to the platform log (never to the game's silent facade).
  void LogError(std::string message);
  std::function<void(const std::string&)> on_error;

 private:
  friend class Node;
  friend class Component;
  friend class Object;
  friend class SceneManager;

  std::unique_ptr<Node> CloneTree(const Node& original);

  // object table
  ObjectId Register(Object* o);
  void Unregister(Object* o);
  Object* Lookup(ObjectId id) const;

  // hooks
  void Created(Component& c);  // after adding to an active node, or when a node first activates
  void Enabled(Component& c);
  void Disabled(Component& c);
  void QueueStart(Component& c);
  void RunStarts();
  void RunUpdates(bool late);
  void RunRoutines();
  void RunDeferredDestroys();
  void Boundary();
  void DestroyNodeNow(Node* node);
  void DestroyComponentNow(Component* c);
  void Bury(std::unique_ptr<Node> node);
  void Bury(std::unique_ptr<Component> c);
  void TreeChanged();

  // routines
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  void StopRoutinesBelow(const Node& node);
  void ResumeRoutine(RoutineState& r);
  bool RoutineAlive(uint64_t id) const;
  friend struct WaitAwaiter;
  friend class Routine;

  const ComponentRegistry& registry_;
  Time time_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<SceneManager> scenes_;

  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;

  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<std::unique_ptr<Node>> templates_;
  uint64_t tree_serial_ = 0;
  std::vector<std::unique_ptr<Node>> graveyard_nodes_;
  std::vector<std::unique_ptr<Component>> graveyard_components_;

  std::vector<Handle<Component>> start_queue_;
  struct Updater {
    Handle<Component> c;
    int order;
    uint64_t serial;
  };
  std::vector<Updater> updaters_;
  std::vector<Updater> laters_;
  bool updaters_dirty_ = false;

  struct DelayedDestroy {
    Handle<Node> node;
    float remaining;
  };
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<Handle<Node>> end_of_frame_destroys_;
  std::vector<Handle<Component>> component_destroys_;

  std::vector<std::unique_ptr<RoutineState>> routines_;
  uint64_t next_routine_id_ = 0;
  struct DelayedCall {
    Handle<Component> owner;
    float remaining;
    uint64_t frame;
    std::function<void()> fn;
  };
  std::vector<DelayedCall> delayed_calls_;

  std::vector<std::unique_ptr<WorldSystem>> systems_[size_t(Phase::Count)];
  std::unordered_map<std::type_index, WorldSystem*> systems_by_type_;

  uint64_t next_serial_ = 0;
  double last_real_ = -1;
  int stepping_depth_ = 0;
  bool background_ = false;
  bool quit_requested_ = false;
  World* previous_current_ = nullptr;
};

/// The active components of type T over all roots, in tree order, as World::FindAll finds them,
/// searched again only when the tree has changed since: what a system that looks every frame
/// keeps. The list holds until the next call, and its components may be destroyed by hooks
/// meanwhile, as those of any search may.
template <class T>
class TreeList {
 public:
  const std::vector<T*>& Of(const World& world) {
    if (serial_ != world.TreeSerial()) {
      items_.clear();
      world.FindAll<T>(items_, false);
      serial_ = world.TreeSerial();
    }
    return items_;
  }

 private:
  std::vector<T*> items_;
  uint64_t serial_ = 0;
};

}  // namespace virir
