#include "scene_fixture.h"

#include "core/init_singleton.h"
#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/render/null_device.h"
#include "engine/render/presenter.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene3d/model.h"
#include "flow/i_sound_man.h"
#include "flow/i_story_engine.h"
#include "flow/i_tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace virir::test {
namespace {

using Scene = SceneMan::Scene;
using Start = SysDef::InGameStartState;

bool Logged(const std::string& line) {
  return std::find(Log().begin(), Log().end(), line) != Log().end();
}

// --- scene controllers -------------------------------------------------------------------------

TEST(SceneController, TakesItsSceneFromItsNodeName) {
  const std::pair<const char*, Scene> cases[] = {
      {"MainMenu", Scene::MainMenu}, {"Dream", Scene::Dream},     {"Title", Scene::Title},
      {"mainmenu", Scene::InVaild_}, {"Canvas", Scene::InVaild_}, {"", Scene::InVaild_},
  };
  for (const auto& [name, scene] : cases) {
    SceneFixture f;
    f.world->CreateNode("Common")->SetTag("Common");  // no template needed
    auto* c = f.world->CreateNode(name)->Add<SceneController>();
    EXPECT_EQ(c->Scene(), scene) << name;
  }
}

TEST(SceneController, SwitchesRecordedChildrenAndBroadcastsOnEachFocusChange) {
  SceneFixture f;
  f.world->CreateNode("Common")->SetTag("Common");
  Node* root = f.world->CreateNode("Title");
  auto* ctrl = root->Add<SceneController>();  // no scene manager: registering does nothing
  Node* shown = f.world->CreateNode("Shown", root);
  shown->Add<Probe>()->tag = "shown";
  Node* hidden = f.world->CreateNode("Hidden", root);
  hidden->SetActive(false);
  Node* kept = f.world->CreateNode("Kept", root);
  kept->Add<SceneOFFCansel>();
  kept->Add<Probe>()->tag = "kept";
  int enters = 0, exits = 0;
  ctrl->EvSceneEnter.Add([&] { ++enters; });
  ctrl->EvSceneExit.Add([&] { ++exits; });
  f.Step();  // records the children

  ctrl->SceneActive(true);
  ctrl->SceneActive(true);  // no change: nothing happens
  EXPECT_EQ(Log(), (std::vector<std::string>{"shown:start", "kept:start"}));
  EXPECT_EQ(enters, 1);

  Log().clear();
  ctrl->SceneActive(false);
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_TRUE(kept->ActiveSelf());
  EXPECT_EQ(Log(), (std::vector<std::string>{"kept:end"}));  // the hidden child hears no end
  EXPECT_EQ(exits, 1);

  hidden->SetActive(true);  // other code, while the screen has no focus
  ctrl->SceneActive(true);
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_TRUE(hidden->ActiveSelf());  // recorded inactive: left as the other code set it
  EXPECT_FALSE(ctrl->ChildList().empty());

  ctrl->TimeChange(TimeZone::Night);
  EXPECT_TRUE(Logged("shown:time2"));
  EXPECT_TRUE(Logged("kept:time2"));
}

TEST(SceneController, MonitoringBroadcastsButNeverSwitchesItsChildren) {
  SceneFixture f;
  f.world->CreateNode("Common")->SetTag("Common");
  Node* root = f.world->CreateNode("Monitoring");
  auto* ctrl = root->Add<SceneController>();
  Node* room = f.world->CreateNode("Room", root);
  room->Add<Probe>()->tag = "room";
  f.Step();
  ctrl->SceneActive(true);
  ctrl->SceneActive(false);
  EXPECT_TRUE(room->ActiveSelf());
  EXPECT_EQ(Log(), (std::vector<std::string>{"room:start", "room:end"}));
}

TEST(SceneController, OpeningAScreenMakesOneCommonObjectAndTheFirstFocusReachesNothingUnmade) {
  SceneFixture f;
  f.Write("Scenes/Title.yaml", R"(roots:
  - node: Title
    components: [{type: SceneController}, {type: Probe, tag: same}]
    children:
      - node: Panel
        components: [{type: Probe, tag: panel}]
  - node: Logo
    components: [{type: SceneController}]
)");
  ASSERT_TRUE(f.world->Scenes().Load(2));
  std::vector<Node*> commons;
  for (const auto& r : f.world->Roots())
    if (r->CompareTag("Common")) commons.push_back(r.get());
  ASSERT_EQ(commons.size(), 1u);
  EXPECT_EQ(commons[0]->Name(), "Common");
  // The focus came from the first controller's enable hook, before the rest was created.
  SceneController* title = f.Ctrl("Title");
  EXPECT_TRUE(title->IsFocus());
  EXPECT_FALSE(f.Ctrl("Logo")->IsFocus());
  EXPECT_EQ(f.Man()->CurrentScene(), Scene::Title);
  EXPECT_FALSE(Logged("same:start"));
  EXPECT_FALSE(Logged("panel:start"));
  EXPECT_TRUE(f.errors.empty()) << f.errors[0];
}

// --- transitions -------------------------------------------------------------------------------

TEST(SceneMan, APlainChangeFadesUnloadsLoadsAndFadesInWithOneBar) {
  SceneFixture f;
  f.OpenLogo();
  ASSERT_NE(f.Man(), nullptr);
  EXPECT_EQ(f.Man()->CurrentScene(), Scene::Logo);
  Log().clear();

  SceneMan::Change(Scene::Title, false, Start::NONE);
  EXPECT_TRUE(f.Man()->IsSceneChange());
  EXPECT_EQ(FadeManager::Ins()->FadeType(), FadeManager::Type::BlackOut);
  EXPECT_EQ(f.Bar()->shown, 0);  // the bar waits for the screen to be covered
  std::vector<SceneMan::State> states;
  for (int i = 0; i < 90; ++i) {
    f.Step();
    if (states.empty() || states.back() != f.Man()->CurrentState())
      states.push_back(f.Man()->CurrentState());
  }
  EXPECT_EQ(states,
            (std::vector<SceneMan::State>{SceneMan::State::FadeOut, SceneMan::State::SceneUnload,
                                          SceneMan::State::ResourceLoad, SceneMan::State::SceneLoad,
                                          SceneMan::State::FadeIn, SceneMan::State::None}));
  EXPECT_FALSE(f.Man()->IsSceneChange());
  EXPECT_EQ(f.world->FindPath("Logo"), nullptr);
  ASSERT_NE(f.Ctrl("Title"), nullptr);
  EXPECT_TRUE(f.Ctrl("Title")->IsFocus());
  EXPECT_EQ(f.Man()->CurrentScene(), Scene::Title);
  EXPECT_EQ(f.Man()->Controllers().size(), 1u);
  EXPECT_EQ(f.FadeAlpha(), 0);
  EXPECT_EQ(f.world->GetTime().target_fps, 30);
  // Shown while the screen is covered, from 0 to 1 through its bands, never backwards.
  const std::vector<float>& p = f.Bar()->progress;
  EXPECT_GT(f.Bar()->shown, 0);
  EXPECT_FALSE(f.Bar()->active);
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.front(), 0);
  EXPECT_EQ(p.back(), 1);
  EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
  for (float band : {0.1f, 0.2f, 0.6f, 0.9f})
    EXPECT_NE(std::find(p.begin(), p.end(), band), p.end()) << band;
}

