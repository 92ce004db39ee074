// The finish flow on a visit controller that plays nothing: the flow is driven frame by frame as
// the controller's Trailer state would drive it, in the real game with its dialogs, and the
// trailers are pressed by a finger.

#include "story/visit_finish_flow.h"

#include "../ui/dialog_fixture.h"
#include "collections/shop_item_man.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/main_system.h"
#include "progress/scenario_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "story/visit_controller.h"
#include "story_position.h"
#include "ui/dialog_controller.h"

namespace virir::test {
namespace {

using FinFlow = VisitFinishFlow::FinFlow;

struct Flow {
  DialogGame g;
  VisitController* controller = nullptr;
  std::unique_ptr<VisitFinishFlow> flow;

  Flow() {
    // Below a node that is in no scene the controller gets no hooks: it sets nothing up and plays
    // no table, and the flow alone moves.
    Node* scene = g.World().CreateTemplateNode("Visitation");
    controller = g.World().CreateNode("Controller", scene)->Add<VisitController>();
    flow = std::make_unique<VisitFinishFlow>(*controller);
    flow->SetupFinFlow();
  }
  /// Plays the second character, whose story the cooked content holds, from scenario row `id`.
  void PlayDuvAt(const std::string& id) { PlayAt(1, id); }
  void Reserve(bool on) {
    ScenarioMan* scenario = ScenarioMan::Ins();
    ASSERT_NE(scenario, nullptr);
    scenario->SetReserveTrailer(on);
  }
  /// Frames of the Trailer state: the flow's step, then the rest of the game's frame.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      flow->PhaseTrailer();
      g.Frames(1);
    }
  }
  Node* TrailerButton(const char* name) {
    Node* t = flow->EpNext.Get();
    return t ? t->FindChild(name) : nullptr;
  }
};

TEST(VisitFinishFlow, ReadsTheEpisodeFromTheVisitIdAndFillsAnEmptyOne) {
  Flow f;
  struct Case {
    const char* id;
    int episode;
  };
  for (const Case& c : {Case{"menkai1_ID_0304", 3}, Case{"menkai2_ID_0504", 5},
                        Case{"menkai1_ID_0X04", -1}, Case{"04", -1}}) {
    f.controller->CurrentMenkaiID = c.id;
    EXPECT_EQ(f.flow->GetEpNo(), c.episode) << c.id;
  }
  f.controller->CurrentMenkaiID.clear();
  f.flow->SetCurrentMenkaiIdForNextNoticePlayIfNull(1, 5);
  EXPECT_EQ(f.controller->CurrentMenkaiID, "menkai2_ID_0504");
  f.flow->SetCurrentMenkaiIdForNextNoticePlayIfNull(0, 2);
  EXPECT_EQ(f.controller->CurrentMenkaiID, "menkai2_ID_0504") << "an id already set stays";
  f.controller->CurrentMenkaiID.clear();
  f.flow->SetCurrentMenkaiIdForNextNoticePlayIfNull(0, 2);
  EXPECT_EQ(f.controller->CurrentMenkaiID, "menkai1_ID_0204");
}

TEST(VisitFinishFlow, WithoutAReservationItGoesStraightBack) {
  Flow f;
  f.Reserve(true);
  EXPECT_TRUE(f.flow->IsRunTrailer());
  f.flow->TrailerInit(false);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::Start);
  f.Reserve(false);  // cleared before the flow's first frame
  f.Run(1);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::ReturnMainMenu);
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);
  EXPECT_EQ(f.flow->EpNext.Get(), nullptr);
}

TEST(VisitFinishFlow, TheTrailerStartsOnOnePressAndGoesOnOnlyWhenItHasPlayed) {
  Flow f;
  f.controller->CurrentMenkaiID = "menkai1_ID_0304";
  f.Reserve(true);
  f.flow->TrailerInit(false);
  f.Run(1);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::Trailer);
  ScenarioMan* scenario = ScenarioMan::Ins();
  EXPECT_FALSE(scenario->IsReserveTrailer()) << "the trailer spends the reservation";
  ASSERT_NE(f.flow->EpNext.Get(), nullptr);
  EXPECT_TRUE(f.flow->IsCreateTrailerEnd_) << "no monologue panel to wait for";
  Node* start = f.TrailerButton("Button00");
  Node* dismiss = f.TrailerButton("Button01");
  ASSERT_TRUE(start && dismiss);

  f.g.Tap(dismiss);  // too early: the trailer has not played
  f.Run(5);
  EXPECT_FALSE(f.flow->isTrailerPlayEnd);
  f.g.Tap(start);
  EXPECT_FALSE(start->Get<Button>()->Interactable());
  f.Run(30 * 8);
  EXPECT_TRUE(dismiss->Get<Button>()->Interactable());
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::Trailer);
  f.g.Tap(dismiss);
  EXPECT_TRUE(f.flow->isTrailerPlayEnd);
  EXPECT_FALSE(dismiss->Get<Button>()->Interactable());
  f.Run(1);
  // No bonus call for a game in no episode: straight to the next episode.
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::NextEpisode);
}

