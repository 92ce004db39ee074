/*
 * Pins down the world's contract with components: which hooks run, in what order, and when
 * destruction takes effect. Most tests add recorders, step the world, and compare the shared log
 * with the exact sequence expected, clearing it first where the setup hooks would get in the way.
 * The rest cover path lookup, kept lists, handles, event dispatch and scene loading. The log is a
 * static shared by all fixtures, so a new WorldFixture empties it.
 */
#include "engine/scene/world.h"

#include "engine/scene/event.h"
#include "engine/scene/scene_manager.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Strings = std::vector<std::string>;

TEST(World, CreateAndEnableRunInsideAddStartWaitsForTheFrame) {
  WorldFixture f;
  Node* n = f.world->CreateNode("n");
  f.AddTagged(n, "a");
  EXPECT_EQ(Log(), (Strings{"a:create", "a:enable"}));
  Log().clear();
  f.Step();
  EXPECT_EQ(Log(), (Strings{"a:start", "a:update", "a:late"}));
}

TEST(World, InactiveNodeGetsNoHooksUntilActivatedAndStartWaits) {
  WorldFixture f;
  Node* parent = f.world->CreateNode("p");
  Node* child = f.world->CreateNode("c", parent);
  // The parent goes off before the component is added, so even the create hook has to wait for
  // activation.
  parent->SetActive(false);
  Recorder* r = f.AddTagged(child, "c");
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(parent->GetInChildren<Recorder>(true), r);  // found, though never created
  EXPECT_EQ(parent->GetInChildren<Recorder>(false), nullptr);
  f.Step();
  EXPECT_TRUE(Log().empty());
  parent->SetActive(true);
  EXPECT_EQ(Log(), (Strings{"c:create", "c:enable"}));
  Log().clear();
  parent->SetActive(false);
  EXPECT_EQ(Log(), (Strings{"c:disable"}));  // an ancestor's switch reaches the child
  Log().clear();
  f.Step();
  // The component was switched off before any frame could start it, so the start hook is still
  // owed and comes now. Create is not repeated.
  parent->SetActive(true);
  f.Step();
  EXPECT_EQ(Log(), (Strings{"c:enable", "c:start", "c:update", "c:late"}));
}

TEST(World, EveryCreateOfALoadedTreePrecedesEveryStart) {
  WorldFixture f;
  Node* tmpl = f.world->CreateTemplateNode("t");
  f.AddTagged(tmpl, "root");
  Node* kid = f.world->CreateNode("k", tmpl);
  f.AddTagged(kid, "kid");
  EXPECT_TRUE(Log().empty());  // templates get no hooks
  // Each component is enabled right after its own create, before the kid is created. A create hook
  // may thus find its own component's fields set, but must not expect the components below it to
  // have been created.
  f.world->Instantiate(*tmpl);
  f.Step();
  EXPECT_EQ(Log(), (Strings{"root:create", "root:enable", "kid:create", "kid:enable", "root:start",
                            "kid:start", "root:update", "kid:update", "root:late", "kid:late"}));
}

// Writes its name to the same log as the recorders, so that one list shows how system steps and
// component hooks interleave.
class PhaseMarker : public WorldSystem {
 public:
  explicit PhaseMarker(std::string name) : name_(std::move(name)) {}
  void Step(World&) override { Log().push_back("system:" + name_); }

 private:
  std::string name_;
};
// Each marker is a type of its own, because AddSystem takes the system's type as its template
// argument.
struct InputMarker : PhaseMarker {
  InputMarker() : PhaseMarker("input") {}
};
struct AnimateMarker : PhaseMarker {
  AnimateMarker() : PhaseMarker("animate") {}
};
struct LateMarker : PhaseMarker {
  LateMarker() : PhaseMarker("late") {}
};
struct LayoutMarker : PhaseMarker {
  LayoutMarker() : PhaseMarker("layout") {}
};
struct DrawMarker : PhaseMarker {
  DrawMarker() : PhaseMarker("draw") {}
};