// Drawn, the new scene shows behind the cover from the frame after the fade-in stage begins, and
// the fade waits for a step that drew it with nothing left to upload; headless it begins at once.
TEST(SceneMan, TheFadeInWaitsForTheNewScenesFirstPictureOnlyWhenDrawn) {
  for (const bool drawn : {false, true}) {
    SceneFixture f;
    NullDevice device;
    Presenter& presenter = f.world->AddSystem<Presenter>(Phase::Draw, device);
    presenter.SetPresenting(drawn);
    f.OpenLogo();
    SceneMan::Change(Scene::Title, false, Start::NONE);
    for (int i = 0; i < 200 && f.Man()->CurrentState() != SceneMan::State::FadeIn; ++i) f.Step();
    int covered = 0;
    for (; covered < 10 && FadeManager::Ins()->FadeType() != FadeManager::Type::BlackIn; ++covered)
      f.Step();
    EXPECT_EQ(covered, drawn ? 2 : 0) << drawn;
    f.Settle();
    EXPECT_EQ(f.Man()->CurrentState(), SceneMan::State::None) << drawn;
  }
}

// A scene shown for a while anyway fills the caches ahead of the change it will ask for, which then
// passes its loading stage in one frame.
TEST(SceneMan, CachesFilledAheadLeaveTheChangeNothingToLoad) {
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead);
    SceneFixture f;
    f.OpenLogo();
    f.Settle();
    if (ahead) SceneMan::PrepareAhead(Scene::Title);
    for (int i = 0; i < 30; ++i) f.Step();
    EXPECT_EQ(ResourceManager::IsEndLoad() && CharaResourceManager::IsEndLoad() &&
                  UINpcResourceManager::IsEndLoad() && AnimationLoader::IsEndLoad(),
              ahead);
    SceneMan::Change(Scene::Title, false, Start::NONE);
    int loading = 0;
    for (int i = 0; i < 120 && f.Man()->IsSceneChange(); ++i) {
      f.Step();
      loading += f.Man()->CurrentState() == SceneMan::State::ResourceLoad;
    }
    EXPECT_TRUE(ahead ? loading == 1 : loading > 1) << loading;
    EXPECT_TRUE(AnimationLoader::IsEndLoad());
    EXPECT_TRUE(f.Ctrl("Title")->IsFocus());
  }
}

