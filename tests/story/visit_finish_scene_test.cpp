// The end of an episode in the running Visitation screen: a game continued during the trailer opens
// the screen straight into it, from black, and a game continued into the all-clear comes from
// black too; a trailer that can't be dismissed lets the story go on; a replay left from the pause
// ends in black without completing anything; and the room's chair follows the body motion.

#include "collections/shop_item_man.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "flow/fade_manager.h"
#include "flow/pause_manager.h"
#include "presentation/character/animator_group.h"
#include "progress/scenario_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "story/visit_finish_flow.h"
#include "story/visit_room_object.h"
#include "story_position.h"
#include "ui/corner_button.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/ui_button.h"
#include "ui/ui_man.h"
#include "visit_game.h"

namespace virir::test {
namespace {

using State = VisitController::State;

bool SavedNextNotice() {
  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::Scenario>() : nullptr;
  return record && record->IsNextNoticePlay;
}

// What the story engine does for a game saved during the trailer: the trailer is reserved again,
// the continue flag is up, no visit is requested, and the screen opens.
void ContinueIntoTrailer(VisitGame& v) {
  ScenarioMan::Ins()->SetReserveTrailer(true);
  UIMan::Static().IsNextEpisodeFromContinue = true;
  SceneMan::Change(SceneMan::Scene::Visitation, false, SysDef::InGameStartState::NONE);
  ASSERT_TRUE(v.Until([&] { return v.State() == State::Trailer; })) << v.ErrorText();
}

TEST(VisitFinishScene, AGameContinuedDuringTheTrailerShowsItAgainFromBlack) {
  VisitGame v;
  PlayAt(1, "ev2_0023");  // the prologue, whose trailer hands out a call
  ContinueIntoTrailer(v);
  v.Frames(1);
  EXPECT_EQ(v.C()->CurrentMenkaiID, "menkai2_ID_0004") << "the episode's last visit, made up";
  EXPECT_FALSE(UIMan::Static().IsNextEpisodeFromContinue);
  EXPECT_TRUE(SavedNextNotice()) << "saved again at the trailer's start";
  Node* holder = v.W().FindPath("Visitation/SNSandNextEP/RootPanel/NextEpisodeUI");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->ChildCount(), 1u);
  Node* trailer = holder->Child(0);
  EXPECT_TRUE(FadeManager::IsFade()) << "the screen comes up from black";
  auto tap = [&](const char* name) {
    v.G().Tap(trailer->FindChild(name)->Get<UiRect>()->ScreenBounds().Center());
  };
  v.Seconds(0.7f);
  EXPECT_FALSE(FadeManager::IsFade());
  tap("Button00");
  v.Seconds(8);
  tap("Button01");
  v.Seconds(0.5f);
  EXPECT_FALSE(SavedNextNotice()) << "dismissed: a later continue goes on past it";
  DialogController* bonus = DialogSystem::GetLatestDialogController();
  ASSERT_NE(bonus, nullptr) << "the prologue's call";
  v.G().Tap(bonus->ButtonAt(0)->GetNode().Get<UiRect>()->ScreenBounds().Center());
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; })) << v.ErrorText();
  EXPECT_TRUE(v.Errors().empty()) << v.ErrorText();
}

TEST(VisitFinishScene, AGameContinuedIntoTheAllClearComesFromBlackAndKeepsItsFlag) {
  VisitGame v;
  PlayAt(1, "ev2_0610");  // the last week
  ContinueIntoTrailer(v);
  v.Frames(1);
  EXPECT_TRUE(FadeManager::IsFade()) << "the all-clear comes up from black";
  v.Seconds(0.7f);
  EXPECT_FALSE(FadeManager::IsFade());
  DialogController* d = DialogSystem::GetLatestDialogController();
  ASSERT_NE(d, nullptr);
  v.G().Tap(d->ButtonAt(0)->GetNode().Get<UiRect>()->ScreenBounds().Center());
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; })) << v.ErrorText();
  EXPECT_TRUE(SavedNextNotice()) << "a later continue shows the all-clear again";
  EXPECT_FALSE(ScenarioMan::Ins()->IsReserveTrailer()) << "spent for this run";
}