TEST(World, AFrameRunsItsStepsInOrder) {
  WorldFixture f;
  f.world->AddSystem<InputMarker>(Phase::Input);
  f.world->AddSystem<AnimateMarker>(Phase::Animate);
  f.world->AddSystem<LateMarker>(Phase::Late);
  f.world->AddSystem<LayoutMarker>(Phase::Layout);
  f.world->AddSystem<DrawMarker>(Phase::Draw);
  Node* n = f.world->CreateNode("n");
  Node* doomed = f.world->CreateNode("doomed");
  f.AddTagged(doomed, "doomed");
  Recorder* a = f.AddTagged(n, "a");
  // This step gets the start hooks of both recorders out of the way, so the log compared below
  // holds only what the two later frames do.
  f.Step();
  Log().clear();
  bool once = true;
  a->on_hook = [&](Recorder& self, const char* h) {
    // The update hook fires again in the second frame. Without the flag it would add another "b"
    // and start another routine there.
    if (std::string(h) != "update" || !once) return;
    once = false;
    f.AddTagged(&self.GetNode(), "b");  // added during the updates: starts before the late hooks
    f.world->Destroy(doomed);           // at the end of the frame, before layout
    // The lambda captures nothing, which matters here: the closure is a temporary that dies with
    // this statement, while the coroutine resumes one frame later.
    self.StartRoutine([]() -> Routine {
      co_await NextFrame();
      Log().push_back("routine");
    }());
  };
  f.Step();
  f.Step();
  EXPECT_EQ(Log(),
            (Strings{// the frame that sets everything going
                     "system:input", "doomed:update", "a:update", "b:create", "b:enable",
                     "system:animate", "b:start", "doomed:late", "a:late", "b:late", "system:late",
                     "doomed:disable", "doomed:destroy", "system:layout", "system:draw",
                     // the next: input, updates, routines, animation, late, layout, draw
                     "system:input", "a:update", "b:update", "routine", "system:animate", "a:late",
                     "b:late", "system:late", "system:layout", "system:draw"}));
}

TEST(World, ComponentMayDeactivateItsNodeInCreate) {
  WorldFixture f;
  Node* n = f.world->CreateNode("n");
  auto r = std::make_unique<Recorder>();
  r->tag = "a";
  r->on_hook = [](Recorder& self, const char* h) {
    if (std::string(h) == "create") self.GetNode().SetActive(false);
  };
  n->AddComponent(std::move(r), f.registry.Find("Recorder"));
  f.Step();
  // Enable does not follow the create hook once the node is off, so start and update do not
  // either. There is no disable, since the component was never enabled.
  EXPECT_EQ(Log(), (Strings{"a:create"}));
  EXPECT_FALSE(n->ActiveInTree());
}