// Coming home from a walk or a visit, drawn, the pictures that the home's file names are decoded
// on the store's worker from the fade-out on; what is not up as the fade-in begins lets go of its
// pixels, and a decoding not yet begun is not done. Headless nothing is decoded.
TEST(SceneMan, ComingHomeDecodesTheHomesPicturesAheadOnlyWhenDrawn) {
  for (const auto& [from, drawn] :
       {std::pair{Scene::Adventure, false}, std::pair{Scene::Adventure, true},
        std::pair{Scene::Visitation, true}}) {
    SCOPED_TRACE(from == Scene::Adventure ? "from a walk" : "from a visit");
    SceneFixture f;
    NullDevice device;
    f.world->AddSystem<Presenter>(Phase::Draw, device).SetPresenting(drawn);
    std::atomic<int> decodes[2] = {0, 0};
    std::promise<void> entered, gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 2; ++i) {
      auto texture = std::make_shared<Texture>();
      texture->width = texture->height = 1;
      // The first blocks the worker until the test lets it go, so the second waits behind it.
      texture->decode = [&, i, opened] {
        if (++decodes[i] == 1 && i == 0) {
          entered.set_value();
          opened.wait();
        }
        return std::vector<uint8_t>{1, 2, 3, 4};
      };
      auto sprite = std::make_shared<Sprite>();
      sprite->texture = texture;
      sprites.push_back(sprite);
      f.assets->Put(typeid(Sprite), i == 0 ? "Textures/bg_day" : "Textures/bg_night", sprite);
    }
    f.Write("Scenes/Home.yaml", R"(roots:
  - node: MainMenu
    components: [{type: SceneController}]
    children:
      - node: Day
        components: [{type: UiImage, sprite: Textures/bg_day}]
      - node: Night
        components: [{type: UiImage, sprite: Textures/bg_night}]
)");
    f.OpenLogo();
    SceneMan::Change(from, false, Start::NONE);
    f.Settle();
    SceneMan::Prepare(Scene::MainMenu);  // as the walk's or the visit's own fade-out begins
    if (drawn) {
      // Waited for with a limit: a worker never handed the decoding fails the test, not hangs it.
      ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }
    SceneMan::Change(Scene::MainMenu, false, Start::NONE);
    for (int i = 0; i < 200 && FadeManager::Ins()->FadeType() != FadeManager::Type::BlackIn; ++i)
      f.Step();
    for (const auto& sprite : sprites) EXPECT_FALSE(sprite->texture->DecodedAhead()) << drawn;
    gate.set_value();
    f.Settle();
    EXPECT_TRUE(f.Ctrl("MainMenu")->IsFocus());
    EXPECT_EQ(decodes[0], drawn ? 1 : 0);
    EXPECT_EQ(decodes[1], 0);  // claimed as the fade-in began, before the worker reached it
  }
}

