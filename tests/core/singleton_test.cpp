/*
 * Checks how single instances are found, replaced and started over the life of a world. Singleton
 * records an instance when it is asked for one, InitSingleton managers hand themselves to an
 * InGameInitializer from their start hooks, and that initializer then runs them one per frame. The
 * two creator components at the end put resident objects and the main system copy into the scene.
 * Order matters throughout: create hooks run during Add, start hooks in the next Step, and the
 * static logs outlive a test, so they are cleared before use.
 */
#include "core/singleton.h"

#include "../engine/scene/fixture.h"
#include "core/i_save_data_manager.h"
#include "core/in_game_initializer.h"
#include "core/init_singleton.h"
#include "core/main_system_creater.h"
#include "core/singleton_creater.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Strings = std::vector<std::string>;

class Manager : public Singleton<Manager> {
 public:
  using Singleton::DestroyIfHaveInstance;
};

TEST(Singleton, InsFindsAnActiveInstanceAndSearchesAgainAfterItDies) {
  WorldFixture f;
  EXPECT_EQ(Manager::Ins(), nullptr);
  Node* hidden = f.world->CreateNode("hidden");
  hidden->SetActive(false);
  hidden->Add<Manager>();
  EXPECT_EQ(Manager::Ins(), nullptr);  // not on an inactive node
  Node* n = f.world->CreateNode("m");
  Manager* m = n->Add<Manager>();
  EXPECT_FALSE(Manager::HasInstance());  // nothing recorded until asked
  // Asking is what records: Ins searches the world and keeps what it finds, while HasInstance only
  // reports the record.
  EXPECT_EQ(Manager::Ins(), m);
  EXPECT_TRUE(Manager::EnableInstance());
  f.world->Destroy(m);
  // The record counts as gone right after Destroy, without a frame in between.
  EXPECT_FALSE(Manager::HasInstance());
  hidden->SetActive(true);
  // The earlier null for this same object was not remembered, so the search finds it once its node
  // is active.
  EXPECT_EQ(Manager::Ins(), hidden->Get<Manager>());
}

TEST(Singleton, ASecondCopyRemovesOnlyItsComponent) {
  WorldFixture f;
  Manager* first = f.world->CreateNode("first")->Add<Manager>();
  first->DestroyIfHaveInstance();  // nothing recorded: it records the first found, itself
  EXPECT_EQ(Manager::Ins(), first);
  Node* second_node = f.world->CreateNode("second");
  Manager* second = second_node->Add<Manager>();
  // first is recorded by now, so second removes itself. Only the component goes; its node stays,
  // since it may carry other things.
  second->DestroyIfHaveInstance();
  EXPECT_EQ(second_node->Get<Manager>(), nullptr);
  EXPECT_FALSE(second_node->IsDestroying());
  // Called on the recorded instance itself, it changes nothing, so it can be repeated.
  first->DestroyIfHaveInstance();
  EXPECT_EQ(Manager::Ins(), first);
}

TEST(Singleton, ABootedAgainWorldStartsWithoutInstances) {
  auto f = std::make_unique<WorldFixture>();
  f->world->CreateNode("m")->Add<Manager>();
  ASSERT_NE(Manager::Ins(), nullptr);
  // The first world ends while its instance is still recorded, and the next world must not see
  // that record.
  f.reset();
  WorldFixture again;
  EXPECT_FALSE(Manager::HasInstance());
  EXPECT_EQ(Manager::Ins(), nullptr);
}

// Every initialised manager writes its name into one log.
Strings& Initialised() {
  // One log serves all Registered types and lasts for the whole run. InitFixture clears it, and a
  // test without that fixture has to do so itself.
  static Strings log;
  return log;
}

// Each N makes a separate type with its own singleton record, so several managers can live in one
// world.
template <int N>
class Registered : public InitSingleton<Registered<N>> {
 public:
  void OnTriggerInitialize() override { Initialised().push_back("m" + std::to_string(N)); }
};

