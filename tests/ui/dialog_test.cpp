// The dialog layer as the game ships it: the cooked table and templates, opened by id and answered
// by a finger and the back key entering where the player's would, also while the game is paused.

#include "dialog_fixture.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/raycaster.h"
#include "flow/non_pause_object.h"
#include "flow/pause_manager.h"
#include "ui/dialog_list.h"
#include "ui/i_item_picture_viewer.h"
#include "ui/loading.h"

#include <gtest/gtest.h>

#include <map>

namespace virir::test {
namespace {

using T = DialogType;

// One dialog of each layout, and what the back key does there.
enum class OnBack { Nothing, SecondButton, CloseMark };
struct Layout {
  T type;
  const char* id;
  int buttons;
  OnBack back;
};
const Layout kLayouts[] = {
    {T::Type00, "dia_1900", 2, OnBack::SecondButton},
    {T::Type01, "dia_0002", 1, OnBack::Nothing},
    {T::Type02, "dia_1300", 2, OnBack::SecondButton},
    {T::Type03, "dia_0001", 1, OnBack::Nothing},
    {T::Type10, "dia_1000", 2, OnBack::SecondButton},
    {T::Type11, "dia_0000", 1, OnBack::Nothing},
    {T::Type12, "dia_8010", 2, OnBack::SecondButton},
    {T::Type13, "dia_1302", 1, OnBack::Nothing},
    {T::Type20, "dia_1203", 0, OnBack::CloseMark},
    {T::Type30, "dia_8009", 2, OnBack::SecondButton},
    {T::Type31, "dia_1002", 1, OnBack::Nothing},
    {T::Type40, "dia_1201", 2, OnBack::Nothing},
    {T::Type41, "dia_1301", 2, OnBack::CloseMark},
    {T::Type50, "dia_8015", 2, OnBack::Nothing},
    {T::Type51, "dia_1500", 2, OnBack::CloseMark},
    {T::Type52, "dia_1102", 3, OnBack::Nothing},
    {T::Type53, "dia_1401", 3, OnBack::CloseMark},
    {T::Type54, "dia_8003", 3, OnBack::Nothing},
    {T::Type60, "dia_8000", 0, OnBack::Nothing},
};

// What the buttons of a dialog did, in order.
struct Calls {
  std::vector<std::string> log;
  DialogSystem::ButtonEvents Events() {
    return {[this] { log.push_back("b0"); }, [this] { log.push_back("b1"); },
            [this] { log.push_back("b2"); }, [this] { log.push_back("cancel"); }};
  }
};

const std::vector<std::string> kArgs = {"海風餅乾", "鎮上麵包店的招牌點心。", "3"};

// The ids that the game's screens open; the screens come later, so the test holds the list.
const char* const kOpenedIds[] = {
    "dia_0000", "dia_0001", "dia_0002", "dia_1000", "dia_1002", "dia_1100", "dia_1101", "dia_1102",
    "dia_1201", "dia_1203", "dia_1300", "dia_1301", "dia_1302", "dia_1400", "dia_1401", "dia_1402",
    "dia_1500", "dia_1503", "dia_1504", "dia_1505", "dia_1601", "dia_1602", "dia_1700", "dia_1701",
    "dia_1702", "dia_1703", "dia_1704", "dia_1705", "dia_1706", "dia_1800", "dia_1900", "dia_2000",
    "dia_5000", "dia_5001", "dia_5002", "dia_5003", "dia_5004", "dia_5005", "dia_7000", "dia_8000",
    "dia_8002", "dia_8003", "dia_8004", "dia_8005", "dia_8006", "dia_8007", "dia_8008", "dia_8009",
    "dia_8010", "dia_8011", "dia_8012", "dia_8015", "dia_8016", "dia_8017", "dia_8018", "dia_8019",
    "dia_8020", "dia_8021", "dia_8022", "dia_8023"};
// The callers that give a close action; every other caller gives none.
const char* const kIdsWithCloseAction[] = {"dia_1203", "dia_1301", "dia_1401", "dia_1500",
                                           "dia_1702"};
// The dialogs that the code closes itself while something runs.
const char* const kWaitingIds[] = {"dia_8000", "dia_8004", "dia_8005", "dia_8016", "dia_8017"};

int LabelCount(T type) {
  for (const Layout& l : kLayouts)
    if (l.type == type) return l.buttons;
  return 0;
}

TEST(DialogContent, TheTableHoldsEveryIdTheGameOpensWithALayoutItsCallerCanLeave) {
  DialogGame g;
  ASSERT_NE(DialogSystem::Ins(), nullptr);
  const auto& rows = DialogSystem::Ins()->ExcelDataList();
  std::map<std::string, const DialogMessageData*> byId;
  for (const DialogMessageData& row : rows) {
    EXPECT_TRUE(byId.emplace(row.ID, &row).second) << "two rows named " << row.ID;
    EXPECT_NE(row.useType, T::invaild_) << row.ID;
    EXPECT_FALSE(row.titleText.empty()) << row.ID;
    // Empty labels keep the last dialog's text: every button the layout has is labelled.
    const std::string* labels[3] = {&row.buttonText1, &row.buttonText2, &row.buttonText3};
    for (int i = 0; i < LabelCount(row.useType); ++i)
      EXPECT_FALSE(labels[i]->empty()) << row.ID << " label " << i + 1;
    EXPECT_EQ(row.mainText.find("{") != std::string::npos, row.isFormatText) << row.ID;
  }
  for (const char* id : kOpenedIds) EXPECT_TRUE(byId.count(id)) << id;
  for (const auto& [id, row] : byId) {
    const bool closes =
        std::find_if(std::begin(kIdsWithCloseAction), std::end(kIdsWithCloseAction),
                     [&](const char* c) { return id == c; }) != std::end(kIdsWithCloseAction);
    // Without a close action a close mark would end the dialog without telling its caller.
    if (!closes) {
      EXPECT_FALSE(DialogTypes::HasCloseButton(row->useType)) << id;
    }
  }
  ASSERT_TRUE(byId.count("dia_1402"));
  EXPECT_EQ(byId["dia_1402"]->useType, T::Type01);
  EXPECT_TRUE(byId["dia_1402"]->isUseImage);
  EXPECT_EQ(byId["dia_1402"]->orderImage, "");  // "変動": the caller's picture
  for (const char* id : kWaitingIds) EXPECT_EQ(byId[id]->useType, T::Type60) << id;
  // Every layout is used by at least one row, so that every one is seen.
  for (const Layout& l : kLayouts) EXPECT_EQ(byId[l.id]->useType, l.type) << l.id;
  EXPECT_TRUE(g.Errors().empty()) << g.Errors().front();
}

TEST(DialogContent, TheLayerHasOneWindowOfEachLayoutWithItsPartsAndIsExemptFromThePause) {
  DialogGame g;
  ASSERT_NE(g.layer, nullptr);
  DialogSystem* system = DialogSystem::Ins();
  ASSERT_NE(system, nullptr);
  ASSERT_EQ(system->DialogObjects().size(), std::size(kLayouts));
  for (size_t i = 0; i < std::size(kLayouts); ++i) {
    DialogController* w = system->DialogObjects()[i].Get();
    const Layout& l = kLayouts[i];
    ASSERT_EQ(w->currentType(), l.type);
    EXPECT_FALSE(w->GetNode().ActiveSelf()) << l.id;
    EXPECT_NE(w->TitleText(), nullptr) << l.id;
    const bool has_text =
        l.type != T::Type50 && l.type != T::Type51 && l.type != T::Type52 && l.type != T::Type53;
    EXPECT_EQ(w->MainText() != nullptr, has_text) << l.id;
    EXPECT_EQ(w->Picture() != nullptr, int(l.type) <= int(T::Type03)) << l.id;
    EXPECT_EQ(w->LoupeMark() != nullptr, l.type == T::Type01) << l.id;
    EXPECT_EQ(w->KeyIcon() != nullptr, l.type == T::Type00 || l.type == T::Type01) << l.id;
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(w->ButtonAt(b) != nullptr, b < l.buttons) << l.id << " button " << b;
      EXPECT_EQ(w->ButtonLabel(b) != nullptr, b < l.buttons) << l.id << " label " << b;
    }
    EXPECT_EQ(w->CloseButton() != nullptr, l.back == OnBack::CloseMark) << l.id;
    EXPECT_EQ(w->BackgroundButton() != nullptr, l.type != T::Type60) << l.id;
    Node* window = w->GetNode().Find("Window");
    ASSERT_NE(window, nullptr);
    Animator* a = window->Get<Animator>();
    ASSERT_NE(a, nullptr) << l.id;
    EXPECT_TRUE(a->HasParameter("OpenTrigger"));
    EXPECT_TRUE(a->HasParameter("CloseTrigger"));
    EXPECT_TRUE(a->HasState(0, NameHash("Base Layer.CheckDialog")));
    EXPECT_TRUE(a->HasState(0, NameHash("Base Layer.CheckDialogNorm")));
  }
  for (const char* path : {"Dialog_Loading/Window/LoadGauge/GaugeContainer/Gauge",
                           "Dialog_Loading/Window/LoadGauge/GaugeContainer/GaugeBg"})
    EXPECT_NE(g.layer->Find(path), nullptr) << path;
  EXPECT_NE(system->LoadingDialog(), nullptr);
  // The pause would freeze a window's script, its hit-testing or its animation.
  std::vector<Component*> all;
  g.layer->GetAllInChildren<Component>(all, true);
  for (Component* c : all) {
    const ComponentKind k = c->Type().kind;
    if (k == ComponentKind::Script || k == ComponentKind::Raycaster ||
        k == ComponentKind::Animator) {
      EXPECT_NE(c->GetNode().Get<NonPauseObject>(), nullptr)
          << c->Type().name << " on " << c->GetNode().Name();
    }
  }
}

TEST(DialogContent, TheKitAndTheCommonTemplatesBuildWithoutErrors) {
  DialogGame g;
  Node* root = g.World().FindPath("Common/CommonCanvas/RootPanel");
  ASSERT_NE(root, nullptr);
  for (const char* path :
       {"Prefabs/UI/Kit/Panel", "Prefabs/UI/Kit/Label", "Prefabs/UI/Kit/Button_Primary",
        "Prefabs/UI/Kit/Button_Secondary", "Prefabs/UI/Kit/Button_Choice",
        "Prefabs/UI/Kit/Button_Icon", "Prefabs/UI/Kit/Button_Close", "Prefabs/UI/Kit/Toggle",
        "Prefabs/UI/Kit/Slider", "Prefabs/UI/Kit/ScrollView", "Prefabs/UI/Kit/Badge",
        "Prefabs/UI/Kit/Icon", "Prefabs/UI/Kit/TextWindow", "Prefabs/UI/Common/AboutItem",
        "Prefabs/UI/Common/SelectItem", "Prefabs/UI/Common/OS_Footer_and_Header",
        "Prefabs/UI/Common/Loading"}) {
    auto t = g.game->GetEngine().GetAssets().Load<Template>(path);
    ASSERT_NE(t, nullptr) << path << ": " << (g.Errors().empty() ? "" : g.Errors().back());
    EXPECT_NE(Instantiate(*t, root), nullptr) << path;
  }
  g.Frames(2);
  // The phone's status bar has the parts its header and footer look up.
  for (const char* path :
       {"OS_Header/ImageFrame_T", "OS_Header/Time_mask", "OS_Header/Tab_00",
        "OS_Header/CategoryName/Text", "OS_Header/CategoryName/Header", "OS_Footer/Monitoring_Btn"})
    EXPECT_NE(root->Find(std::string("OS_Footer_and_Header/") + path), nullptr) << path;
  // The loading display (the last one made) is hidden until asked for, and its spinner lays out
  // its dots once shown.
  Node* loading = root->Child(root->ChildCount() - 1);
  ASSERT_EQ(loading->Name(), "Loading");
  EXPECT_FALSE(loading->Find("Ring")->ActiveSelf());
  loading->Get<Loading>()->isActive = true;
  g.Frames(2);
  EXPECT_TRUE(loading->Find("Ring")->ActiveSelf());
  EXPECT_NE(loading->Find("Ring/Dot9"), nullptr);
  EXPECT_EQ(loading->Find("Ring/Dot"), nullptr);
  EXPECT_TRUE(g.Errors().empty()) << g.Errors().front();
}

// Every layout, answered by each of its buttons, by the back key and by a tap beside the window,
// with the game running and with it paused.
TEST(DialogWindow, EveryLayoutAnswersATapAndTheBackKeyAlsoWhilePaused) {
  DialogGame g;
  for (bool paused : {false, true}) {
    if (paused) PauseManager::Pause();
    ASSERT_EQ(PauseManager::isPaused(), paused);
    for (const Layout& l : kLayouts) {
      SCOPED_TRACE(std::string(l.id) + (paused ? " paused" : ""));
      for (int b = 0; b < l.buttons; ++b) {
        Calls calls;
        DialogController* d = g.Open(l.id, calls.Events(), "T_Duda_happy", kArgs);
        ASSERT_NE(d, nullptr);
        g.Tap(&d->ButtonAt(b)->GetNode());
        EXPECT_EQ(calls.log, std::vector<std::string>{"b" + std::to_string(b)});
        EXPECT_FALSE(d->isActive);
        EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);
      }
      {
        Calls calls;
        DialogController* d = g.Open(l.id, calls.Events(), "T_Duda_happy", kArgs);
        g.Back();
        switch (l.back) {
          case OnBack::Nothing:
            EXPECT_TRUE(calls.log.empty());
            EXPECT_TRUE(d->isActive);
            d->Close();
            break;
          case OnBack::SecondButton:
            EXPECT_EQ(calls.log, std::vector<std::string>{"b1"});
            break;
          case OnBack::CloseMark:
            EXPECT_EQ(calls.log, std::vector<std::string>{"cancel"});
            break;
        }
        EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);
      }
      if (l.back == OnBack::CloseMark) {
        Calls calls;
        DialogController* d = g.Open(l.id, calls.Events(), "T_Duda_happy", kArgs);
        g.Tap(&d->CloseButton()->GetNode());
        EXPECT_EQ(calls.log, std::vector<std::string>{"cancel"});
      }
      {
        // Beside the window, near the bottom of the screen.
        Calls calls;
        DialogController* d = g.Open(l.id, calls.Events(), "T_Duda_happy", kArgs);
        g.Tap(Vec2{540, 60});
        const bool cancels = DialogTypes::IsBackCancel(l.type);
        EXPECT_EQ(calls.log,
                  cancels ? std::vector<std::string>{"cancel"} : std::vector<std::string>{});
        EXPECT_EQ(d->isActive, !cancels);
        if (d->isActive) d->Close();
      }
    }
  }
  PauseManager::Resume();
  EXPECT_TRUE(g.Errors().empty()) << g.Errors().front();
}