// The episode's bonus call is the first of the character's calls that the story hands out (product
// "none") in the current episode; a call for sale, another episode's or a second one don't count.
TEST(VisitFinishScene, TheBonusCallIsTheFirstGivenCallOfTheEpisode) {
  VisitGame v;
  v.Write("Data/30Shop/ShopList2_duv.csv",
          {"ID,ProductID,Price,Content,ContentName,ContentInfo,Banner,EtcID,VisitType,ScenarioID",
           "sold,p_tel,120,テレフォンイベント,賣的,,,tel_sold,,ev2_0010",
           "later,none,,テレフォンイベント,下週的,,,tel_later,,ev2_0110",
           "story,none,,シナリオ,序章,,,tel_story,,ev2_0000",
           "first,none,,テレフォンイベント,第一通/n電話,,,tel_first,,ev2_0023",
           "second,none,,テレフォンイベント,第二通,,,tel_second,,ev2_0024"});
  PlayAt(1, "ev2_0023");
  ShopItemMan::Ins()->Load();
  const std::optional<VisitFinishFlow::BonusCall> bonus = VisitFinishFlow::FindBonusCall();
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->EtcID, "tel_first");
  EXPECT_EQ(bonus->ContentName, "第一通/n電話");
  PlayAt(1, "ev2_0210");
  EXPECT_FALSE(VisitFinishFlow::FindBonusCall()) << "no call in that week";
}

// A trailer made without its way on would hold the flow for ever; it counts as watched.
TEST(VisitFinishScene, ATrailerWithoutItsDismissButtonCountsAsWatched) {
  VisitGame v;
  v.Write("Prefabs/UI/EpNext/EpNext09.yaml",
          {"node: EpNext09", "components: [{type: UiRect}]",
           "children:", "  - {node: Button00, components: [{type: UiRect}, {type: Button}]}"});
  v.Open({TextLine("a", "下週見。", "祖杜迪")}, "menkai1_ID_0904");
  ScenarioMan::Ins()->SetReserveTrailer(true);
  ASSERT_TRUE(v.Until([&] { return v.Row() == 0 && v.Message()->IsTextEnd(); }));
  v.TapWindow();
  ASSERT_TRUE(v.Until([&] { return v.State() == State::Trailer; })) << v.ErrorText();
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; }, 300))
      << v.ErrorText();
  bool reported = false;
  for (const std::string& e : v.Errors()) reported |= e.find("Button01") != std::string::npos;
  EXPECT_TRUE(reported) << v.ErrorText();
}