TEST(VisitFinishFlow, ATrailerThatCannotBeShownCountsAsWatched) {
  for (const char* id : {"menkai1_ID_0904", "menkai1_ID_0X04"}) {
    SCOPED_TRACE(id);
    Flow f;
    f.controller->CurrentMenkaiID = id;
    f.Reserve(true);
    f.flow->TrailerInit(false);
    f.Run(2);
    EXPECT_TRUE(f.flow->isTrailerPlayEnd);
    EXPECT_EQ(f.flow->EpNext.Get(), nullptr);
    EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::NextEpisode);
  }
}

// After the last episode: the all-clear, no trailer; the saved next-notice flag stays, so that a
// continued game shows it again, but this run's reservation is spent.
TEST(VisitFinishFlow, AfterTheLastEpisodeTheAllClearShowsAndOnlyItsButtonGoesOn) {
  Flow f;
  ScenarioMan* scenario = ScenarioMan::Ins();
  ASSERT_NE(scenario, nullptr);
  f.PlayDuvAt("ev2_0610");
  f.Reserve(true);
  f.flow->TrailerInit(false);
  f.Run(1);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::DialogAllClear);
  f.g.Seconds(0.4f);
  DialogController* d = DialogSystem::GetLatestDialogController();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ButtonAt(1), nullptr) << "a single way out";
  f.Run(10);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::DialogAllClear) << "it waits for the button";
  EXPECT_TRUE(scenario->IsReserveTrailer());
  f.g.Tap(&d->ButtonAt(0)->GetNode());
  f.Run(2);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::EndlessMode);
  EXPECT_FALSE(scenario->IsReserveTrailer());
  EXPECT_EQ(f.flow->EpNext.Get(), nullptr);
  if (auto record = SaveDataManager::I()->GetSaveData<Save::Scenario>()) {
    EXPECT_TRUE(record->IsNextNoticePlay);
  }
}

// A dialog that can't be opened would hold the flow in its dialog state for ever: it goes on.
TEST(VisitFinishFlow, WithoutItsDialogTheAllClearGoesOnAndSaysSo) {
  Flow f;
  f.PlayDuvAt("ev2_0610");
  f.g.World().Destroy(f.g.layer);  // no dialog layer: nothing can open
  f.g.Frames(1);
  f.Reserve(true);
  f.flow->TrailerInit(false);
  f.Run(2);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::EndlessMode);
  bool reported = false;
  for (const std::string& e : f.g.Errors()) reported |= e.find("dia_1601") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST(VisitFinishFlow, AnEpisodesBonusCallIsGrantedAndNamedAfterItsTrailer) {
  Flow f;
  ScenarioMan* scenario = ScenarioMan::Ins();
  ASSERT_NE(scenario, nullptr);
  f.PlayDuvAt("ev2_0023");  // the prologue, whose trailer hands out a call
  const std::optional<VisitFinishFlow::BonusCall> bonus = VisitFinishFlow::FindBonusCall();
  ASSERT_TRUE(bonus);
  f.controller->CurrentMenkaiID = "menkai2_ID_0004";
  f.Reserve(true);
  f.flow->TrailerInit(false);
  f.Run(1);
  ASSERT_EQ(f.flow->CurrentFinState(), FinFlow::Trailer);
  f.g.Tap(f.TrailerButton("Button00"));
  f.Run(30 * 8);
  f.g.Tap(f.TrailerButton("Button01"));
  f.Run(1);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::DialogBonus);
  f.g.Seconds(0.4f);
  DialogController* d = DialogSystem::GetLatestDialogController();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->MainText()->GetText().find(bonus->ContentName), std::string::npos)
      << d->MainText()->GetText();
  auto gallery = SaveDataManager::I()->GetSaveData<Save::GalleryData>();
  ASSERT_NE(gallery, nullptr);
  const int32_t* flag =
      gallery->GetCharacterInfo(UIDef::Chara::Duv).TelephoneFlag->TryGetValue(bonus->EtcID);
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(*flag, 1);
  f.g.Tap(&d->ButtonAt(0)->GetNode());
  f.Run(2);
  EXPECT_EQ(f.flow->CurrentFinState(), FinFlow::NextEpisode);
}

}  // namespace
}  // namespace virir::test