// Counts the back presses a screen behind the dialogs would act on, as the screens ask.
struct ScreenBehind : Component {
  int acted = 0;
  void OnUpdate() override {
    if (!GetNode().GetWorld().GetInput().Back()) return;
    DialogController* top = DialogSystem::GetLatestDialogController();
    if ((!top || !top->isActive) && !DialogSystem::IsBackKeyTaken()) ++acted;
  }
};

TEST(DialogWindow, OnlyTheNewestWindowTakesTheBackKeyAndTheScreenBehindLeavesIt) {
  DialogGame g;
  auto* screen = g.Kept("ScreenBehind")->Add<ScreenBehind>();
  Calls first, second;
  DialogController* a = g.Open("dia_1101", first.Events());
  DialogController* b = g.Open("dia_1000", second.Events());
  ASSERT_NE(a, b);
  EXPECT_TRUE(b->isClone);  // the same layout is on screen: a copy
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), b);
  g.Back();
  EXPECT_EQ(second.log, std::vector<std::string>{"b1"});
  EXPECT_TRUE(first.log.empty());
  EXPECT_TRUE(a->isActive);
  EXPECT_EQ(screen->acted, 0);
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), a);
  g.Back();
  EXPECT_EQ(first.log, std::vector<std::string>{"b1"});
  EXPECT_EQ(screen->acted, 0);
  // With no dialog open, the screen has the key.
  g.Back();
  EXPECT_EQ(screen->acted, 1);
  // The copy is gone 0.1 s after it closed; the template window stays.
  g.Seconds(0.2f);
  EXPECT_EQ(DialogSystem::Ins()->DialogObjects()[size_t(T::Type10) - 1].Get(), a);
  size_t windows = 0;
  for (size_t i = 0; i < g.layer->ChildCount(); ++i)
    windows += g.layer->Child(i)->Get<DialogController>() != nullptr;
  EXPECT_EQ(windows, std::size(kLayouts));
}

