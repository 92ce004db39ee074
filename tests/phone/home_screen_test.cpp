// The phone's home screen in the real game: what the shell shows, which buttons work, the rest
// dialog and the turning of the day, Duda, and the apps that the game does not have yet.

#include "phone_game.h"

#include "engine/anim/animator.h"
#include "engine/assets/asset.h"
#include "engine/render/presenter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "phone/duda_man.h"
#include "phone/generic_duda_controller.h"
#include "phone/main_menu_button.h"
#include "phone/setting_system.h"
#include "phone/timer_dialog.h"
#include "phone/timer_effect.h"
#include "progress/visit_table_man.h"
#include "ui/corner_button.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/ui_button.h"
#include "ui/ui_header_time.h"
#include "ui/ui_virir_os_header.h"
#include "ui/ui_virir_status_bar.h"

#include <chrono>
#include <thread>

namespace virir::test {
namespace {

using Menu = MainMenuMenu;
using BtnState = MainMenuButton::State;
using OS = VIRIR_OS::State;

TimeZone Now() { return MainSystem::Ins()->TimeZoneNow(); }

Node* Child(Component* c, std::string_view path) {
  return NodeComponent::GetDeepChildObject(&c->GetNode(), path);
}

TEST(HomeScreen, OpensWithTheClockAndLocksTheAppsThatTheGameLacks) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  EXPECT_EQ(VIRIR_OS::Ins()->CurrentState(), OS::MainMenu);
  g.ReleaseAllFunctions();
  MainMenuSystem* home = g.Home();
  // Released by the tutorial, but not in the game yet: locked, and nothing was loaded for them.
  for (Menu menu : {Menu::Messenger, Menu::Monitoring, Menu::Gallery, Menu::Dream}) {
    SCOPED_TRACE(int(menu));
    EXPECT_EQ(home->Button(menu)->GetState(), BtnState::Lock);
    EXPECT_TRUE(Child(home->Button(menu), "Text")->ActiveSelf()) << "a lock still says what it is";
  }
  EXPECT_EQ(home->Button(Menu::Setting)->GetState(), BtnState::Normal);
  EXPECT_EQ(home->Button(Menu::TimeWarp)->GetState(), BtnState::Normal);
  // No visit of the fixture story can be asked for yet.
  EXPECT_EQ(home->Button(Menu::Visitation)->GetState(), BtnState::UnUse);

  UIVirirOsHeader* header = UIVirirStatusBar::Header();
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->TimeZone()->GetNode().ActiveInTree());
  EXPECT_EQ(header->TimeZone()->CurrentState(), UIHeaderTime::State::Night)
      << "a game starts at night";
  // The home screen gives the corners only the menu.
  CornerButton* corners = CornerButton::Ins();
  EXPECT_TRUE(corners->HasAction(CornerButton::ButtonType::Log));
  EXPECT_FALSE(corners->HasAction(CornerButton::ButtonType::Back));

  // A tap on a locked app does nothing; a request for a missing app keeps the shell at home.
  g.Tap(home->Button(Menu::Messenger)->GetNode());
  g.Frames(2);
  EXPECT_EQ(VIRIR_OS::Ins()->CurrentState(), OS::MainMenu);
  VIRIR_OS::Ins()->ChangeState(OS::Gallery);
  EXPECT_EQ(VIRIR_OS::Ins()->CurrentState(), OS::MainMenu);
  EXPECT_EQ(VIRIR_OS::Ins()->GallerySys(), nullptr);
  EXPECT_EQ(g.LoggedError(), "");
}