// Drawn, a change to the title puts its pictures and its men's pictures that have arrived on the
// device in its loading stages, after the last scene has gone, some megabytes a frame, so that the
// title's first frame only draws them; a man's picture not decoded with him waits for that frame.
// Headless nothing goes up.
TEST(SceneMan, AChangeToTheTitlePutsItsPicturesUpBeforeItsFirstFrameOnlyWhenDrawn) {
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn);
    NullDevice device;  // outlives the presenter, which lets its pictures go
    SceneFixture f;
    Presenter& presenter = f.world->AddSystem<Presenter>(Phase::Draw, device);
    presenter.SetPresenting(drawn);
    auto picture = [](int side, bool decoded) {
      auto t = std::make_shared<Texture>();
      t->width = t->height = side;
      t->decode = [side] { return std::vector<uint8_t>(size_t(side) * size_t(side) * 4, 255); };
      if (decoded) t->pixels = t->decode();
      return t;
    };
    std::vector<std::shared_ptr<Sprite>> sprites;  // held, as the store keeps what is held
    auto put = [&](const char* path, const std::shared_ptr<Texture>& texture) {
      f.assets->Put(typeid(Texture), path, texture);
      auto& sprite = sprites.emplace_back(std::make_shared<Sprite>());
      sprite->texture = texture;
      sprite->rect = {0, 0, float(texture->width), float(texture->height)};
      f.assets->Put(typeid(Sprite), path, sprite);
    };
    // Two backgrounds of 16 MiB each, more than a frame takes together.
    const std::shared_ptr<Texture> sky = picture(2048, true), sea = picture(2048, true);
    put("Textures/title_sky", sky);
    put("Textures/title_sea", sea);
    // A button that the store has already, its pixels not decoded: they are decoded ahead.
    std::atomic<int> button_decodes = 0;
    auto button = picture(4, false);
    button->decode = [&button_decodes] {
      ++button_decodes;
      return std::vector<uint8_t>(4 * 4 * 4, 255);
    };
    put("Textures/title_button", button);
    auto man = std::make_shared<Model>();
    man->textures = {picture(4, true), picture(4, false)};  // the second: a costume not worn
    f.assets->Put(typeid(Model), "Models/man", man);
    f.Write("Scenes/Title.yaml", R"(roots:
  - node: Title
    components: [{type: SceneController}]
    children:
      - node: Sky
        components: [{type: UiImage, sprite: Textures/title_sky}]
      - node: Sea
        components: [{type: UiImage, sprite: Textures/title_sea}]
      - node: Button
        components: [{type: UiImage, sprite: Textures/title_button}]
      - node: Man
        model: Models/man
)");
    f.OpenLogo();
    SceneMan::Change(Scene::Title, false, Start::NONE);
    int stage_frames = 0;
    bool one_at_a_time = true;
    for (int i = 0; i < 200 && f.Man()->CurrentState() != SceneMan::State::FadeIn; ++i) {
      const bool staging = f.Man()->CurrentState() == SceneMan::State::ResourceLoad ||
                           f.Man()->CurrentState() == SceneMan::State::SceneLoad;
      f.Step();
      if (staging && ++stage_frames == 1)
        one_at_a_time = presenter.IsUp(*sky) != presenter.IsUp(*sea);
    }
    ASSERT_EQ(f.Man()->CurrentState(), SceneMan::State::FadeIn);
    EXPECT_EQ(f.world->FindPath("Title"), nullptr) << "not built yet";
    EXPECT_EQ(presenter.IsUp(*sky), drawn);
    EXPECT_EQ(presenter.IsUp(*sea), drawn);
    EXPECT_EQ(presenter.IsUp(*man->textures[0]), drawn);
    EXPECT_FALSE(presenter.IsUp(*man->textures[1]));
    EXPECT_TRUE(one_at_a_time || !drawn);
    if (drawn) {  // handed to the store's worker: waited for with a limit
      for (int i = 0; i < 1000 && button_decodes == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(button_decodes, drawn ? 1 : 0);
    f.Settle();
    ASSERT_NE(f.Ctrl("Title"), nullptr);
    EXPECT_TRUE(f.Ctrl("Title")->IsFocus());
  }
}

TEST(SceneMan, TheFirstTransitionCoversAtOnceAndFillsOnlyTheUiCache) {
  SceneFixture f;
  f.Write("Data/AssetIndex.byte", "T_UI_a.tga,1\nface.tga,1\n");
  ASSERT_TRUE(f.world->Scenes().Load(0));
  Node* common = Instantiate(*f.assets->Load<Template>("Prefabs/Common"));
  common->SetName("Common");
  f.Step();
  SceneMan::Change(Scene::Title, false, Start::NONE);
  EXPECT_EQ(f.FadeAlpha(), 1);  // black at once
  EXPECT_FALSE(FadeManager::IsFade());
  f.Settle();
  EXPECT_TRUE(ResourceManager::IsEndLoad());
  EXPECT_FALSE(CharaResourceManager::IsEndLoad());
  EXPECT_FALSE(AnimationLoader::IsEndLoad());
  EXPECT_TRUE(f.Ctrl("Title")->IsFocus());
}