TEST(DialogWindow, ACallbackThatOpensTheSameLayoutGetsACopyAboveTheClosingWindow) {
  DialogGame g;
  Calls inner;
  DialogController* opened = nullptr;
  DialogController* outer =
      g.Open("dia_1101", {[&] {
                            DialogSystem::CreateDialog("dia_1000", inner.Events());
                            opened = DialogSystem::GetLatestDialogController();
                          },
                          {},
                          {},
                          {}});
  g.Tap(&outer->ButtonAt(0)->GetNode());
  ASSERT_NE(opened, nullptr);
  EXPECT_NE(opened, outer);
  EXPECT_TRUE(opened->isActive);
  EXPECT_FALSE(outer->isActive);
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), opened);
  g.Seconds(0.3f);
  g.Tap(&opened->ButtonAt(0)->GetNode());
  EXPECT_EQ(inner.log, std::vector<std::string>{"b0"});
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);
}

TEST(DialogSystem, AnUnknownIdIsLoggedAndOpensNothing) {
  DialogGame g;
  Calls calls;
  DialogSystem::CreateDialog("dia_9999", calls.Events());
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);
  ASSERT_FALSE(g.Errors().empty());
  EXPECT_NE(g.Errors().back().find("dia_9999"), std::string::npos);
  // A number is padded to four digits.
  DialogSystem::CreateDialog(2000, calls.Events());
  ASSERT_NE(DialogSystem::GetLatestDialogController(), nullptr);
  EXPECT_EQ(DialogSystem::GetLatestDialogController()->currentType(), T::Type10);
}

