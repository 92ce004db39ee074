/*
 * Owns the node tree and runs it frame by frame. Nodes and components hold slots in a table, and
 * Lookup compares generations, so the id of a destroyed object resolves to null. Step fixes the
 * order of a frame: scene loads, starts, updates, routines and delayed calls, late updates,
 * destroys, then layout, audio and drawing. Destroyed objects leave the tree and the table at once
 * but stay allocated in a graveyard until a step ends, because their own code may still be on the
 * call stack. Component hooks run through Guard, which logs a standard exception and lets the
 * frame go on.
 */
#include "engine/scene/world.h"

#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_manager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <unordered_map>

namespace virir {

namespace {
// A world saves the previous value and puts it back when it is destroyed, so worlds on one thread
// must end in the reverse order of their creation.
thread_local World* g_current = nullptr;
// Generations are unique across worlds, so a handle kept from a dropped world never resolves.
std::atomic<uint32_t> g_generation{0};
// Shared by all worlds, so serials taken from two different worlds never match.
std::atomic<uint64_t> g_tree_serial{0};

template <class F>
void GuardSystem(World& w, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    w.LogError(std::string("engine step: ") + e.what());
  }
}

// The message reads the component after the hook has thrown. That works even if the hook destroyed
// its own component, since the graveyard still holds it.
template <class F>
void Guard(World& w, const Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    w.LogError(std::string(c.Type().name) + "." + hook + " on \"" + c.GetNode().Name() +
               "\": " + e.what());
  }
}
}  // namespace

// Owns the coroutine frame through handle. Whoever destroys the frame early must also clear the
// handle, or the destructor would destroy it a second time.
struct RoutineState {
  uint64_t id = 0;
  Handle<Component> owner;
  Routine::Handle handle;
  bool running = false;  // inside resume(): its frame must not be destroyed under it
  bool stop = false;
  ~RoutineState() {
    if (handle) handle.destroy();
  }
};

World::World(const ComponentRegistry& registry, Clocks clocks, uint64_t seed)
    : registry_(registry),
      input_(std::make_unique<Input>()),
      random_(std::make_unique<Random>(seed)) {
  previous_current_ = g_current;
  g_current = this;
  time_.clocks = std::move(clocks);
  // Either clock may be left empty by the caller; just the missing one is taken from the system.
  if (!time_.clocks.real_seconds || !time_.clocks.wall_clock) {
    Clocks sys = Clocks::System();
    if (!time_.clocks.real_seconds) time_.clocks.real_seconds = sys.real_seconds;
    if (!time_.clocks.wall_clock) time_.clocks.wall_clock = sys.wall_clock;
  }
  scenes_ = std::make_unique<SceneManager>(*this);
  slots_.reserve(4096);
  slots_.push_back({});  // index 0 is never used
  TreeChanged();
}

void World::TreeChanged() { tree_serial_ = ++g_tree_serial; }

World::~World() {
  // Tear down without hooks: the game is being dropped, as a kill would.
  routines_.clear();
  delayed_calls_.clear();
  for (auto* list : {&roots_, &templates_}) list->clear();
  graveyard_nodes_.clear();
  graveyard_components_.clear();
  for (auto& phase : systems_) phase.clear();
  g_current = previous_current_;
}

World* World::Current() { return g_current; }

// --- object table ----------------------------------------------------------------------------

ObjectId World::Register(Object* o) {
  uint32_t index;
  if (!free_slots_.empty()) {
    // A reused slot gets a new generation: if slot 5 goes from generation 9 to 12, an old id {5,
    // 9} no longer resolves.
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.push_back({});
  }
  uint32_t gen = ++g_generation;
  // Generation 0 means "no object", so it is skipped when the counter wraps.
  if (gen == 0) gen = ++g_generation;
  slots_[index] = {o, gen};
  return {index, gen};
}

// Clearing the id at the end makes a second call do nothing. Otherwise the index would enter the
// free list twice and two objects would share one slot.
void World::Unregister(Object* o) {
  const ObjectId id = o->id_;
  if (id.generation != 0 && id.index < slots_.size() &&
      slots_[id.index].generation == id.generation) {
    slots_[id.index] = {};
    free_slots_.push_back(id.index);
  }
  o->id_ = {};
}