// While the clock turns, the wallpaper of the zone it turns to is decoded on the store's worker:
// the change to it then decodes no full-screen picture in the frame that shows it.
TEST(HomeScreen, RestDecodesTheNextWallpaperWhileTheClockTurns) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  g.ReleaseAllFunctions();
  MainMenuSystem* home = g.Home();
  ASSERT_EQ(Now(), TimeZone::Night);
  g.presenter().SetPresenting(true);
  auto wallpaper = [](const char* zone) {
    const Node* node = NodeComponent::GetDeepChildObject(
        &VIRIR_OS::Ins()->GetNode(), std::string("RootPanel/WallPaper/") + zone);
    return node->Get<UiImage>()->GetSprite()->texture;
  };
  const std::shared_ptr<const Texture> morning = wallpaper("Morning"), noon = wallpaper("Noon");
  g.presenter().Release(*morning);
  g.presenter().Release(*noon);
  ASSERT_TRUE(morning->pixels.empty() && !morning->DecodedAhead());

  g.Tap(home->Button(Menu::TimeWarp)->GetNode());
  g.Seconds(0.5f);
  g.Tap(*Child(home->Dialog(), "Window/ButtonSet_5/DialogButton01_1"));
  g.Frames(1);
  for (int i = 0; i < 500 && !morning->DecodedAhead(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(morning->DecodedAhead());
  EXPECT_FALSE(noon->DecodedAhead()) << "only the zone that the clock turns to";
  // The change puts it up and lets the pixels go.
  ASSERT_TRUE(g.RunUntil([&] { return home->CurrentState() == MainMenuSystem::State::Normal; }));
  g.Seconds(1);
  EXPECT_TRUE(g.presenter().IsUp(*morning));
  EXPECT_FALSE(morning->DecodedAhead());
  EXPECT_TRUE(morning->pixels.empty());
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(HomeScreen, RestTurnsTheClockOneStepAndTheNightIntoTheNextMorning) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  g.ReleaseAllFunctions();
  MainMenuSystem* home = g.Home();
  ASSERT_EQ(Now(), TimeZone::Night);
  g.Tap(home->Button(Menu::TimeWarp)->GetNode());
  EXPECT_EQ(home->CurrentState(), MainMenuSystem::State::Rest);
  TimerDialog* dialog = home->Dialog();
  g.Seconds(0.5f);
  EXPECT_EQ(dialog->CurrentState(), TimerDialog::State::Normal);
  // No gift chooser in the game: the dialog offers rest and close only.
  EXPECT_FALSE(Child(dialog, "Window/ButtonSet_5/DialogButton01_0")->ActiveSelf());
  EXPECT_TRUE(Child(dialog, "Window/CloseBtn")->ActiveSelf());

  g.Tap(*Child(dialog, "Window/ButtonSet_5/DialogButton01_1"));
  EXPECT_EQ(home->CurrentState(), MainMenuSystem::State::TimeWarp);
  g.Frames(2);
  EXPECT_EQ(Now(), TimeZone::Night) << "the time moves on only when the clock's turn has ended";
  Animator* clock =
      NodeComponent::GetDeepChildObject(&home->Effect()->GetNode(), "RootPanel/TimerMain")
          ->Get<Animator>();
  EXPECT_TRUE(clock->CurrentState(0).IsName("TimerRotMorning"));
  // A second tap lands on the effect, which covers the screen: nothing is pressed twice.
  g.Tap(home->Button(Menu::TimeWarp)->GetNode());
  ASSERT_TRUE(g.RunUntil([&] { return home->CurrentState() == MainMenuSystem::State::Normal; }));
  EXPECT_EQ(Now(), TimeZone::Morning);
  EXPECT_TRUE(home->Effect()->IsHide());
  EXPECT_EQ(dialog->CurrentState(), TimerDialog::State::Hide);
  Animator* wallpaper =
      NodeComponent::GetDeepChildObject(&VIRIR_OS::Ins()->GetNode(), "RootPanel/WallPaper")
          ->Get<Animator>();
  g.Frames(1);
  EXPECT_TRUE(wallpaper->CurrentState(0).IsName("ToMorning"));
  UIHeaderTime* header_clock = UIVirirStatusBar::Header()->TimeZone();
  EXPECT_EQ(header_clock->CurrentState(), UIHeaderTime::State::NightToMorning);
  g.Seconds(1);
  EXPECT_EQ(header_clock->CurrentState(), UIHeaderTime::State::Morning);

  // Morning to afternoon: one step, and the turn played is the one to noon.
  g.Tap(home->Button(Menu::TimeWarp)->GetNode());
  g.Seconds(0.5f);
  g.Tap(*Child(dialog, "Window/ButtonSet_5/DialogButton01_1"));
  g.Frames(2);
  EXPECT_TRUE(clock->CurrentState(0).IsName("TimerRotNoon"));
  ASSERT_TRUE(g.RunUntil([&] { return home->CurrentState() == MainMenuSystem::State::Normal; }));
  EXPECT_EQ(Now(), TimeZone::Afternoon);
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(HomeScreen, TheTutorialsRestRowsLetOnlyRestThroughAndWaitUntilTheDayHasTurned) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  // The game is taken back to the row that points at the clock.
  SaveDataManager* store = SaveDataManager::I();
  auto record = store->GetSaveData<Save::Tutorial>();
  record->IsTutorialEnd = false;
  record->TutorialIndex = 3;  // the fourth row of the first character's chain
  store->SetSaveData(record);
  TutorialMan* man = TutorialMan::Ins();
  man->OnTriggerInitialize();
  ASSERT_EQ(man->InprogressID(), "tuto1_0111");
  // The overlay was taken away in the middle of the first talk: it comes back without its panel.
  TutorialController* overlay = TutorialController::Ins();
  overlay->GetNode().Get<Canvas>()->SetEnabled(false);
  overlay->GetNode().Get<Raycaster>()->SetEnabled(false);
  overlay->GetNode().SetActive(true);
  MainMenuSystem* home = g.Home();
  home->Activate(false);
  home->Activate(true);
  g.Frames(2);
  ASSERT_EQ(man->ExecTutorialID(), "tuto1_0111");
  EXPECT_EQ(home->Button(Menu::TimeWarp)->GetState(), BtnState::Normal);
  // The map is not open yet: the night's rest comes first.
  EXPECT_NE(home->Button(Menu::AdventureMap)->GetState(), BtnState::Normal);
  // The button that the row points at breathes; the others take no press.
  Animator* clock_button = home->Button(Menu::TimeWarp)->GetNode().Get<Animator>();
  g.Frames(1);
  EXPECT_TRUE(clock_button->CurrentState(0).IsName("Tutorial"));
  EXPECT_FALSE(home->Button(Menu::Setting)->GetNode().Get<Button>()->Interactable());

  g.Tap(home->Button(Menu::TimeWarp)->GetNode());
  g.Seconds(0.5f);
  TimerDialog* dialog = home->Dialog();
  ASSERT_EQ(dialog->CurrentState(), TimerDialog::State::Normal);
  EXPECT_FALSE(Child(dialog, "Window/CloseBtn")->ActiveSelf()) << "only rest is offered";
  // The press chained to the row that waits for the turn of the day: it has not ended with the
  // dialog's opening, and it lets nothing but rest through.
  EXPECT_EQ(man->GetFlagProgress("tuto1_0111"), FlagProgress::Completed);
  EXPECT_EQ(man->ExecTutorialID(), "tuto1_0113");
  EXPECT_EQ(man->GetFlagProgress("tuto1_0113"), FlagProgress::Running);
  g.Tap(Vec2(540, 60));  // the dark background
  g.Back();
  g.Frames(2);
  EXPECT_EQ(home->CurrentState(), MainMenuSystem::State::Rest);
  EXPECT_EQ(man->GetFlagProgress("tuto1_0113"), FlagProgress::Running);

  g.Tap(*Child(dialog, "Window/ButtonSet_5/DialogButton01_1"));
  ASSERT_TRUE(home->IsTimeWarp());
  g.Frames(2);
  EXPECT_EQ(overlay->CurrentState(), TutorialController::State::EndCheck);
  EXPECT_EQ(man->GetFlagProgress("tuto1_0113"), FlagProgress::Running) << "the day still turns";
  ASSERT_TRUE(g.RunUntil([&] { return !home->IsTimeWarp(); }));
  g.Frames(2);
  EXPECT_EQ(Now(), TimeZone::Morning);
  EXPECT_EQ(man->GetFlagProgress("tuto1_0113"), FlagProgress::Completed);
  EXPECT_FALSE(clock_button->CurrentState(0).IsName("Tutorial"));
  // Duda speaks of the new time of day only now.
  EXPECT_EQ(man->ExecTutorialID(), "tuto1_0090");
  EXPECT_TRUE(TutorialController::isDescription());
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(HomeScreen, TheRestDialogClosesByItsButtonTheBackgroundAndTheBackKeyWithoutAChange) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  g.ReleaseAllFunctions();
  MainMenuSystem* home = g.Home();
  TimerDialog* dialog = home->Dialog();
  const std::vector<std::pair<std::string, std::function<void()>>> ways = {
      {"close button", [&] { g.Tap(*Child(dialog, "Window/CloseBtn")); }},
      {"background", [&] { g.Tap(Vec2(540, 60)); }},
      {"back key", [&] { g.Back(); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    g.Tap(home->Button(Menu::TimeWarp)->GetNode());
    g.Seconds(0.5f);
    ASSERT_EQ(dialog->CurrentState(), TimerDialog::State::Normal);
    close();
    EXPECT_EQ(home->CurrentState(), MainMenuSystem::State::Normal);
    // The window only fades on its way out: its opening does not play again first.
    const Group* window = Child(dialog, "Window")->Get<Group>();
    for (float alpha = window->Alpha(); dialog->CurrentState() != TimerDialog::State::Hide;) {
      g.Frames(1);
      ASSERT_LE(window->Alpha(), alpha + 1e-4f);
      alpha = window->Alpha();
    }
    g.Seconds(0.5f);
    EXPECT_EQ(dialog->CurrentState(), TimerDialog::State::Hide);
    EXPECT_EQ(Now(), TimeZone::Night);
  }
  EXPECT_EQ(g.LoggedError(), "");
}

// The window that a dialog of the home screen opened, once it takes taps.
DialogController* OpenDialog(PhoneGame& g, std::string_view title) {
  DialogController* d = nullptr;
  EXPECT_TRUE(g.RunUntil([&] {
    d = DialogSystem::GetLatestDialogController();
    return d && d->TitleText()->GetText() == title && d->ButtonAt(0)->Interactable();
  })) << title;
  g.Seconds(0.5f);
  return d;
}

TEST(HomeScreen, AVisitIsAskedForOnlyOnYesWhichTurnsTheDayToMorningAndStartsIt) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  VisitTableMan* visits = VisitTableMan::Ins();
  const std::string visit = "menkai1_ID_0001";
  ASSERT_TRUE(visits->ChangeVisitState(visit, VisitTableMan::VisitState::CanRequest));
  g.ReleaseAllFunctions();
  MainMenuSystem* home = g.Home();
  MainMenuButton* button = home->Button(Menu::Visitation);
  ASSERT_EQ(button->GetState(), BtnState::Normal);
  EXPECT_TRUE(Child(button, "Badge/Badge00")->ActiveInTree()) << "a visit waits to be asked for";

  // Cancel, and the back key, leave everything as it was.
  for (int answer : {1, -1}) {
    SCOPED_TRACE(answer);
    g.Tap(button->GetNode());
    EXPECT_EQ(home->CurrentState(), MainMenuSystem::State::Visitation);
    DialogController* d = OpenDialog(g, "會面申請");
    ASSERT_NE(d, nullptr);
    if (answer >= 0)
      g.Tap(d->ButtonAt(answer)->GetNode());
    else
      g.Back();
    g.Seconds(0.5f);
    EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);
    EXPECT_EQ(home->CurrentState(), MainMenuSystem::State::Normal);
    EXPECT_FALSE(visits->IsNowRequestVisit());
    EXPECT_EQ(Now(), TimeZone::Night);
  }

  g.Tap(button->GetNode());
  DialogController* d = OpenDialog(g, "會面申請");
  ASSERT_NE(d, nullptr);
  g.Tap(d->ButtonAt(0)->GetNode());
  // From the night one step brings the morning; the visit's first event takes the player to town.
  EXPECT_EQ(Now(), TimeZone::Morning);
  EXPECT_EQ(visits->GetVisitState(visit), VisitTableMan::VisitState::Requested);
  EXPECT_TRUE(visits->IsNowRequestVisit());
  EXPECT_TRUE(SceneMan::Ins()->IsSceneChange());
  EXPECT_TRUE(
      g.RunUntil([&] { return SceneMan::Ins()->CurrentScene() == SceneMan::Scene::Adventure; }));
  EXPECT_EQ(g.LoggedError(), "");
}

// The tutorial opens the visit button by its step, whether or not a visit can be asked for: a
// yes then leaves the day as it was, instead of turning it to a visit that is not there.
TEST(HomeScreen, AYesWithNoVisitToAskForKeepsTheDay) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  g.ReleaseAllFunctions();
  MainMenuSystem* home = g.Home();
  MainMenuButton* button = home->Button(Menu::Visitation);
  button->Reset();
  g.Tap(button->GetNode());
  DialogController* d = OpenDialog(g, "會面申請");
  ASSERT_NE(d, nullptr);
  g.Tap(d->ButtonAt(0)->GetNode());
  g.Seconds(0.5f);
  EXPECT_EQ(Now(), TimeZone::Night);
  EXPECT_FALSE(VisitTableMan::Ins()->IsNowRequestVisit());
  EXPECT_FALSE(SceneMan::Ins()->IsSceneChange());
  EXPECT_EQ(home->CurrentState(), MainMenuSystem::State::Normal);
  EXPECT_EQ(button->GetState(), BtnState::UnUse);
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(HomeScreen, TheMenuLeadsToTheHelpPageAndBackToTheTitleOnlyWhenThatIsConfirmed) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  MainMenuSystem* home = g.Home();
  UIButton* log = CornerButton::Ins()->Button(CornerButton::ButtonType::Log);
  ASSERT_NE(log, nullptr);

  g.Tap(log->GetNode());
  DialogController* menu = OpenDialog(g, "選單");
  ASSERT_NE(menu, nullptr);
  g.Tap(menu->ButtonAt(1)->GetNode());
  ASSERT_EQ(g.OpenedPages().size(), 1u);
  EXPECT_EQ(g.OpenedPages()[0], UIDef::HelpURL);

  // Back to the title: asked once more, and no means no.
  g.Seconds(0.5f);
  g.Tap(log->GetNode());
  menu = OpenDialog(g, "選單");
  ASSERT_NE(menu, nullptr);
  g.Tap(menu->ButtonAt(0)->GetNode());
  DialogController* title = OpenDialog(g, "回到標題畫面");
  ASSERT_NE(title, nullptr);
  g.Tap(title->ButtonAt(1)->GetNode());
  g.Seconds(0.5f);
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);
  EXPECT_FALSE(SceneMan::Ins()->IsSceneChange());
  EXPECT_EQ(home->CurrentState(), MainMenuSystem::State::Normal);

  g.Tap(log->GetNode());
  menu = OpenDialog(g, "選單");
  ASSERT_NE(menu, nullptr);
  g.Tap(menu->ButtonAt(0)->GetNode());
  title = OpenDialog(g, "回到標題畫面");
  ASSERT_NE(title, nullptr);
  g.Tap(title->ButtonAt(0)->GetNode());
  ASSERT_TRUE(g.RunUntil(
      [&] { return g.Rests() && SceneMan::Ins()->CurrentScene() == SceneMan::Scene::Title; }));
  EXPECT_EQ(g.OpenedPages().size(), 1u);
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(HomeScreen, TheSettingsAppOpensItsPanelAndItsCornersLeadHome) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  Node* brand = Child(UIVirirStatusBar::Header(), "Brand");
  EXPECT_TRUE(brand->ActiveInTree());
  g.Tap(g.Home()->Button(Menu::Setting)->GetNode());
  EXPECT_EQ(VIRIR_OS::Ins()->CurrentState(), OS::Setting);
  auto* settings = dynamic_cast<SettingSystem*>(VIRIR_OS::Ins()->SettingSys());
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(settings->Panel(), nullptr);
  g.Frames(3);
  EXPECT_TRUE(settings->Panel()->ActiveInTree());
  // The sheet starts below the header's tab strip, which would cover its title.
  const Rect tab = Child(UIVirirStatusBar::Header(), "Tab_00")->Get<UiRect>()->ScreenBounds();
  const Rect sheet = settings->Panel()->FindChild("Panel")->Get<UiRect>()->ScreenBounds();
  EXPECT_LE(sheet.y + sheet.h, tab.y) << "screen bounds run upward from the bottom";
  EXPECT_FALSE(g.Home()->Button(Menu::Setting)->GetNode().ActiveInTree()) << "home is hidden";
  EXPECT_FALSE(brand->ActiveInTree()) << "the phone's name gives way to the back button";
  g.Back();
  EXPECT_EQ(VIRIR_OS::Ins()->CurrentState(), OS::MainMenu);
  EXPECT_FALSE(settings->Panel()->ActiveSelf());
  g.Frames(3);
  EXPECT_EQ(g.Home()->CurrentState(), MainMenuSystem::State::Normal);
  EXPECT_TRUE(brand->ActiveInTree());
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(HomeScreen, AStateAskedForFromAnotherSceneIsCarriedOutAtTheNextFocus) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  // The focus leaves for the room of the same scene and comes back, as after monitoring.
  auto away_and_back = [&] {
    SceneMan::Change(SceneMan::Scene::Monitoring, false, SysDef::InGameStartState::NONE);
    ASSERT_TRUE(g.RunUntil([&] {
      return g.Rests() && SceneMan::Ins()->CurrentScene() == SceneMan::Scene::Monitoring;
    }));
    EXPECT_FALSE(UIVirirStatusBar::Header()->GetNode().ActiveInTree()) << "the bar closes";
    SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NONE);
    ASSERT_TRUE(g.RunUntil(
        [&] { return g.Rests() && SceneMan::Ins()->CurrentScene() == SceneMan::Scene::MainMenu; }));
  };
  VIRIR_OS::RequestStateChange(OS::Setting);
  away_and_back();
  EXPECT_EQ(VIRIR_OS::Ins()->CurrentState(), OS::Setting);
  EXPECT_FALSE(VIRIR_OS::IsNeedStateChange());
  // A missing app asked for: the shell goes home, and the request is used up.
  VIRIR_OS::RequestStateChange(OS::Messenger);
  away_and_back();
  EXPECT_EQ(VIRIR_OS::Ins()->CurrentState(), OS::MainMenu);
  EXPECT_FALSE(VIRIR_OS::IsNeedStateChange());
  EXPECT_EQ(g.Home()->CurrentState(), MainMenuSystem::State::Normal);
  EXPECT_EQ(g.LoggedError(), "");
}