class SaveStore : public Component, public ISaveDataManager {
 public:
  // A rate of 1 means ready; the waiting test sets 0.5 to hold the managers back.
  float rate = 1;
  float InitRate() const override { return rate; }
};

struct InitFixture : WorldFixture {
  // Created before a test adds its managers, so it already exists when their start hooks look for
  // it.
  InGameInitializer* init = world->CreateNode("InGameInitializer")->Add<InGameInitializer>();
  InitFixture() { Initialised().clear(); }
};

TEST(InGameInitializer, OneManagerAFrameInRegistrationOrder) {
  InitFixture f;
  f.world->CreateNode("save")->Add<SaveStore>();
  f.world->CreateNode("2")->Add<Registered<2>>();
  f.world->CreateNode("1")->Add<Registered<1>>();
  f.world->CreateNode("3")->Add<Registered<3>>();
  f.Step();  // start hooks register them
  EXPECT_EQ(f.init->Count(), 3u);
  // The first manager runs inside this call and each later Step runs one more, so the rate goes
  // 1/3, 2/3, 1. The order 2, 1, 3 is that of creation, not of the numbers.
  f.init->Initialize();
  EXPECT_EQ(Initialised(), (Strings{"m2"}));
  EXPECT_FLOAT_EQ(f.init->Rate(), 1.f / 3);
  f.Step();
  EXPECT_FLOAT_EQ(f.init->Rate(), 2.f / 3);
  f.Step();
  EXPECT_FLOAT_EQ(f.init->Rate(), 1.f);
  EXPECT_EQ(Initialised(), (Strings{"m2", "m1", "m3"}));
}

TEST(InGameInitializer, WaitsForTheSaveStoreAndSkipsTheDestroyed) {
  InitFixture f;
  SaveStore* save = f.world->CreateNode("save")->Add<SaveStore>();
  save->rate = 0.5f;
  Node* doomed = f.world->CreateNode("1");
  doomed->Add<Registered<1>>();
  f.world->CreateNode("2")->Add<Registered<2>>();
  f.Step();
  f.init->Initialize();
  for (int i = 0; i < 3; ++i) f.Step();
  EXPECT_TRUE(Initialised().empty());
  // This manager is first in line. It must be passed over without using up a frame, because the
  // single Step below already has to reach m2.
  f.world->DestroyNow(doomed);
  save->rate = 1;
  f.Step();
  EXPECT_EQ(Initialised(), (Strings{"m2"}));
}

TEST(InGameInitializer, ManagersStartedBeforeItExistsAreNeverRegistered) {
  WorldFixture f;
  Initialised().clear();
  f.world->CreateNode("1")->Add<Registered<1>>();
  // The start hook runs here with no initializer in the world, and it is not repeated later, so
  // the new initializer knows nothing of this manager.
  f.Step();
  auto* init = f.world->CreateNode("InGameInitializer")->Add<InGameInitializer>();
  init->Add(f.world->Roots()[0]->Get<Registered<1>>());
  init->Add(f.world->Roots()[0]->Get<Registered<1>>());
  EXPECT_EQ(init->Count(), 1u);  // once only, and only by hand here
  // A handle turns false once its node is destroyed, where a plain pointer would dangle after the
  // Step.
  Handle<Node> second = f.world->CreateNode("second");
  second->Add<InGameInitializer>();
  f.Step();
  EXPECT_FALSE(second);  // a second initializer removes its node
}

TEST(InGameInitializer, AnEmptyListCompletesAtOnce) {
  InitFixture f;
  f.init->Initialize();
  // With no managers a done-over-total fraction would be 0 / 0, so the empty list has to count as
  // complete.
  EXPECT_EQ(f.init->Rate(), 1.f);
}

// The residents, registered under their class names as the game's list of components does.
struct Resident : Component {
  static Strings& Made() {
    static Strings made;
    return made;
  }
  void OnCreate() override {
    // Each resident sees those made before it, under the creator.
    Made().push_back(GetNode().Name() + "/" + std::to_string(GetNode().Parent() ? 1 : 0));
  }
};
struct MainSystem : Resident {};
struct UIMan : Resident {};
struct CloudStorageInitializer : Resident {};