TEST(World, UpdatesRunByOrderThenCreation) {
  WorldFixture f;
  Node* n = f.world->CreateNode("n");
  f.AddTagged(n, "b");
  f.AddTagged(n, "c");
  Recorder* first = f.AddTagged(n, "a");
  // The order is changed after the component was added last, and it still moves ahead of "b" and
  // "c", which keep their order of creation. The late hooks follow the same order.
  first->SetUpdateOrder(-10);
  f.Step();
  Log().clear();
  f.Step();
  EXPECT_EQ(Log(), (Strings{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
}

TEST(World, DestructionRules) {
  WorldFixture f;
  Node* a = f.world->CreateNode("a");
  Recorder* ra = f.AddTagged(a, "a");
  Handle<Node> ha(a);
  Handle<Recorder> hra(ra);
  f.Step();
  Log().clear();

  // End of frame: alive for the rest of the frame, gone after it, disable before destroy.
  f.world->Destroy(a);
  f.world->Destroy(a);  // twice is harmless
  EXPECT_TRUE(ha);
  f.Step();
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hra);
  // Update and late are in the list because Destroy on a node only marks it; the hooks of the
  // current frame still run before disable and destroy.
  EXPECT_EQ(Log(), (Strings{"a:update", "a:late", "a:disable", "a:destroy"}));

  // At once, from inside its own update hook, twice.
  Node* b = f.world->CreateNode("b");
  Recorder* rb = f.AddTagged(b, "b");
  rb->on_hook = [&f](Recorder& self, const char* h) {
    if (std::string(h) == "update") {
      f.world->DestroyNow(&self.GetNode());
      f.world->DestroyNow(&self.GetNode());
      self.value = 7;  // still valid until the hook returns
    }
  };
  Handle<Node> hb(b);
  Log().clear();
  f.Step();
  EXPECT_FALSE(hb);
  // No late hook follows: the node was already gone when the frame reached that pass. The second
  // DestroyNow adds no second disable or destroy.
  EXPECT_EQ(Log(), (Strings{"b:start", "b:update", "b:disable", "b:destroy"}));

  // A component alone.
  Node* c = f.world->CreateNode("c");
  Recorder* rc = f.AddTagged(c, "c");
  Log().clear();
  // Unlike a node, a component given to Destroy goes at once: the lookup fails and both hooks have
  // run without a step.
  f.world->Destroy(rc);
  EXPECT_EQ(c->Get<Recorder>(), nullptr);
  EXPECT_EQ(Log(), (Strings{"c:disable", "c:destroy"}));
}

TEST(World, HooksThatDestroyAgainOrRemoveComponentsLeaveTheWorldWhole) {
  WorldFixture f;
  // A node destroyed at once from its own disable hook, and again from its destroy hook.
  Node* a = f.world->CreateNode("a");
  Recorder* ra = f.AddTagged(a, "a");
  // The outer DestroyNow is entered again from within both hooks, so this covers calls nested in a
  // destruction that is already under way. Each hook must still be heard just once.
  ra->on_hook = [&f](Recorder& self, const char* h) {
    if (std::string(h) == "disable" || std::string(h) == "destroy")
      f.world->DestroyNow(&self.GetNode());
  };
  f.world->DestroyNow(a);
  EXPECT_EQ(Log(), (Strings{"a:create", "a:enable", "a:disable", "a:destroy"}));
  // The object table is whole: new objects get handles of their own that resolve.
  std::vector<Handle<Node>> fresh;
  for (int i = 0; i < 4; ++i) fresh.emplace_back(f.world->CreateNode("n" + std::to_string(i)));
  for (const auto& h : fresh) EXPECT_TRUE(h);

  // A disable hook that destroys another component of its node: the rest still hear theirs.
  Log().clear();
  Node* b = f.world->CreateNode("b");
  Recorder* first = f.AddTagged(b, "first");
  Recorder* second = f.AddTagged(b, "second");
  f.AddTagged(b, "third");
  second->on_hook = [&f, first](Recorder&, const char* h) {
    // "first" has had its disable by now, so destroying it logs only its destroy, between the
    // disables of "second" and "third". The walk over the node's components must not skip "third"
    // when the list shrinks under it.
    if (std::string(h) == "disable") f.world->Destroy(first);
  };
  Log().clear();
  b->SetActive(false);
  b->SetActive(true);
  EXPECT_EQ(Log(), (Strings{"first:disable", "second:disable", "first:destroy", "third:disable",
                            "second:enable", "third:enable"}));
}

TEST(World, DelayedDestroyRunsOnWhileInactive) {
  WorldFixture f;
  Node* n = f.world->CreateNode("n");
  Handle<Node> h(n);
  f.world->Destroy(n, 0.5f);
  n->SetActive(false);
  // Fourteen steps of 1/30 s make about 0.467 s, short of the delay. The fifteenth lands on 0.5 s
  // give or take rounding, so two more steps are taken before the handle is checked, which makes
  // 0.533 s.
  for (int i = 0; i < 14; ++i) f.Step();
  EXPECT_TRUE(h);
  f.Step();
  f.Step();
  EXPECT_FALSE(h);
}

TEST(World, PathLookup) {
  WorldFixture f;
  Node* root = f.world->CreateNode("Root");
  Node* a = f.world->CreateNode("A", root);
  Node* b = f.world->CreateNode("B c", root);  // blanks stay part of the name
  Node* a2 = f.world->CreateNode("A", root);   // the first match wins
  Node* deep = f.world->CreateNode("Deep", a);
  a->SetActive(false);  // inactive children are seen
  // A leading slash starts from the world's roots instead of `from`, so the path names Root
  // itself. A trailing slash is not ignored: "A/" finds nothing. From Deep, "../.." climbs through
  // A to Root, but ".." from Root yields null because it has no parent.
  struct Case {
    const Node* from;
    const char* path;
    const Node* want;
  } cases[] = {{root, "", root},      {root, "A/Deep", deep},       {root, "A/../B c", b},
               {deep, "../..", root}, {root, "/Root/A/Deep", deep}, {root, "Missing", nullptr},
               {root, "A/", nullptr}, {root, "..", nullptr},        {root, "B c/..", root}};
  for (const Case& c : cases) EXPECT_EQ(c.from->Find(c.path), c.want) << c.path;
  EXPECT_NE(a2, a);
}

TEST(World, FindFirstSeesAComponentInsideItsOwnCreate) {
  WorldFixture f;
  Node* n = f.world->CreateNode("n");
  Recorder* seen = nullptr;
  auto r = std::make_unique<Recorder>();
  r->on_hook = [&](Recorder& self, const char* h) {
    // This runs inside AddComponent, before `raw` has a value, so the pointer is kept and compared
    // afterwards.
    if (std::string(h) == "create") seen = self.GetNode().GetWorld().FindFirst<Recorder>();
  };
  Recorder* raw =
      static_cast<Recorder*>(n->AddComponent(std::move(r), f.registry.Find("Recorder")));
  EXPECT_EQ(seen, raw);
}

// A kept list must see every change that a fresh search would: each step changes the tree in
// one of the ways that move what a search finds, and the list must match the search after it.
TEST(World, TreeListFollowsEveryChangeOfTheTree) {
  WorldFixture f;
  World& w = *f.world;
  Node* a = w.CreateNode("a");
  Node* b = w.CreateNode("b");
  Node* child = w.CreateNode("child", a);
  f.Add(a, "a");
  Recorder* rb = f.Add(b, "b");
  f.Add(child, "child");
  TreeList<Recorder> list;
  const auto tags = [&] {
    Strings out;
    for (const Recorder* r : list.Of(w)) out.push_back(r->tag);
    return out;
  };
  const auto searched = [&] {
    std::vector<Recorder*> all;
    w.FindAll<Recorder>(all, false);
    Strings out;
    for (const Recorder* r : all) out.push_back(r->tag);
    return out;
  };
  EXPECT_EQ(tags(), (Strings{"a", "child", "b"}));
  const uint64_t before = w.TreeSerial();
  EXPECT_EQ(tags(), (Strings{"a", "child", "b"}));
  EXPECT_EQ(w.TreeSerial(), before) << "looking changes nothing";

  // The order matters, since each change works on the tree the earlier ones left. The child moves
  // under b before b is copied, so the copy has a child too. Later steps destroy the originals,
  // and what remains is c, made before the copy, and then the copy with its child.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"switched off", [&] { a->SetActive(false); }},
      {"switched on", [&] { a->SetActive(true); }},
      {"moved", [&] { child->SetParent(b); }},
      {"reordered", [&] { b->SetSiblingIndex(0); }},
      {"a component added", [&] { f.Add(a, "a2"); }},
      {"a node made", [&] { f.Add(w.CreateNode("c"), "c"); }},
      {"a copy made", [&] { w.Instantiate(*b); }},
      {"a component destroyed", [&] { w.Destroy(rb); }},
      {"a node destroyed", [&] { w.DestroyNow(child); }},
      {"destroyed at the frame's end",
       [&] {
         w.Destroy(a);
         // Destroy on a node waits for the end of the frame, so without this step the list and the
         // search would be compared while a is still there.
         f.Step();
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_EQ(tags(), searched()) << what;
  }
  EXPECT_EQ(tags(), (Strings{"c", "b", "child"})) << "only the copy of b and its child are left";
}

TEST(World, HandleOfADroppedWorldNeverResolvesInTheNext) {
  Handle<Node> old;
  {
    WorldFixture f;
    old = f.world->CreateNode("n");
    EXPECT_TRUE(old);
  }
  WorldFixture g;
  // The handle has outlived its world. The new nodes give it something to be mistaken for, and it
  // must resolve to none of them.
  for (int i = 0; i < 10; ++i) g.world->CreateNode("m");
  EXPECT_FALSE(old);
}

TEST(World, ComponentsWithoutUpdateHookAreNotWalked) {
  WorldFixture f;
  // Registration passes only a type and a name, so the flag is worked out from the type: Recorder
  // overrides OnUpdate and Quiet does not.
  EXPECT_FALSE(f.registry.Find("Quiet")->updates);
  EXPECT_TRUE(f.registry.Find("Recorder")->updates);
}

TEST(Event, DispatchesFromASnapshotAndDropsDeadOwners) {
  WorldFixture f;
  Node* n = f.world->CreateNode("n");
  Recorder* owner = f.AddTagged(n, "o");
  Event<int> ev;
  std::vector<int> calls;
  // Declared ahead of the first listener, which captures it by reference and reads the id that is
  // assigned only after both are added.
  ListenerId second = 0;
  ev.Add([&](int x) {
    calls.push_back(x);
    ev.Remove(second);  // removal takes effect from the next dispatch
    ev.Add([&](int y) { calls.push_back(100 + y); });  // added during dispatch: not called now
  });
  second = ev.Add([&](int x) { calls.push_back(10 + x); }, owner);
  ev.Invoke(1);
  // The first listener logs 1 and removes the second, which is still called and logs 10 + 1 = 11.
  // The one added meanwhile would have logged 101.
  EXPECT_EQ(calls, (std::vector<int>{1, 11}));
  calls.clear();
  f.world->Destroy(owner);
  // Clears the listeners left from the first part. The first of them has no owner and would log 2
  // in the dispatch below, hiding whether the dead owner's listener was dropped.
  ev.RemoveAll();
  ev.Add([&](int x) { calls.push_back(x); }, n);
  f.world->DestroyNow(n);
  ev.Invoke(2);
  EXPECT_TRUE(calls.empty());
}

class ListSource : public SceneSource {
 public:
  bool Prepare(int) override {
    ++prepared;
    return true;
  }
  // One root node named after the index stands for a whole scene, so FindPath("scene1") tells
  // whether scene 1 has been built.
  void Build(int index, World& w) override { w.CreateNode("scene" + std::to_string(index)); }
  int prepared = 0;
};

TEST(SceneManager, ReplaceKeepsKeptRootsAndAsyncLoadsActivateInRequestOrder) {
  WorldFixture f;
  ListSource source;
  f.world->Scenes().SetSource(&source);
  f.world->Scenes().SetNames({"boot", "one", "two"});
  ASSERT_TRUE(f.world->Scenes().Load(0));
  Node* kept = f.world->CreateNode("kept");
  kept->KeepAcrossLoads();
  auto one = f.world->Scenes().LoadAsync(1);
  auto two = f.world->Scenes().LoadAsync(2, LoadMode::Additive);
  one->allow_activation = false;
  f.Step();
  f.Step();
  f.Step();
  // A load that may not activate stops at 0.9, however many frames pass.
  EXPECT_FLOAT_EQ(one->Progress(), 0.9f);
  EXPECT_FALSE(two->IsDone());  // waits behind the first request
  EXPECT_NE(f.world->FindPath("scene0"), nullptr);
  one->allow_activation = true;
  // Both loads finish in this one step, and their order shows in the result: the first replaces
  // scene0, then the second adds to it. The other way round, the replacing load would have removed
  // scene2 again.
  f.Step();
  EXPECT_TRUE(one->IsDone() && two->IsDone());
  EXPECT_EQ(f.world->FindPath("scene0"), nullptr);
  EXPECT_NE(f.world->FindPath("scene1"), nullptr);
  EXPECT_NE(f.world->FindPath("scene2"), nullptr);
  EXPECT_NE(f.world->FindPath("kept"), nullptr);
  EXPECT_EQ(f.world->Scenes().ActiveScene(), 1);
  // Keeping ends when the node gets a parent.
  kept->SetParent(f.world->FindPath("scene1"));
  EXPECT_FALSE(kept->IsKept());
}

}  // namespace
}  // namespace virir::test