Object* World::Lookup(ObjectId id) const {
  if (id.index >= slots_.size() || id.generation == 0) return nullptr;
  const Slot& s = slots_[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

// --- nodes -----------------------------------------------------------------------------------

Node* World::CreateNode(std::string name, Node* parent) {
  auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
  Node* raw = node.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(node));
    raw->active_in_tree_ = parent->active_in_tree_;
  } else {
    // Only a root is given a scene here. While a scene is being built, the active one is that
    // scene, even for an additive load.
    raw->scene_ = scenes_->ActiveScene();
    roots_.push_back(std::move(node));
    raw->active_in_tree_ = true;
  }
  TreeChanged();
  return raw;
}

// Templates live in a list of their own, so the walks over roots_ (searches, ForEachComponent) do
// not meet them. The new node stays inactive.
Node* World::CreateTemplateNode(std::string name) {
  auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
  Node* raw = node.get();
  raw->template_ = true;
  raw->active_in_tree_ = false;
  templates_.push_back(std::move(node));
  return raw;
}

namespace {
class MapImpl final : public CloneMap {
 public:
  std::unordered_map<const Object*, Object*> map;
  // A reference to something inside the copied tree becomes its copy; one that points outside the
  // tree stays as it is.
  Object* Map(Object* original) const override {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
};
}  // namespace

// Works in two passes: the first builds every node and component and fills the map, the second
// copies fields. A field on the first node may refer to a component on the last, which the map
// would not know yet in a single pass.
std::unique_ptr<Node> World::CloneTree(const Node& original) {
  MapImpl map;
  std::vector<std::pair<const Component*, Component*>> pairs;

  // Build the copy detached and inactive, so that no hook runs before every field is in place.
  std::function<std::unique_ptr<Node>(const Node&, Node*)> copy = [&](const Node& src,
                                                                      Node* dst_parent) {
    auto n = std::unique_ptr<Node>(new Node(*this, src.name_));
    n->tag_ = src.tag_;
    n->layer_ = src.layer_;
    n->active_self_ = src.active_self_;
    n->position_ = src.position_;
    n->rotation_ = src.rotation_;
    n->scale_ = src.scale_;
    n->parent_ = dst_parent;
    map.map[&src] = n.get();
    for (const auto& c : src.components_) {
      if (c->IsDestroying()) continue;
      const ComponentType& type = c->Type();
      // Without a factory the component is left out, and the rest of the tree is still copied.
      if (!type.make) {
        LogError("cannot copy the unlisted component on \"" + src.name_ + "\"");
        continue;
      }
      std::unique_ptr<Component> cc = type.make();
      Component* raw = cc.get();
      raw->node_ = n.get();
      raw->SetType(type);
      raw->enabled_ = c->enabled_;
      raw->update_order_ = c->update_order_;
      // A fresh serial places the copy after older components of equal update order. It must not
      // be 0, since Enabled does not list a component whose serial is 0.
      raw->serial_ = ++next_serial_;
      n->components_.push_back(std::move(cc));
      map.map[c.get()] = raw;
      pairs.emplace_back(c.get(), raw);
    }
    for (const auto& ch : src.children_)
      if (!ch->IsDestroying()) n->children_.push_back(copy(*ch, n.get()));
    return n;
  };
  std::unique_ptr<Node> root = copy(original, nullptr);
  for (auto [src, dst] : pairs) {
    auto& s = const_cast<Component&>(*src);
    for (const FieldInfo& f : dst->Type().fields) f.codec->Copy(f.address(s), f.address(*dst), map);
  }
  return root;
}

Node* World::Instantiate(const Node& original, Node* parent, bool keep_world) {
  std::unique_ptr<Node> root = CloneTree(original);
  Node* raw = root.get();
  // The world transform is stored as the local one first. For a new root that is already right;
  // under a parent it is converted below.
  if (keep_world) {
    raw->position_ = original.WorldPosition();
    raw->rotation_ = original.WorldRotation();
    raw->scale_ = original.LossyScale();
  }
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(root));
    if (keep_world) {
      const Vec3 p = raw->position_, ps = parent->LossyScale();
      const Quat q = raw->rotation_;
      // With an unrotated parent at x = 10 and scale 2, a world x of 14 becomes a local x of (14 -
      // 10) / 2 = 2, and a world scale of 1 becomes 0.5.
      raw->position_ = Vec3(glm::inverse(parent->LocalToWorld()) * Vec4(p, 1));
      raw->rotation_ = glm::inverse(parent->WorldRotation()) * q;
      for (int i = 0; i < 3; ++i)
        if (ps[i] != 0) raw->scale_[i] /= ps[i];
    }
  } else {
    raw->scene_ = scenes_->ActiveScene();
    roots_.push_back(std::move(root));
  }
  TreeChanged();
  raw->MarkTransformDirty();
  const bool active = raw->active_self_ && (parent ? parent->active_in_tree_ : true);
  // Comes last, because activation runs hooks, and these must find the copy linked, placed and
  // with its fields filled. Under an inactive parent the copy stays inactive.
  if (active) raw->SetActiveInTree(true);
  return raw;
}