TEST(SceneMan, MainMenuLoadsWithItsModelSceneAndSwapsWithMonitoringWithoutLoading) {
  SceneFixture f;
  f.OpenLogo();
  SceneMan::Change(Scene::MainMenu, false, Start::NONE);
  f.Settle();
  ASSERT_NE(f.Ctrl("MainMenu"), nullptr);
  EXPECT_NE(f.world->FindPath("Model0"), nullptr);  // joined the main menu, did not replace it
  EXPECT_TRUE(f.Ctrl("MainMenu")->IsFocus());
  EXPECT_FALSE(f.Ctrl("Monitoring")->IsFocus());
  EXPECT_EQ(f.Man()->CurrentScene(), Scene::MainMenu);
  const int bars = f.Bar()->shown;
  Log().clear();

  SceneMan::Change(Scene::Monitoring, false, Start::NONE);
  EXPECT_EQ(f.world->GetTime().target_fps, 60);
  EXPECT_FALSE(f.Man()->IsSceneChange());
  EXPECT_FALSE(f.Ctrl("MainMenu")->IsFocus());
  EXPECT_TRUE(f.Ctrl("Monitoring")->IsFocus());
  EXPECT_FALSE(f.world->FindPath("MainMenu/Home")->ActiveSelf());
  // The main menu's screen is switched off before its end is broadcast.
  EXPECT_EQ(Log(), (std::vector<std::string>{"room:start"}));
  f.Settle();
  SceneMan::Change(Scene::MainMenu, false, Start::NONE);
  EXPECT_EQ(f.world->GetTime().target_fps, 30);
  EXPECT_TRUE(f.Ctrl("MainMenu")->IsFocus());
  EXPECT_TRUE(f.world->FindPath("MainMenu/Home")->ActiveSelf());
  EXPECT_EQ(f.Man()->CurrentScene(), Scene::MainMenu);
  f.Settle();
  EXPECT_EQ(f.Bar()->shown, bars);
  EXPECT_EQ(f.FadeAlpha(), 0);
  EXPECT_NE(f.world->FindPath("Model0"), nullptr);
}

class Story : public Component, public IStoryEngine {
 public:
  bool wait = false, command = false, reserved = false, visit = false, trailer = false;
  std::vector<std::string> calls;
  bool CheckNextScenarioInWaitMode() override { return Note("wait", wait); }
  bool CheckCommandProc(bool) override { return Note("command", command); }
  bool CheckReserveAutoEvent() override { return Note("auto", reserved); }
  bool IsNowRequestVisit() const override { return visit; }
  std::string InProgressID() const override { return "ev1_0561"; }
  void ProgressScenario(const std::string& id) override { calls.push_back("progress " + id); }
  bool IsReserveTrailer() const override { return trailer; }

 private:
  bool Note(const char* what, bool answer) {
    calls.push_back(what);
    return answer;
  }
};

class Tutorial : public Component, public ITutorial {
 public:
  bool active = false;
  bool IsTutorialActive() const override { return active; }
  void FinishedTutorial() override {}
};