TEST(Duda, SaysOnlyNoticesAtNightAndAnswersATapWithHisLine) {
  PhoneGame g;
  ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
  GenericDudaController* duda = g.Home()->Duda();
  Text* bubble = Child(duda, "T_Area/Text")->Get<Text>();
  // At night the night notice is always among the lines, and only notices are spoken.
  EXPECT_TRUE(DudaMan::Ins()->IsNotice());
  const std::vector<std::string>& lines = DudaMan::Ins()->SpeakList();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "夜深了。按「休息」就可以等到明天早上。晚安！"),
            lines.end());
  EXPECT_EQ(bubble->GetText(), lines.front());
  Animator* anim = Child(duda, "VIRIRChara")->Get<Animator>();
  EXPECT_TRUE(anim->GetBool("isNew"));

  const std::string before = bubble->GetText();
  g.Tap(*Child(duda, "VIRIRChara"));
  EXPECT_EQ(duda->CurrentState(), GenericDudaController::State::Duda);
  EXPECT_EQ(bubble->GetText(), "哇！\n別戳我的天線啦～");
  g.Tap(*Child(duda, "VIRIRChara"));  // a second tap during the reaction changes nothing
  g.Seconds(0.5f);
  EXPECT_EQ(duda->CurrentState(), GenericDudaController::State::Duda);
  g.Seconds(1);
  EXPECT_EQ(duda->CurrentState(), GenericDudaController::State::Normal);
  EXPECT_EQ(bubble->GetText(), before);

  // In the tutorial's mode neither the bubble nor the ten seconds change the text.
  duda->SetTutorialState();
  const std::string tutorial = bubble->GetText();
  g.Tap(*Child(duda, "T_Area/Button"));
  g.Seconds(11);
  EXPECT_EQ(bubble->GetText(), tutorial);
  EXPECT_EQ(g.LoggedError(), "");
}

}  // namespace
}  // namespace virir::test