TEST(SingletonCreater, MakesTheRegisteredResidentsInOrderAsChildren) {
  WorldFixture f;
  // Registered in a different order from the one expected below, which shows that the order comes
  // from the creator and not from the registry.
  f.registry.Add<MainSystem>("MainSystem");
  f.registry.Add<CloudStorageInitializer>("CloudStorageInitializer");
  f.registry.Add<UIMan>("UIMan");
  f.registry.Add<InGameInitializer>("InGameInitializer");
  Resident::Made().clear();
  Node* creator = f.world->CreateNode("Common");
  creator->Add<SingletonCreater>();
  // Created as roots and then placed: each create hook ran before its node had a parent.
  EXPECT_EQ(Resident::Made(), (Strings{"MainSystem/0", "UIMan/0", "CloudStorageInitializer/0"}));
  // Four children but three log entries: InGameInitializer is not a Resident and writes nothing.
  // It takes place 1, which leaves place 2 to UIMan.
  ASSERT_EQ(creator->ChildCount(), 4u);
  EXPECT_EQ(creator->Child(0)->Name(), "MainSystem");
  EXPECT_EQ(creator->Child(1)->Name(), "InGameInitializer");
  EXPECT_NE(creator->Child(1)->Get<InGameInitializer>(), nullptr);
  EXPECT_EQ(creator->Child(3)->Name(), "CloudStorageInitializer");
}

class GameState : public Component {};

// Accepts each scene number and builds nothing, so loading a scene here changes the scene without
// adding nodes.
class Scenes : public SceneSource {
 public:
  bool Prepare(int) override { return true; }
  void Build(int, World&) override {}
};

TEST(MainSystemCreater, TitleRenewsTheOneLiveCopy) {
  WorldFixture f;
  f.registry.Add<GameState>("GameState");
  Scenes source;
  f.world->Scenes().SetSource(&source);
  // Load takes positions in this list: 2 is "Title" and 4 is "Adventure".
  f.world->Scenes().SetNames({"Boot", "Logo", "Title", "Dummy", "Adventure"});
  auto tmpl = std::make_shared<Template>();
  Node* root = f.world->CreateTemplateNode("MainSystemRoot");
  root->Add<GameState>();
  tmpl->root = root;

  const auto make_creator = [&] {
    auto c = std::make_unique<MainSystemCreater>();
    c->MainSystemObject_ = tmpl;  // as content sets it, before the create hook
    Node* n = f.world->CreateNode("Creator");
    return static_cast<MainSystemCreater*>(
        n->AddComponent(std::move(c), &f.registry.Unlisted(typeid(MainSystemCreater))));
  };

  f.world->Scenes().Load(2);  // the title: no copy on creation
  MainSystemCreater* creator = make_creator();
  EXPECT_EQ(creator->SystemObject(), nullptr);
  creator->CreateMainSystem();
  creator->CreateMainSystem();  // entering the title again
  // The second call replaced the first copy instead of adding one, and the old copy has left the
  // children without a Step.
  ASSERT_EQ(creator->GetNode().ChildCount(), 1u);
  EXPECT_NE(creator->GetNode().Child(0)->Get<GameState>(), nullptr);
  EXPECT_EQ(creator->SystemObject(), creator->GetNode().Child(0));

  f.world->Scenes().Load(4);
  // Outside the title the create hook makes the copy by itself, with no call to CreateMainSystem.
  MainSystemCreater* other = make_creator();
  EXPECT_NE(other->SystemObject(), nullptr);
  Handle<Node> second = &make_creator()->GetNode();
  f.Step();
  EXPECT_FALSE(second);  // a second creator removes its node
  EXPECT_NE(other->SystemObject(), nullptr);
}

}  // namespace
}  // namespace virir::test