Node* World::InstantiateTemplate(const Node& original) {
  std::unique_ptr<Node> root = CloneTree(original);
  Node* raw = root.get();
  raw->template_ = true;
  templates_.push_back(std::move(root));
  return raw;
}

// Never destroys at once: the node waits for RunDeferredDestroys. Both lists hold handles, so a
// node that is asked for twice, or that dies earlier by other means, is skipped there.
void World::Destroy(Node* node, float delay) {
  if (!node || node->IsDestroying()) return;
  if (delay > 0)
    delayed_destroys_.push_back({Handle<Node>(node), delay});
  else
    end_of_frame_destroys_.emplace_back(node);
}

void World::DestroyNow(Node* node) {
  if (node && !node->IsDestroying()) DestroyNodeNow(node);
}

// Unlike the node version, this takes effect before it returns.
void World::Destroy(Component* c) {
  if (c && !c->IsDestroying()) DestroyComponentNow(c);
}

void World::DestroyComponentNow(Component* c) {
  // Set before any hook, so that a hook which destroys the component again returns early.
  c->destroying_ = true;
  TreeChanged();
  Handle<Component> h(c);
  if (c->live_enabled_) Disabled(*c);
  // Must come before Unregister, which clears the id that StopRoutines compares with.
  StopRoutines(*c);
  // A component whose create hook never ran gets no destroy hook either.
  if (c->created_) Guard(*this, *c, "destroy", [c] { c->OnDestroy(); });
  Node& n = *c->node_;
  // Looked up only now, since the hooks above may have changed the list.
  auto it = std::find_if(n.components_.begin(), n.components_.end(),
                         [c](const auto& p) { return p.get() == c; });
  if (it != n.components_.end()) {
    std::unique_ptr<Component> owned = std::move(*it);
    n.components_.erase(it);
    Unregister(c);
    Bury(std::move(owned));
  }
}

void World::DestroyNodeNow(Node* node) {
  // Disable hooks first, as a deactivation would, then destroy hooks, in tree order. The node is
  // marked before any hook runs, so that a hook destroying it again does nothing; its children
  // are marked after their disable hooks, which they still get.
  node->destroying_ = true;
  std::function<void(Node*)> mark = [&](Node* n) {
    n->destroying_ = true;
    for (const auto& ch : n->children_) mark(ch.get());
  };
  if (node->active_in_tree_) node->SetActiveInTree(false);
  mark(node);
  TreeChanged();
  // Hooks may destroy components or whole children: walk snapshots of handles.
  std::function<void(Node*)> destroy_hooks = [&](Node* n) {
    // A handle whose component was destroyed by an earlier hook resolves to null and is passed
    // over.
    std::vector<Handle<Component>> components;
    for (const auto& c : n->components_) components.emplace_back(c.get());
    for (const Handle<Component>& h : components) {
      Component* c = h.Get();
      if (!c || c->destroying_) continue;
      c->destroying_ = true;
      StopRoutines(*c);
      if (c->created_) Guard(*this, *c, "destroy", [c] { c->OnDestroy(); });
    }
    std::vector<Handle<Node>> children;
    for (const auto& ch : n->children_) children.emplace_back(ch.get());
    for (const Handle<Node>& h : children)
      if (Node* ch = h.Get()) destroy_hooks(ch);
  };
  destroy_hooks(node);
  TreeChanged();
  if (!Lookup(node->Id())) return;  // a destroy hook took it already
  // Done only after all destroy hooks, so that during them handles between the nodes of this tree
  // still resolve.
  std::function<void(Node*)> unregister = [&](Node* n) {
    for (const auto& c : n->components_) Unregister(c.get());
    for (const auto& ch : n->children_) unregister(ch.get());
    Unregister(n);
  };
  unregister(node);
  std::unique_ptr<Node> owned;
  node->DetachFromParent(owned);
  if (owned) Bury(std::move(owned));
}