TEST(DialogWindow, AFillSetsTextsArgumentsAndPicturesAndKeepsLabelsOfEmptyCells) {
  DialogGame g;
  DialogController* d = g.Open("dia_1900", {}, "T_Duda_sleep", kArgs);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->TitleText()->GetText(), "送這份禮物");
  EXPECT_NE(d->MainText()->GetText().find("海風餅乾"), std::string::npos);
  ASSERT_NE(d->Picture()->GetSprite(), nullptr);
  EXPECT_EQ(d->Picture()->GetSprite()->name, "T_Duda_sleep");
  d->SetKey(true);
  EXPECT_TRUE(d->KeyIcon()->ActiveSelf());
  d->Close();
  // A row built with an empty second label keeps the one shown before.
  DialogMessageData row;
  row.ID = "custom";
  row.useType = T::Type00;
  row.titleText = "題目";
  row.buttonText1 = "好";
  DialogSystem::CreateCustomDialog(row, {}, "", {});
  EXPECT_EQ(d->ButtonLabel(0)->GetText(), "好");
  EXPECT_EQ(d->ButtonLabel(1)->GetText(), "取消");  // the table's "Cancel", in the player's words
  EXPECT_FALSE(d->KeyIcon()->ActiveSelf());         // the fill hides it again
  d->Close();
  // Too few arguments: the text stands as written and the table's author hears of it.
  const size_t errors = g.Errors().size();
  DialogSystem::CreateDialog("dia_5001", {}, "", {"鄭達迪"});
  EXPECT_EQ(g.Errors().size(), errors + 1);
  EXPECT_NE(DialogSystem::GetLatestDialogController()->MainText()->GetText().find("{1}"),
            std::string::npos);
}