TEST(SceneMan, TheStoryEngineMayTakeAChangeToTheMainMenuOver) {
  struct Case {
    bool wait, command, reserved, visit, tutorial;
    bool dropped;
  } cases[] = {
      {true, false, false, false, false, true},   {false, true, false, false, false, true},
      {false, false, true, false, false, true},   {false, false, true, true, false, false},
      {false, true, false, false, true, false},   {true, false, false, false, true, true},
      {false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SceneFixture f;
    f.OpenLogo();
    Node* services = f.world->CreateNode("Services");
    auto* story = services->Add<Story>();
    story->wait = c.wait, story->command = c.command, story->reserved = c.reserved;
    story->visit = c.visit;
    services->Add<Tutorial>()->active = c.tutorial;
    f.world->GetTime().target_fps = 60;
    SceneMan::Change(Scene::MainMenu, false, Start::NONE);
    EXPECT_EQ(f.Man()->IsSceneChange(), !c.dropped) << story->calls.size();
    EXPECT_EQ(f.world->GetTime().target_fps, 30);  // set even for a dropped change
    f.Settle();
    EXPECT_EQ(f.Man()->CurrentScene(), c.dropped ? Scene::Logo : Scene::MainMenu);
  }
}

TEST(SceneMan, AdventureAndVisitationFadeOnTheirOwnSideUnlessTheyLeaveUncovered) {
  SceneFixture f;
  f.OpenLogo();
  SceneMan::Change(Scene::Adventure, false, Start::NONE);
  f.Settle();
  EXPECT_TRUE(f.Ctrl("Adventure")->IsFocus());
  EXPECT_EQ(f.FadeAlpha(), 1);  // left covered: the adventure's script fades in
  EXPECT_TRUE(FadeManager::Ins()->IsFadeActive());
  FadeManager::setBlackIn(0.5f, false);
  f.Settle();
  ASSERT_EQ(f.FadeAlpha(), 0);

  // Its script left it uncovered (a visit that ends on its trailer): the cover comes all the same,
  // or the unloading would show a black screen.
  SceneMan::Change(Scene::Title, false, Start::NONE);
  EXPECT_EQ(FadeManager::Ins()->FadeType(), FadeManager::Type::BlackOut);
  f.Settle();
  EXPECT_TRUE(f.Ctrl("Title")->IsFocus());
  EXPECT_EQ(f.FadeAlpha(), 0);

  // Covered by its own script, it has no fade-out of the manager's.
  SceneMan::Change(Scene::Visitation, false, Start::NONE);
  f.Settle();
  FadeManager::setBlackOut(0.5f, true);
  f.Settle();
  SceneMan::Change(Scene::Title, false, Start::NONE);
  EXPECT_EQ(FadeManager::Ins()->FadeType(), FadeManager::Type::None);
  f.Settle();
  EXPECT_TRUE(f.Ctrl("Title")->IsFocus());
}

TEST(SceneMan, AfterTheEndingTwoTransitionsHideTheBarAndTheSecondFadesInFromWhite) {
  SceneFixture f;
  f.OpenLogo();
  SceneMan::SetEndingAfter();
  SceneMan::Change(Scene::Adventure, false, Start::NONE);
  f.Settle();
  EXPECT_EQ(f.Bar()->shown, 0);
  FadeManager::setBlackIn(0.5f, true);
  f.Settle();
  ASSERT_NE(f.world->FindPath("Common/CommonCanvas/RootPanel/EDWhitePanel"), nullptr);

  SceneMan::Change(Scene::Title, false, Start::NONE);
  for (int i = 0; i < 200 && f.Man()->CurrentState() != SceneMan::State::FadeIn; ++i) f.Step();
  EXPECT_EQ(FadeManager::Ins()->FadeType(), FadeManager::Type::WhiteIn);
  f.Settle();
  EXPECT_EQ(f.Bar()->shown, 0);
  EXPECT_EQ(f.world->FindPath("Common/CommonCanvas/RootPanel/EDWhitePanel"), nullptr);

  SceneMan::Change(Scene::Logo, false, Start::NONE);  // the flag is spent
  f.Settle();
  EXPECT_GT(f.Bar()->shown, 0);
}

// Registers with the initializer and fails when it is set up.
class Failing : public InitSingleton<Failing> {
 public:
  int calls = 0;
  void OnTriggerInitialize() override {
    ++calls;
    throw std::runtime_error("broken table");
  }
};

TEST(SceneMan, ANewGameRunsOneTransitionToTheMainMenuThoughAManagerFails) {
  SceneFixture f;
  f.OpenLogo();
  auto* failing = f.Service("Failing")->Add<Failing>();
  f.Step();  // registers at its start
  SceneMan::Change(Scene::MainMenu, false, Start::NEW_GAME);
  int fade_ins = 0;
  FadeManager::Type last = FadeManager::Type::None;
  for (int i = 0; i < 150; ++i) {
    f.Step();
    const FadeManager::Type t = FadeManager::Ins()->FadeType();
    if (t == FadeManager::Type::BlackIn && last != t) ++fade_ins;
    last = t;
  }
  EXPECT_EQ(failing->calls, 1);
  EXPECT_EQ(f.Man()->CurrentScene(), Scene::MainMenu);
  EXPECT_EQ(fade_ins, 1);
  EXPECT_GT(f.Bar()->shown, 0);
  EXPECT_TRUE(std::is_sorted(f.Bar()->progress.begin(), f.Bar()->progress.end()));
  EXPECT_FALSE(f.Man()->IsTitleLoad());
}

TEST(SceneMan, AContinuedGameProgressesTheStoryAndMayLandInTheVisitation) {
  for (bool trailer : {false, true}) {
    SceneFixture f;
    f.OpenLogo();
    auto* story = f.Service("Story")->Add<Story>();
    story->trailer = trailer;
    SceneMan::Change(Scene::MainMenu, false, Start::CONTINUE);
    f.Settle(200);
    EXPECT_EQ(f.Man()->CurrentScene(), trailer ? Scene::Visitation : Scene::MainMenu);
    EXPECT_NE(std::find(story->calls.begin(), story->calls.end(), "progress ev1_0561"),
              story->calls.end());
    EXPECT_EQ(f.world->GetTime().target_fps, trailer ? 60 : 30);
  }
}

class Sound : public Component, public ISoundMan {
 public:
  std::vector<int> effects;
  void RequestSE(int id, std::function<void()>) override { effects.push_back(id); }
  void Pause() override {}
  void Resume() override {}
};

TEST(SceneMan, TheFirstStartOfThePhonePlaysItsAnimationInPlaceOfFadesAndBar) {
  SceneFixture f;
  f.OpenLogo();
  auto* sound = f.Service("Sound")->Add<Sound>();
  Node* startup = f.world->FindPath("Common/CommonCanvas/RootPanel/UICommonCtrl/VIRIRStartUp");
  EXPECT_FALSE(startup->ActiveSelf());
  SceneMan::Change(Scene::MainMenu, true, Start::NONE);
  f.Step();
  EXPECT_TRUE(startup->ActiveSelf());
  EXPECT_EQ(f.FadeAlpha(), 0);
  f.Settle();
  EXPECT_EQ(sound->effects, (std::vector<int>{219, 220}));
  EXPECT_EQ(f.Bar()->shown, 0);
  EXPECT_FALSE(startup->ActiveSelf());
  EXPECT_TRUE(f.Ctrl("MainMenu")->IsFocus());
  EXPECT_NE(f.world->FindPath("Model0"), nullptr);  // activated after the main menu
  f.Step();
  EXPECT_NE(f.world->FindPath("MainMenu"), nullptr);
}

TEST(SceneMan, RefusesATargetWithoutASceneAndRunsALateRequestAfterTheRunningOne) {
  SceneFixture f;
  f.OpenLogo();
  for (int bad : {0, 3, 9}) SceneMan::Change(Scene(bad), false, Start::NONE);
  EXPECT_FALSE(f.Man()->IsSceneChange());
  EXPECT_EQ(f.errors.size(), 3u);

  SceneMan::Change(Scene::Title, false, Start::NONE);
  f.Step();
  SceneMan::Change(Scene::Dream, false, Start::NONE);  // while the first fades out
  f.Settle(300);
  f.Settle(300);
  EXPECT_EQ(f.Man()->CurrentScene(), Scene::Dream);
  EXPECT_EQ(f.Man()->Controllers().size(), 1u);
  EXPECT_EQ(f.world->GetTime().target_fps, 60);
}

TEST(SceneMan, TimeChangeReachesEveryRegisteredScreen) {
  SceneFixture f;
  f.OpenLogo();
  SceneMan::Change(Scene::MainMenu, false, Start::NONE);
  f.Settle();
  Log().clear();
  f.Man()->TimeChange(TimeZone::Afternoon);
  EXPECT_EQ(Log(), (std::vector<std::string>{"home:time1", "room:time1"}));
}

TEST(SceneMan, StaticCallsWithoutAManagerDoNothing) {
  SceneFixture f;
  f.world->CreateNode("Common")->SetTag("Common");
  auto* c = f.world->CreateNode("Title")->Add<SceneController>();
  SceneMan::SetEndingAfter();
  SceneMan::RemController(c);
  SceneMan::Change(Scene::Title, false, Start::NONE);
  EXPECT_FALSE(c->IsFocus());
  EXPECT_EQ(SceneMan::Ins(), nullptr);
}

}  // namespace
}  // namespace virir::test