void World::Bury(std::unique_ptr<Node> node) { graveyard_nodes_.push_back(std::move(node)); }
void World::Bury(std::unique_ptr<Component> c) { graveyard_components_.push_back(std::move(c)); }

// Also visits components on inactive nodes. It walks the live lists, so fn must not add or remove
// nodes or components; SetBackground collects handles first for this reason.
void World::ForEachComponent(const std::function<void(Component&)>& fn) const {
  std::function<void(const Node&)> walk = [&](const Node& n) {
    for (const auto& c : n.components_)
      if (!c->IsDestroying()) fn(*c);
    for (const auto& ch : n.children_) walk(*ch);
  };
  for (const auto& r : roots_) walk(*r);
}

Node* World::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->IsDestroying() || r->name_ != first) continue;
    // For "A/B/C" the root A is asked for "B/C". Only the first root with a matching name is
    // searched, even if the rest of the path is not found under it.
    return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node* World::FindWithTag(std::string_view tag) const {
  std::function<Node*(Node&)> walk = [&](Node& n) -> Node* {
    // An inactive node hides its whole subtree from the search, which goes depth first with a
    // parent before its children.
    if (!n.active_in_tree_) return nullptr;
    if (n.tag_ == tag && !n.IsDestroying()) return &n;
    for (const auto& ch : n.children_)
      if (Node* f = walk(*ch)) return f;
    return nullptr;
  };
  for (const auto& r : roots_)
    if (Node* f = walk(*r)) return f;
  return nullptr;
}

// --- hooks -----------------------------------------------------------------------------------

void World::Created(Component& c) {
  // Set before the hook, so a component whose OnCreate throws still counts as created and gets its
  // destroy hook later.
  c.created_ = true;
  Guard(*this, c, "create", [&c] { c.OnCreate(); });
}

void World::Enabled(Component& c) {
  c.live_enabled_ = true;
  const ComponentType& t = c.Type();
  if (t.updates || t.lates) {
    // Listed once in its life: the entry stays while the component is disabled, and RunUpdates
    // passes over it. Listing it at each enable would run its hooks several times a frame.
    if (c.serial_ != 0 && !c.listed_) {
      c.listed_ = true;
      Updater u{Handle<Component>(&c), c.update_order_, c.serial_};
      if (t.updates) updaters_.push_back(u);
      if (t.lates) laters_.push_back(u);
      updaters_dirty_ = true;
    }
  }
  // Queued before the enable hook, so this component starts ahead of any that its OnEnable brings
  // in.
  if (!c.started_ && !c.start_queued_) QueueStart(c);
  Guard(*this, c, "enable", [&c] { c.OnEnable(); });
}

void World::Disabled(Component& c) {
  c.live_enabled_ = false;
  Guard(*this, c, "disable", [&c] { c.OnDisable(); });
}

void World::QueueStart(Component& c) {
  c.start_queued_ = true;
  start_queue_.emplace_back(&c);
}

void World::RunStarts() {
  // Starts queued by a start run in the same pass, in order.
  for (size_t i = 0; i < start_queue_.size(); ++i) {
    Component* c = start_queue_[i].Get();
    if (!c) continue;
    // Cleared even when the start is put off, since Enabled queues a component only while this
    // flag is false.
    c->start_queued_ = false;
    if (c->started_ || !c->IsActiveAndEnabled()) continue;  // queued again on its next enable
    c->started_ = true;
    Guard(*this, *c, "start", [c] { c->OnStart(); });
  }
  start_queue_.clear();
}

void World::RunUpdates(bool late) {
  auto& list = late ? laters_ : updaters_;
  if (updaters_dirty_) {
    for (auto* l : {&updaters_, &laters_}) {
      for (auto& u : *l)
        if (Component* c = u.c.Get()) u.order = c->update_order_;
      std::stable_sort(l->begin(), l->end(), [](const Updater& a, const Updater& b) {
        return a.order != b.order ? a.order < b.order : a.serial < b.serial;
      });
    }
    updaters_dirty_ = false;
  }
  // Components enabled during this walk are appended and wait for the next frame.
  const size_t count = list.size();
  bool dead = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i].c.Get();
    if (!c) {
      dead = true;
      continue;
    }
    // A component enabled after the last RunStarts has not started yet, and its start hook must
    // come before its first update.
    if (!c->started_ || !c->IsActiveAndEnabled()) continue;
    if (late)
      Guard(*this, *c, "late", [c] { c->OnLate(); });
    else
      Guard(*this, *c, "update", [c] { c->OnUpdate(); });
  }
  // Dead entries are removed after the walk, so that indices hold during it.
  if (dead) std::erase_if(list, [](const Updater& u) { return !u.c; });
}

