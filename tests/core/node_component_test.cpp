/*
 * Checks how components and plain nodes find, add, hide, copy and visit nodes below them. Tree
 * builds one small hierarchy with a Probe on its root, and the path tests ask both the component
 * and NodeExtensions for the same walk from that root. The template test shows what is left in the
 * tree when the wanted component is absent. The last test sends one event down a hierarchy and
 * reads the visiting order from a log shared by the handlers.
 */
#include "core/node_component.h"

#include "../engine/scene/fixture.h"
#include "core/execute_events_ex.h"
#include "core/i_scene_event_handler.h"
#include "core/node_extensions.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

class Probe : public NodeComponent {};

struct Tree : WorldFixture {
  // Members initialise in declaration order, so this keeps the registration ahead of
  // root->Add<Probe>() below. The comma expression only gives the member a value.
  bool registered = (registry.Add<Probe>("Probe"), true);
  Node* root = world->CreateNode("root");
  Node* a = world->CreateNode("A", root);
  Node* b = world->CreateNode("B", root);
  Node* a1 = world->CreateNode("a1", a);
  Node* slashed = world->CreateNode("x/y", root);
  Probe* probe = root->Add<Probe>();
};

TEST(NodeComponent, PathWalk) {
  Tree t;
  struct Case {
    const char* path;
    Node* expected;
  } cases[] = {
      {"", t.root},        {"A", t.a},         {"A/a1", t.a1},
      {"A/", nullptr},  // an empty part
      {"/A", nullptr},     {"A//a1", nullptr}, {"A/../B", t.b},
      {"C/../B", nullptr},  // once nothing is found it stays nothing, ".." included
      {"../A", t.root},     // ".." at a root ends the walk there
      {"a1", nullptr},      // only direct children match
      {"x/y", nullptr},     // a name holding '/' cannot be reached
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.probe->GetDeepChildObject(c.path), c.expected) << c.path;
    // The component call starts at its own node, which is the root here, so both forms must agree
    // on each path.
    EXPECT_EQ(NodeExtensions::GetDeepChildObject(t.root, c.path), c.expected) << c.path;
  }
}

TEST(NodeComponent, FetchesHidesAndAddsOnPaths) {
  Tree t;
  // The false flag is applied to the node found: the call returns a1 and also switches it off.
  EXPECT_EQ(t.probe->GetDeepChildObject("A/a1", false), t.a1);
  EXPECT_FALSE(t.a1->ActiveSelf());
  EXPECT_EQ(t.probe->GetDeepChildComponent<Probe>("A"), nullptr);
  Probe* added = t.probe->AddDeepChildComponentIfNothing<Probe>("A");
  ASSERT_NE(added, nullptr);
  // The second call finds the component made by the first and returns it, so A still carries
  // exactly one.
  EXPECT_EQ(t.probe->AddDeepChildComponentIfNothing<Probe>("A"), added);
  EXPECT_EQ(t.a->ComponentCount(), 1u);
  EXPECT_EQ(t.probe->GetSafeDeepChildComponent<Probe>("A"), added);
  // A path that leads nowhere gives null; no node is made to complete it.
  EXPECT_EQ(t.probe->AddDeepChildComponent<Probe>("missing"), nullptr);
  t.probe->SetActiveChildren(false);
  EXPECT_FALSE(t.a->ActiveSelf());
  EXPECT_FALSE(t.b->ActiveSelf());
}

TEST(NodeComponent, CreateFromTemplateKeepsACopyWithoutTheComponent) {
  Tree t;
  Node* tmpl = t.world->CreateTemplateNode("Panel");
  t.world->CreateNode("Label", tmpl);
  // The template has no Probe yet, so the result is null, but the copy still stands under B with
  // its child. A null result does not mean that the tree is unchanged.
  EXPECT_EQ(t.probe->CreateFromTemplate<Probe>(tmpl, t.b, false), nullptr);
  ASSERT_EQ(t.b->ChildCount(), 1u);
  EXPECT_EQ(t.b->Child(0)->Name(), "Panel");
  EXPECT_NE(t.b->Child(0)->FindChild("Label"), nullptr);
  tmpl->Add<Probe>();
  // A string parent is a path walked from the probe's own node, and a path that finds nothing
  // gives null, as below.
  Probe* made = t.probe->CreateFromTemplate<Probe>(tmpl, "A/a1", false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetNode().Parent(), t.a1);
  EXPECT_EQ(t.probe->CreateFromTemplate<Probe>(tmpl, "nowhere", false), nullptr);
  EXPECT_EQ(t.probe->CreateFromTemplate(nullptr, t.b, false), nullptr);
}

TEST(NodeExtensions, CloneStaysBesideTheOriginal) {
  Tree t;
  t.a->SetLocalPosition({1, 2, 3});
  Node* copy = NodeExtensions::Clone(*t.a, "A2");
  EXPECT_EQ(copy->Parent(), t.root);
  EXPECT_EQ(copy->Name(), "A2");
  EXPECT_EQ(copy->LocalPosition(), Vec3(1, 2, 3));
  Node* top = NodeExtensions::Clone(*t.root);
  EXPECT_EQ(top->Parent(), nullptr);
  EXPECT_EQ(NodeExtensions::FindNode(t.root, "A/a1"), t.a1);
  // An empty path differs between the two lookups: GetDeepChildObject returns the starting node
  // for it, GetChildObject returns null.
  EXPECT_EQ(NodeExtensions::GetChildObject(t.root, ""), nullptr);
}

class SceneEar : public Component, public ISceneEventHandler {
 public:
  std::string name;
  std::vector<std::string>* log = nullptr;
  void SceneStart() override { log->push_back(name); }
  void SceneEnd() override {}
};

TEST(ExecuteEventsEx, VisitsNodesBeforeTheirChildrenAndSkipsInactiveHandlers) {
  WorldFixture f;
  std::vector<std::string> log;
  Node* a = f.world->CreateNode("A");
  Node* b = f.world->CreateNode("B", a);
  Node* c = f.world->CreateNode("C", b);
  Node* d = f.world->CreateNode("D", a);
  Node* e = f.world->CreateNode("E", a);
  for (auto [n, name] : {std::pair{a, "A"}, {b, "B"}, {c, "C"}, {d, "D"}, {e, "E"}}) {
    auto* ear = n->Add<SceneEar>();
    ear->name = name;
    ear->log = &log;
  }
  // Two separate reasons to be skipped: E sits on an inactive node, while D's node is active but
  // its component is disabled.
  e->SetActive(false);
  d->Get<SceneEar>()->SetEnabled(false);
  ExecuteEventsEx::ExecuteChildrens<ISceneEventHandler>(
      a, [](ISceneEventHandler& h) { h.SceneStart(); });
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace virir::test
