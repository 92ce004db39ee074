/*
 * Checks which node a pointer position hits as canvases, siblings, groups and masks change, and in
 * which order ExecuteOnTree calls handlers. Hit tests ask through HitAt without stepping a frame,
 * so a change to the tree must count in the very next query.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/execute_on_tree.h"
#include "engine/ui/group.h"
#include "engine/ui/rect_mask.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace virir::test {
namespace {

// Lies inside the overlapping elements of both hit tests, so the answer depends on order and
// switches rather than on position.
constexpr Vec2 kPoint{150, 150};

TEST(Raycast, TopMostBySortOrderThenTreeOrder) {
  UiFixture f;
  Node* low = f.MakeCanvas("low", 0);
  Node* high = f.MakeCanvas("high", 1);
  UiImage* on_low = f.MakeImage(low, "on_low", {100, 100, 100, 100});
  UiImage* back = f.MakeImage(high, "back", {100, 100, 100, 100});
  EXPECT_EQ(f.HitAt(kPoint), &back->GetNode());

  UiImage* front = f.MakeImage(high, "front", {100, 100, 100, 100});  // a later sibling is on top
  // Placed relative to back, so it covers the same screen area, 100 to 200.
  UiImage* child = f.MakeImage(&back->GetNode(), "child", {0, 0, 100, 100});
  EXPECT_EQ(f.HitAt(kPoint), &front->GetNode());
  front->GetNode().SetSiblingIndex(0);  // now under back, whose child draws over back
  EXPECT_EQ(f.HitAt(kPoint), &child->GetNode());

  low->Get<Canvas>()->SetSortOrder(2);  // sort orders change at run time
  EXPECT_EQ(f.HitAt(kPoint), &on_low->GetNode());

  // A nested canvas with its own sort order rises above the others; without it, it stays in place.
  Node* nested = f.MakeCanvas("nested", 5, &front->GetNode());
  // MakeCanvas sets no rectangle. Stretching the anchors with no extra size makes the canvas match
  // its parent, front, so that "raised" lies under the point.
  nested->Get<UiRect>()->SetAnchors({0, 0}, {1, 1});
  nested->Get<UiRect>()->SetSizeDelta({0, 0});
  UiImage* raised = f.MakeImage(nested, "raised", {0, 0, 100, 100});
  // Its order of 5 is ignored so far: it is drawn with "high" (1), below "low" (2).
  EXPECT_EQ(f.HitAt(kPoint), &on_low->GetNode());
  nested->Get<Canvas>()->SetOverrideSorting(true);
  EXPECT_EQ(f.HitAt(kPoint), &raised->GetNode());
  // No element covers this point, and the canvases themselves are not hit.
  EXPECT_EQ(f.HitAt({50, 50}), nullptr);
}

// Each case changes a fresh scene in one respect. The back image lies under the point on a lower
// canvas, so a front that lets the pointer through must give back, not null.
TEST(Raycast, SwitchesGroupsAndMasksLetThePointerThrough) {
  struct Case {
    const char* name;
    std::function<void(Node* canvas, Node* panel, UiImage* front)> change;
    bool front_hit;
  };
  const Case cases[] = {
      {"as built", [](Node*, Node*, UiImage*) {}, true},
      {"canvas disabled", [](Node* c, Node*, UiImage*) { c->Get<Canvas>()->SetEnabled(false); },
       false},
      {"raycaster disabled",
       [](Node* c, Node*, UiImage*) { c->Get<Raycaster>()->SetEnabled(false); }, false},
      {"image disabled", [](Node*, Node*, UiImage* i) { i->SetEnabled(false); }, false},
      {"node inactive", [](Node*, Node*, UiImage* i) { i->GetNode().SetActive(false); }, false},
      {"not a raycast target", [](Node*, Node*, UiImage* i) { i->SetRaycastTarget(false); }, false},
      {"group lets it through",
       [](Node*, Node* p, UiImage*) { p->Add<Group>()->SetBlocksInput(false); }, false},
      {"group not interactable still blocks",
       [](Node*, Node* p, UiImage*) { p->Add<Group>()->SetInteractable(false); }, true},
      {"inner group ignores the outer",
       [](Node*, Node* p, UiImage* i) {
         p->Add<Group>()->SetBlocksInput(false);
         i->GetNode().Add<Group>()->SetIgnoreParentGroups(true);
       },
       true},
      {"outside a rect mask",
       [](Node*, Node* p, UiImage*) {
         p->Add<RectMask>();
         // The panel's pivot is its lower left corner, so it shrinks to 100 to 120. The front
         // image still covers the point, but the mask no longer does.
         p->Get<UiRect>()->SetSizeDelta({20, 20});
       },
       false},
      {"inside a rect mask", [](Node*, Node* p, UiImage*) { p->Add<RectMask>(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    UiImage* back = f.MakeImage(f.MakeCanvas("back", 0), "back", {0, 0, 400, 400});
    Node* canvas = f.MakeCanvas("front", 1);
    Node* panel = f.MakeRect(canvas, "panel", {100, 100, 200, 200});
    UiImage* front = f.MakeImage(panel, "front", {0, 0, 200, 200});
    c.change(canvas, panel, front);
    EXPECT_EQ(f.HitAt(kPoint), c.front_hit ? &front->GetNode() : &back->GetNode());
  }
}

// A handler interface of the game's own, broadcast down a tree.
class Greeter {
 public:
  virtual ~Greeter() = default;
  virtual void Greet() = 0;
};

// Found through the Greeter interface, not by its own type. The log is borrowed and must be set
// before Greet runs. The `then` hook runs after the name is logged, so it can change the tree in
// the middle of the walk.
struct Greeting : Component, Greeter {
  std::vector<std::string>* log = nullptr;
  std::function<void(Greeting&)> then;
  void Greet() override {
    log->push_back(GetNode().Name());
    if (then) then(*this);
  }
};

TEST(ExecuteOnTree, NodeBeforeChildrenInOrderSeeingChildrenAddedOnTheWay) {
  UiFixture f;
  std::vector<std::string> log;
  auto add = [&](Node* n) {
    auto* g = n->Add<Greeting>();
    g->log = &log;
    return g;
  };
  Node* root = f.world->CreateNode("root");
  add(root);
  Node* a = f.world->CreateNode("a", root);
  Node* a1 = f.world->CreateNode("a1", a);
  add(a1);
  Node* off = f.world->CreateNode("off", root);
  add(off);
  // Here the node is inactive; the next one is active but its component is disabled. Neither name
  // may appear in the log.
  off->SetActive(false);
  Node* disabled = f.world->CreateNode("disabled", root);
  add(disabled)->SetEnabled(false);
  Node* b = f.world->CreateNode("b", root);
  // The new child hangs under the node being handled, so it is reached only if children are looked
  // up after the node's own handler has run.
  add(b)->then = [&](Greeting& g) { add(f.world->CreateNode("b_new", &g.GetNode())); };
  // Adds a sibling at the end of the root while the walk is under way.
  add(a)->then = [&](Greeting&) { add(f.world->CreateNode("late", root)); };

  ExecuteOnTree<Greeter>(root, [](Greeter& g) { g.Greet(); });
  // "late" was added while a was handled but comes last, because it is the root's last child; a1
  // and b still come before it.
  EXPECT_EQ(log, (std::vector<std::string>{"root", "a", "a1", "b", "b_new", "late"}));
}

}  // namespace
}  // namespace virir::test