// Leaving a replay from the gallery by the pause menu's third button: the freeze lifts, the screen
// goes black over half a second, and only then does the visit end, giving the story's own request
// back rather than completing anything.
TEST(VisitFinishScene, LeavingAReplayFromThePauseGoesBlackThenEndsItWithoutCompletingIt) {
  VisitGame v;
  const std::string replay = VisitGame::kVisitID, waiting = "menkai1_ID_0102";
  v.Write("Data/05Visit/VisitTable1_menkai1.csv",
          {replay + ",監視クエ," + replay + ",,,,名字,內容,Pure",
           waiting + ",監視クエ," + waiting + ",,,,名字,內容,Pure"});
  v.Write("Data/05Visit/VisitEvent1_sp_" + replay + ".csv",
          {TextLine("a", "這是回憶裡的一句。", "祖杜迪"), TextLine("b", "還有一句。", "祖杜迪")});
  VisitTableMan* table = VisitTableMan::Ins();
  table->OnTriggerInitialize();
  table->ChangeVisitStateDebug(replay, VisitTableMan::VisitState::Completed);
  table->ChangeVisitStateDebug(waiting, VisitTableMan::VisitState::CanRequest);
  ASSERT_TRUE(table->RequestVisit(waiting));
  table->StartGalleryVisit(replay);
  ASSERT_TRUE(v.Until([&] { return v.C() && v.State() == State::ExecuteExcel; })) << v.ErrorText();
  ASSERT_TRUE(v.Until([&] { return v.Message()->IsTextEnd(); }));

  CornerButton* corner = CornerButton::Ins();
  ASSERT_TRUE(corner && corner->Button(CornerButton::ButtonType::Log));
  v.G().Tap(corner->Button(CornerButton::ButtonType::Log)
                ->GetNode()
                .Get<UiRect>()
                ->ScreenBounds()
                .Center());
  v.Seconds(0.4f);
  ASSERT_TRUE(PauseManager::isPaused());
  DialogController* menu = DialogSystem::GetLatestDialogController();
  ASSERT_TRUE(menu && menu->ButtonAt(2)) << "a replay's menu has a way out";
  v.G().Tap(menu->ButtonAt(2)->GetNode().Get<UiRect>()->ScreenBounds().Center());
  v.Frames(1);
  EXPECT_FALSE(PauseManager::isPaused());
  v.Seconds(0.3f);
  EXPECT_EQ(v.State(), State::ExecuteExcel) << "the visit waits for the black";
  ASSERT_TRUE(v.Until([&] { return v.State() != State::ExecuteExcel; }, 30)) << v.ErrorText();
  EXPECT_GE(FadeManager::Ins()->FadeAlpha(), 0.99f);
  ASSERT_TRUE(v.Until([&] { return v.Scene() == SceneMan::Scene::MainMenu; })) << v.ErrorText();
  EXPECT_FALSE(table->IsPlayGallery());
  EXPECT_EQ(table->NowRequestID(), waiting) << "the story's request is back";
  EXPECT_EQ(table->GetVisitState(waiting), VisitTableMan::VisitState::Requested);
  EXPECT_EQ(table->GetVisitState(replay), VisitTableMan::VisitState::Completed);
  EXPECT_TRUE(v.Errors().empty()) << v.ErrorText();
}

// The chair carries the room motion b0012 that his motion sit_chair_b0012 names: on its own for a
// second, then at his body's time; a row without a body motion leaves it following, and a body
// motion with no room motion stops it where it is.
TEST(VisitFinishScene, TheChairFollowsHisBodyMotionRowByRow) {
  VisitGame v;
  auto sit = [](const std::string& id, const std::string& body, const std::string& text) {
    return VisitLine(id, "", "タップすると次",
                     {{kVSpeaker, "祖杜迪"}, {kVText, text}, {kVTextDisp, "ON"}, {kVBody, body}});
  };
  v.Open({sit("a", "sit_chair_b0012", "我坐一下。"), TextLine("b", "椅子有點晃。", "祖杜迪"),
          sit("c", "stand_up", "好了。")});
  VisitRoomObject* chair = v.W().FindFirst<VisitRoomObject>();
  ASSERT_NE(chair, nullptr);
  EXPECT_TRUE(chair->IsPlay);
  EXPECT_EQ(chair->MotionID, "b0012");
  AnimatorGroup* group = v.C()->PlayerModel->GetInChildren<AnimatorGroup>();
  ASSERT_TRUE(group && group->BodyAnimator());
  Animator* own = chair->GetNode().Get<Animator>();
  auto in_step = [&] {
    return std::abs(own->CurrentState(0).normalized_time -
                    group->BodyAnimator()->CurrentState(0).normalized_time) < 0.02f;
  };
  v.Seconds(1.5f);
  EXPECT_LE(chair->CoolTime, 0);
  EXPECT_TRUE(own->CurrentState(0).IsName("Base Layer.b0012"));
  EXPECT_TRUE(in_step());
  ASSERT_TRUE(v.Until([&] { return v.Message()->IsTextEnd(); }));
  v.TapWindow();
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1; }));
  v.Seconds(0.5f);
  EXPECT_TRUE(chair->IsPlay) << "a row without a body motion changes nothing";
  EXPECT_TRUE(in_step());
  ASSERT_TRUE(v.Until([&] { return v.Message()->IsTextEnd(); }));
  v.TapWindow();
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }));
  EXPECT_FALSE(chair->IsPlay);
  EXPECT_TRUE(own->CurrentState(0).IsName("Base Layer.b0012")) << "left in its own motion";
}

}  // namespace
}  // namespace virir::test