// A viewer that opens or refuses, as the gallery's would.
struct Viewer : Component, IItemPictureViewer {
  bool opens = false;
  std::vector<std::string> asked;
  bool OpenItemPicture(std::string_view id) override {
    asked.emplace_back(id);
    return opens;
  }
};

TEST(DialogWindow, TheMagnifierSwitchesTheLayerOffOnlyWhenTheViewerOpens) {
  DialogGame g;
  auto* viewer = g.Kept("Viewer")->Add<Viewer>();
  DialogSystem::CreateDialogLoupe({}, "T_Duda_happy", kArgs);
  DialogController* d = DialogSystem::GetLatestDialogController();
  ASSERT_NE(d, nullptr);
  g.Seconds(0.3f);
  EXPECT_TRUE(d->LoupeMark()->ActiveSelf());
  Raycaster* raycaster = g.layer->Get<Raycaster>();
  g.Tap(&d->Picture()->GetNode());
  EXPECT_EQ(viewer->asked, std::vector<std::string>{"T_Duda_happy"});
  EXPECT_TRUE(raycaster->Enabled());  // no viewer opened: the dialog still answers
  viewer->opens = true;
  g.Tap(&d->Picture()->GetNode());
  EXPECT_FALSE(raycaster->Enabled());
  EXPECT_TRUE(d->isActive);  // the dialog waits behind the viewer
  DialogSystem::SetActiveRaycaster(true);
  d->Close();
  // The same window filled from the plain row: no mark, and the picture is not pressable.
  DialogController* plain = g.Open("dia_1402", {}, "T_Duda_happy", kArgs);
  EXPECT_FALSE(plain->LoupeMark()->ActiveSelf());
  g.Tap(&plain->Picture()->GetNode());
  EXPECT_EQ(viewer->asked.size(), 2u);
}