void World::RunDeferredDestroys() {
  for (auto& d : delayed_destroys_) {
    // The frame of the request counts too: at 1/30 s a frame, a delay of 0.05 s set during an
    // update has 0.017 s left at the end of that frame, and the node goes at the end of the next.
    d.remaining -= time_.delta;
    if (d.remaining <= 0 && d.node) end_of_frame_destroys_.push_back(d.node);
  }
  std::erase_if(delayed_destroys_,
                [](const DelayedDestroy& d) { return d.remaining <= 0 || !d.node; });
  // Destroy hooks may destroy more nodes; they go in this same pass.
  for (size_t i = 0; i < end_of_frame_destroys_.size(); ++i)
    if (Node* n = end_of_frame_destroys_[i].Get(); n && !n->IsDestroying()) DestroyNodeNow(n);
  end_of_frame_destroys_.clear();
}

// --- routines --------------------------------------------------------------------------------

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid() || owner.IsDestroying()) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = ++next_routine_id_;
  state->owner.Reset(&owner);
  state->handle = routine.Release();
  state->handle.promise().id = state->id;
  state->handle.promise().owner = owner.Id();
  const uint64_t id = state->id;
  // The state sits behind a unique_ptr, so this pointer holds even if the routine starts others
  // and routines_ grows.
  RoutineState* raw = state.get();
  routines_.push_back(std::move(state));
  raw->handle.promise().started = true;
  ResumeRoutine(*raw);  // runs to its first wait now
  return raw->handle ? RoutineId{id} : RoutineId{};
}

namespace {
// A routine may stop itself (or its owner may die) while it runs: then it ends at its next wait.
void Kill(RoutineState& r) {
  if (!r.handle) return;
  // A coroutine frame cannot be destroyed while it executes. The flag makes ResumeRoutine do it
  // once control is back.
  if (r.running) {
    r.stop = true;
    return;
  }
  r.handle.destroy();
  // The empty entry stays in routines_ until RunRoutines erases it, so a stop made during a walk
  // does not shift the list.
  r.handle = {};
}
}  // namespace

void World::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r && r->id == id.value) Kill(*r);
}

void World::StopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r && r->handle && r->handle.promise().owner == owner.Id()) Kill(*r);
}

void World::StopRoutinesBelow(const Node& node) {
  for (auto& r : routines_) {
    if (!r || !r->handle) continue;
    Component* c = r->owner.Get();
    if (c && c->GetNode().IsChildOf(&node)) Kill(*r);
  }
}

void World::ResumeRoutine(RoutineState& r) {
  r.running = true;
  r.handle.resume();
  r.running = false;
  if (r.stop || r.handle.done()) {
    r.handle.destroy();
    r.handle = {};
  }
}

bool World::RoutineAlive(uint64_t id) const {
  for (const auto& r : routines_)
    if (r && r->handle && r->id == id) return true;
  return false;
}

