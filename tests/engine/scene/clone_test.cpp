/*
 * Checks what a copied subtree takes from its source, and how a change of parent treats a node's
 * transform. The first test sets up references that point inside and outside the copied node,
 * instantiates it, and fires the copied event to see which listeners came along.
 */
#include "engine/scene/event.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

class Clicker : public Component {
 public:
  Event<> on_click;
  static void Describe(Fields<Clicker>& f) { f.Field("onClick", &Clicker::on_click); }
};

TEST(Clone, CopiesCurrentFieldsAndRemapsReferencesInsideTheSubtree) {
  WorldFixture f;
  f.registry.Add<Clicker>("Clicker");
  Node* outside = f.world->CreateNode("outside");
  Node* root = f.world->CreateNode("root");
  Node* child = f.world->CreateNode("child", root);
  Recorder* a = f.Add(root, "a");
  a->value = 41;  // changed at run time: the copy takes the current value
  a->target = child;
  Recorder* b = f.Add(child, "b");
  b->target = outside;
  Clicker* click = child->Add<Clicker>();
  // A bound handler is plain data naming a node, a component and a handler, so the copy's version
  // can be pointed at the copied root. The lambda below holds nothing that could be remapped.
  BoundHandler bound;
  bound.node = root;
  bound.component = "Recorder";
  bound.handler = "Bump";
  bound.arg.kind = HandlerArg::Kind::Int;
  bound.arg.i = 1;
  click->on_click.Bound().push_back(bound);
  int code_calls = 0;
  click->on_click.Add([&] { ++code_calls; });
  Node* sibling = f.world->CreateNode("sibling", outside);
  (void)sibling;

  Node* copy = f.world->Instantiate(*root, outside);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(outside->Child(outside->ChildCount() - 1), copy);  // the copy is the last sibling
  auto* ca = copy->Get<Recorder>();
  Node* cchild = copy->Find("child");
  ASSERT_TRUE(ca && cchild);
  EXPECT_EQ(ca->value, 41);
  EXPECT_EQ(ca->target.Get(), cchild);                        // inside: remapped
  EXPECT_EQ(cchild->Get<Recorder>()->target.Get(), outside);  // outside: kept
  cchild->Get<Clicker>()->on_click.Invoke();
  EXPECT_EQ(code_calls, 0);  // code listeners dropped
  EXPECT_EQ(ca->value, 42);  // bound handler remapped
  EXPECT_EQ(a->value, 41);
}

TEST(Clone, ReparentingKeepsWorldOrLocalValues) {
  WorldFixture f;
  Node* p = f.world->CreateNode("p");
  p->SetLocalPosition({10, 0, 0});
  p->SetLocalScale({2, 2, 2});
  Node* n = f.world->CreateNode("n");
  n->SetLocalPosition({4, 0, 0});
  // True keeps the world position: under a parent at 10 with scale 2, the local x becomes (4 - 10)
  // / 2 = -3.
  n->SetParent(p, true);
  EXPECT_NEAR(n->WorldPosition().x, 4, 1e-5);
  EXPECT_NEAR(n->LocalPosition().x, -3, 1e-5);
  Node* m = f.world->CreateNode("m");
  m->SetLocalPosition({4, 0, 0});
  // False keeps the local 4, so the world x becomes 10 + 2 * 4 = 18.
  m->SetParent(p, false);
  EXPECT_NEAR(m->WorldPosition().x, 18, 1e-5);
}

}  // namespace
}  // namespace virir::test