TEST(DialogLoading, CloseClosesEveryWaitingNoticeAndTheGaugeFollowsTheProgress) {
  DialogGame g;
  DialogSystem::CloseLoadingDialog();  // nothing open: no harm
  DialogController* first = g.Open("dia_8004");
  DialogController* copy = g.Open("dia_8005");
  ASSERT_NE(first, copy);
  DialogSystem::OpenLoadingDialog(true);
  Loading* loading = DialogSystem::Ins()->LoadingDialog();
  struct Case {
    float progress;
    float width;  // 640 wide, and the fill 24 wider than the track: its glow
  };
  for (Case c : {Case{0, 0}, Case{0.5f, 344}, Case{1.5f, 664}}) {
    DialogSystem::SetProgress(c.progress);
    g.Frames(1);
    EXPECT_FLOAT_EQ(g.layer->Find("Dialog_Loading/Window/LoadGauge/GaugeContainer/Gauge")
                        ->Get<UiRect>()
                        ->SizeDelta()
                        .x,
                    c.width);
  }
  EXPECT_TRUE(loading->GetNode().Find("LoadGauge")->ActiveSelf());
  DialogSystem::CloseLoadingDialog();
  g.Frames(1);
  EXPECT_FALSE(first->isActive);
  EXPECT_FALSE(copy->isActive);
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);
  EXPECT_FALSE(loading->GetNode().Find("LoadGauge")->ActiveSelf());
}

TEST(DialogList, ShowsEntriesOneAfterAnotherAndEntriesAddedLater) {
  DialogGame g;
  DialogList list;
  list.Init();
  std::vector<std::string> ran;
  list.AddDialog(
      "dia_1701", [&] { ran.push_back("a"); }, "T_Duda_happy", "海風餅乾", "甜甜的。");
  list.AddDialog(
      "dia_1700", [&] { ran.push_back("b"); }, "", "", "");
  auto step = [&] {
    list.Update();
    g.Seconds(0.3f);
    return DialogSystem::GetLatestDialogController();
  };
  DialogController* d = step();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->currentType(), T::Type01);
  EXPECT_EQ(step(), d);  // waits while it is open
  g.Tap(&d->ButtonAt(0)->GetNode());
  d = step();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->currentType(), T::Type11);
  g.Tap(&d->ButtonAt(0)->GetNode());
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  step();
  step();
  EXPECT_TRUE(list.isEndDialogList());
  // The cursor stopped at the count: an entry added now is still shown.
  list.AddDialog(
      "dia_1302", [&] { ran.push_back("c"); }, "", "", "");
  EXPECT_FALSE(list.isEndDialogList());
  d = step();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->currentType(), T::Type13);
  // A list emptied while its dialog is open runs nothing when the dialog is answered.
  list.Init();
  g.Tap(&d->ButtonAt(0)->GetNode());
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace virir::test
