// The title in the real game, worked by a finger and the back key: the switch between the title
// top and the character select that its animators hold, the pages turned by arrows, drags and
// flicks, the detail pages and their voices, and the hand-over to a new or a continued game.

#include "flow/main_system.h"
#include "presentation/sound/sound_man.h"
#include "presentation/sound/voice_controller.h"
#include "save/chara_records.h"
#include "save/system_records.h"
#include "title_game.h"
#include "ui/ui_man.h"

namespace virir::test {
namespace {

using Chara = UIDef::Chara;

TEST(Title, SwitchesToTheCharacterSelectAndBackByItsAnimatorsAndQuitsFromTheTop) {
  TempDir home;
  TitleGame g(home.path());
  EXPECT_TRUE(g.Below("CharaSelect")->ActiveSelf()) << "active at load, under the title top";
  EXPECT_TRUE(g.store().GetSaveData<Save::SystemData>()->IsEndFirstTimeStartup)
      << "the first visit is stored";
  g.Seconds(1.5f);
  EXPECT_TRUE(g.IsState("TitleStart", "TitleStartDefault")) << "the way in goes on by itself";
  g.Back();  // the character select's back button is not allowed yet
  EXPECT_TRUE(g.Quit()) << "the back key on the title top quits";

  g.Restart();
  g.ToCharaSelect();
  EXPECT_FALSE(g.Below("TitleStart")->ActiveSelf()) << "the switch's clip hid the title top";
  EXPECT_TRUE(g.IsState("Fade", "FadeDefault"));
  EXPECT_EQ(g.Below("CharaSelect/Header/HeaderText")->Get<Text>()->GetText(), "選擇故事");
  g.Back();
  EXPECT_FALSE(g.Quit()) << "on the character select the back key goes back";
  g.Seconds(0.4f);
  EXPECT_TRUE(g.Below("TitleStart")->ActiveSelf());
  EXPECT_TRUE(g.IsState("TitleStart", "TitleStartIn")) << "the title top comes in again";
  g.Seconds(1.5f);
  EXPECT_TRUE(g.IsState("TitleStart", "TitleStartDefault"));
  EXPECT_TRUE(g.IsState("Fade", "FadeDefault"));
  EXPECT_EQ(g.LoggedError(), "");
}

// Zududi's page rests at 0, Duv's at -1440; a drag of half the screen's width (540) turns it.
TEST(CharaSelect, TurnsByDragAndFlickAsFarAndAsFastAsTheFingerGoes) {
  TempDir home;
  TitleGame g(home.path());
  g.ToCharaSelect();
  struct Case {
    const char* what;
    float dx;
    int frames;
    int hold;  // frames the finger rests before it lifts: no flick
    Chara page;
  };
  const Case cases[] = {
      {"a drag short of half springs back", -500, 20, 4, Chara::Zududi},
      {"a drag past half turns", -600, 20, 4, Chara::Duv},
      {"a quick short flick turns", 200, 3, 0, Chara::Zududi},
      {"a flick back undoes the turn however far the drag went", 0, 0, 0, Chara::Zududi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what).starts_with("a flick back")) {
      // Far toward Duv, then a quick flick the other way.
      g.Send(InputEvent::Kind::Down, {700, 1000});
      for (int i = 1; i <= 20; ++i) g.Send(InputEvent::Kind::Move, {700 - 40.f * i, 1000});
      g.Send(InputEvent::Kind::Move, {-40, 1000});
      g.Send(InputEvent::Kind::Move, {40, 1000});
      g.Send(InputEvent::Kind::Up, {40, 1000});
    } else {
      g.Drag({700, 1000}, c.dx, c.frames, c.hold);
    }
    EXPECT_EQ(g.scroll().CurrentState(), UITitleScroll::State::AfterDragAnim);
    // The settle takes 0.3 s, or 0.6667 s after a flick.
    g.Seconds(0.4f);
    EXPECT_EQ(g.scroll().CurrentState(),
              c.hold > 0 ? UITitleScroll::State::Wait : UITitleScroll::State::AfterDragAnim);
    g.Seconds(0.3f);
    EXPECT_EQ(g.scroll().CurrentState(), UITitleScroll::State::Wait);
    EXPECT_EQ(g.scroll().SelectChara(), c.page);
    EXPECT_EQ(g.scroll().GetPos(), c.page == Chara::Zududi ? 0 : -1440);
  }
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(CharaSelect, ArrowsTurnThePageAndShowOnlyTowardTheOtherMan) {
  TempDir home;
  TitleGame g(home.path());
  g.ToCharaSelect();
  auto shown = [&](const char* arrow) {
    return g.Below(std::string("CharaSelect/UI/") + arrow)->Get<Group>()->Alpha() == 1;
  };
  EXPECT_TRUE(shown("ButtonR"));
  EXPECT_FALSE(shown("ButtonL"));
  g.Tap("CharaSelect/UI/ButtonL");  // hidden, it takes no touch
  g.Seconds(1);
  EXPECT_EQ(g.scroll().SelectChara(), Chara::Zududi);
  g.Tap("CharaSelect/UI/ButtonR");
  EXPECT_TRUE(g.scroll().IsScroll());
  g.Seconds(1);
  EXPECT_EQ(g.scroll().SelectChara(), Chara::Duv);
  EXPECT_EQ(g.title().SelectedCharacter(), Chara::Duv);
  EXPECT_FALSE(shown("ButtonR"));
  EXPECT_TRUE(shown("ButtonL"));
  EXPECT_EQ(g.Below("CharaSelect/Characters/CharaName01")->Get<Group>()->Alpha(), 1);
  EXPECT_FALSE(g.Below("CharaSelect/UI/ButtonContinue")->ActiveSelf()) << "no save, no Continue";
  EXPECT_FALSE(g.Below("CharaSelect/UI/ButtonEpisodeLoad")->ActiveSelf());
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(CharaDetail, OpensOnlyAtRestPlaysTheThreeVoicesInTurnAndStopsThemOnClose) {
  TempDir home;
  TitleGame g(home.path());
  g.ToCharaSelect();
  // A tap on the detail button while the pages turn opens nothing and leaves nothing stuck.
  g.Tap("CharaSelect/UI/ButtonR");
  g.title().openCharacterDetail();
  EXPECT_FALSE(g.title().IsOpenDetail());
  g.Seconds(1);
  g.Tap("CharaSelect/UI/ButtonL");
  g.Seconds(1);
  EXPECT_EQ(g.scroll().SelectChara(), Chara::Zududi) << "the arrows still work";

  g.Tap("CharaSelect/UI/ButtonDetail");
  g.Seconds(0.5f);
  EXPECT_TRUE(g.title().IsOpenDetail());
  EXPECT_TRUE(g.IsState("CharaDetailZududi", "CharaDetailIn"));
  EXPECT_EQ(g.Below("CharaDetailZududi/Detail/MainTable/Cell1/Name")->Get<Text>()->GetText(),
            "祖杜迪");
  EXPECT_FALSE(g.Below("CharaSelect/UI/ButtonNewGame")->Get<Button>()->Interactable());
  auto voice = [] {
    for (const Handle<VoiceController>& v : SoundMan::Ins()->Voices())
      if (v && !v->IsIdle()) return v->CurrentName();
    return std::string();
  };
  for (const char* expected : {"zududi_0001", "zududi_0002", "zududi_0003", "zududi_0001"}) {
    g.Tap("CharaDetailZududi/Detail/MainTable/Cell2/VoiceIcon");
    g.Frames(2);
    EXPECT_EQ(voice(), expected);
  }
  g.Back();  // the detail page's back button answers the back key
  g.Seconds(0.5f);
  EXPECT_FALSE(g.title().IsOpenDetail());
  EXPECT_FALSE(SoundMan::Ins()->IsPlayVoice()) << "closing stops the voice";
  EXPECT_FALSE(g.Below("CharaDetailZududi")->ActiveSelf()) << "its clip hid it";
  EXPECT_FALSE(g.Below("TitleStart")->ActiveSelf()) << "still on the character select";
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(TitleHandOver, NewGameOnceThenContinueOrAskBeforeOverwritingAfterARestart) {
  TempDir home;
  {
    TitleGame g(home.path());
    g.ToCharaSelect();
    g.Tap("CharaSelect/UI/ButtonNewGame");
    EXPECT_EQ(g.DialogText(), "") << "no save: no question";
    EXPECT_TRUE(g.title().IsPushedStartOrContinue());
    EXPECT_TRUE(SceneMan::Ins()->IsSceneChange());
    g.Tap("CharaSelect/UI/ButtonNewGame");  // once asked for, nothing more
    // The fixture story opens with an automatic event, which the story engine plays in town in
    // place of the main menu.
    for (int i = 0; i < 900 && (SceneMan::Ins()->IsSceneChange() ||
                                SceneMan::Ins()->CurrentScene() == SceneMan::Scene::Title);
         ++i)
      g.Frames(1);
    EXPECT_NE(SceneMan::Ins()->CurrentScene(), SceneMan::Scene::Title);
    ASSERT_NE(g.store().InGame(), nullptr) << "the new game's records were made";
    auto scenario = g.store().GetSaveData<Save::Scenario>();
    scenario->ScenarioID = "ev1_0004";
    g.store().SetSaveData(scenario);
    ASSERT_TRUE(g.store().SaveAll());
    EXPECT_TRUE(UIMan::IsHaveSaveData_Zududi());
    EXPECT_EQ(g.LoggedError(), "");
  }
  TitleGame g(home.path());
  g.ToCharaSelect();
  EXPECT_TRUE(g.Below("CharaSelect/UI/ButtonContinue")->ActiveSelf());
  EXPECT_TRUE(g.Below("CharaSelect/UI/ButtonEpisodeLoad")->ActiveSelf());
  g.Tap("CharaSelect/UI/ButtonNewGame");
  EXPECT_NE(g.DialogText().find("覆蓋"), std::string::npos) << "a save: asked first";
  g.DialogButton(1);
  EXPECT_FALSE(g.title().IsPushedStartOrContinue());

  // The game-wide character is set even when the system record already names the man.
  MainSystem::Ins()->SetCharacterNoNow(1);
  g.Tap("CharaSelect/UI/ButtonContinue");
  EXPECT_TRUE(g.title().IsPushedStartOrContinue());
  EXPECT_EQ(MainSystem::Ins()->CharacterNoNow(), 0);
  EXPECT_EQ(g.store().GetSaveData<Save::SystemData>()->CharacterNoNow, 0);
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(TitleHandOver, ChoosingTheOtherManStoresHimInTheSystemRecord) {
  TempDir home;
  TitleGame g(home.path());
  g.ToCharaSelect();
  g.Tap("CharaSelect/UI/ButtonR");
  g.Seconds(1);
  g.Tap("CharaSelect/UI/ButtonNewGame");
  EXPECT_TRUE(g.title().IsPushedStartOrContinue());
  EXPECT_EQ(MainSystem::Ins()->CharacterNoNow(), 1);
  g.Restart();
  EXPECT_EQ(g.store().GetSaveData<Save::SystemData>()->CharacterNoNow, 1) << "written at once";
  g.ToCharaSelect();
  EXPECT_EQ(g.scroll().SelectChara(), Chara::Duv) << "the title opens on his page";
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(TitleHandOver, SetsTheGameWideManEvenWhenTheSystemRecordAlreadyNamesHim) {
  TempDir home;
  TitleGame g(home.path());
  g.ToCharaSelect();
  ASSERT_EQ(g.store().GetSaveData<Save::SystemData>()->CharacterNoNow, 0);
  // As after a receive from the cloud: the game-wide state names the other man.
  MainSystem::Ins()->SetCharacterNoNow(1);
  g.Tap("CharaSelect/UI/ButtonNewGame");
  ASSERT_TRUE(g.title().IsPushedStartOrContinue());
  EXPECT_EQ(MainSystem::Ins()->CharacterNoNow(), 0);
}

}  // namespace
}  // namespace virir::test