void World::RunRoutines() {
  // Routines started during this pass have already run to their first wait, and are not visited
  // until the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState* r = routines_[i].get();
    if (!r || !r->handle) continue;
    if (!r->owner) {
      Kill(*r);
      continue;
    }
    auto& p = r->handle.promise();
    if (p.waited_frame >= time_.frame) continue;  // never resumes in the frame it waited in
    Wait& w = p.wait;
    bool ready = false;
    switch (w.kind) {
      case Wait::Kind::Frame:
        ready = true;
        break;
      case Wait::Kind::Seconds:
        // Counts game time, so it stands still when delta is 0, while RealSeconds goes on.
        w.seconds -= time_.delta;
        ready = w.seconds <= 1e-5f;  // 15 frames of 1/30 s make 0.5 s despite rounding
        break;
      case Wait::Kind::RealSeconds:
        ready = time_.RealSeconds() >= w.deadline;
        break;
      case Wait::Kind::Until: {
        try {
          ready = w.until();
        } catch (const std::exception& e) {
          LogError(std::string("routine condition: ") + e.what());
          // A condition that throws counts as met; otherwise the routine would wait and log the
          // same error every frame.
          ready = true;
        }
        break;
      }
      case Wait::Kind::Routine:
        // A routine that was stopped ends this wait just like one that finished.
        ready = !RoutineAlive(w.routine);
        break;
    }
    if (!ready) continue;
    ResumeRoutine(*r);
  }
  std::erase_if(routines_, [](const auto& r) { return !r->handle; });

  for (size_t i = 0; i < delayed_calls_.size(); ++i) {
    DelayedCall& d = delayed_calls_[i];
    if (!d.owner) {
      d.fn = nullptr;
      continue;
    }
    if (d.frame >= time_.frame) continue;
    d.remaining -= time_.delta;
    if (d.remaining > 0) continue;
    // Moved out and cleared before the call, because the function may add delayed calls, which can
    // reallocate the list and leave d dangling. The empty fn also marks the entry for removal
    // below.
    auto fn = std::move(d.fn);
    d.fn = nullptr;
    Component* owner = d.owner.Get();
    Guard(*this, *owner, "delayed call", [&fn] { fn(); });
  }
  std::erase_if(delayed_calls_, [](const DelayedCall& d) { return !d.fn; });
}

// --- the frame -------------------------------------------------------------------------------

void World::Step(float dt) {
  const double now = time_.RealSeconds();
  time_.real_delta =
      last_real_ < 0 ? dt : float(std::min(now - last_real_, double(Time::kMaxDelta)));
  last_real_ = now;
  // A 3 s stall advances the game by 0.2 s, and a negative dt counts as 0.
  time_.delta = std::clamp(dt, 0.0f, Time::kMaxDelta);
  time_.game_seconds += time_.delta;
  ++time_.frame;
  ++stepping_depth_;

  input_->BeginFrame();
  // Runs ahead of the starts, so components of a scene activated here start and get their first
  // update in this same frame.
  scenes_->Step();
  Boundary();
  RunStarts();
  Boundary();
  for (auto& s : systems_[size_t(Phase::Input)]) GuardSystem(*this, [&] { s->Step(*this); });
  Boundary();
  RunUpdates(false);
  Boundary();
  RunRoutines();
  Boundary();
  for (auto& s : systems_[size_t(Phase::Animate)]) GuardSystem(*this, [&] { s->Step(*this); });
  // A second pass for components that updates and routines brought in: they can get OnLate in this
  // frame, though their first OnUpdate waits for the next.
  RunStarts();
  Boundary();
  RunUpdates(true);
  for (auto& s : systems_[size_t(Phase::Late)]) GuardSystem(*this, [&] { s->Step(*this); });
  Boundary();
  // Done before layout and drawing, so nodes destroyed in this frame are out of the tree by then.
  RunDeferredDestroys();
  for (Phase p : {Phase::Layout, Phase::Audio, Phase::Draw})
    for (auto& s : systems_[size_t(p)]) GuardSystem(*this, [&] { s->Step(*this); });

  --stepping_depth_;
  // The hooks of this step have returned, so the memory of what they destroyed can go.
  graveyard_components_.clear();
  graveyard_nodes_.clear();
}

// Reaches the systems of every phase, and Step calls it seven times, so work done in a system's
// Boundary repeats that often per frame.
void World::Boundary() {
  for (auto& phase : systems_)
    for (auto& s : phase) GuardSystem(*this, [&] { s->Boundary(*this); });
}

void World::SetBackground(bool background) {
  if (background_ == background) return;
  background_ = background;
  for (auto& phase : systems_)
    for (auto& s : phase) s->Background(*this, background);
  // Handles are taken first, since a hook may destroy components that come later.
  std::vector<Handle<Component>> all;
  ForEachComponent([&](Component& c) {
    if (c.IsActiveAndEnabled()) all.emplace_back(&c);
  });
  for (auto& h : all)
    if (Component* c = h.Get())
      Guard(*this, *c, background ? "background" : "foreground",
            [c, background] { background ? c->OnBackground() : c->OnForeground(); });
}

void World::LogError(std::string message) {
  if (on_error)
    on_error(message);
  else
    std::fprintf(stderr, "virir: %s\n", message.c_str());
}

}  // namespace virir
