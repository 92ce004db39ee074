// The tutorial overlay played by real taps over a small screen of named controls: talks, operation
// rows with their targets, the clean-up, and rows that the tables leave without an end.

#include "engine/render/gl_device.h"
#include "engine/render/gl_test_context.h"
#include "engine/render/image.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "overlay_fixture.h"
#include "ui/ui_button.h"
#include "ui/ui_man.h"

namespace virir::test {
namespace {

using State = TutorialController::State;
constexpr int kArrive = 45;  // frames: the placement waits a second, then the panel eases in

TEST_F(OverlayTest, ATalkWaitsForDudaThenTurnsItsPagesAndChainsToTheNextRow) {
  Boot(OverlayRow({{0, "tuto1_0001"}, {2, "説明"}, {3, "talk1_00001"}}) +
           OverlayRow({{0, "tuto1_0002"}, {2, "操作"}, {4, "Target"}}),
       "0001,,上,第一頁,\n,,下,第二頁,終了\n0002,,上,別組,終了\n");
  Button* target = AddButton("Target", 100, 100);
  ASSERT_TRUE(Ask());
  EXPECT_TRUE(TutorialController::isDescription());
  EXPECT_TRUE(CanvasOn());
  EXPECT_EQ(Speech(), "第一頁");
  TapPanel();  // Duda has not arrived: ignored
  EXPECT_EQ(Overlay()->TextProgress(), 0);
  s->Frames(kArrive);
  EXPECT_EQ(PanelState(), TutorialController::kUpperArrived);
  TapPanel();
  EXPECT_EQ(Speech(), "第二頁");
  EXPECT_EQ(s->Effects(), std::vector<std::string>{"206"});
  s->Frames(kArrive);  // the second page sends him to the bottom
  EXPECT_EQ(PanelState(), TutorialController::kBottomArrived);
  TapPanel();
  // The talk is done and the operation row follows at once, over the screen.
  EXPECT_EQ(man->GetFlagProgress("tuto1_0001"), FlagProgress::Completed);
  EXPECT_EQ(Overlay()->CurrentState(), State::SelectOnlyTargetButton);
  EXPECT_FALSE(TutorialController::isDescription());
  EXPECT_TRUE(TutorialController::isActive());
  EXPECT_FALSE(CanvasOn());
  EXPECT_TRUE(target->Interactable());
  EXPECT_TRUE(s->errors.empty()) << s->errors[0];
}

TEST_F(OverlayTest, AnOperationRowLetsOnlyItsTargetsThroughAndRestoresEveryFlagAfter) {
  Boot(OverlayRow({{0, "tuto1_0001"}, {2, "操作"}, {4, "Target"}, {5, "Switch"}}) +
       OverlayRow({{0, "tuto1_0002"}, {2, "操作"}, {4, "Nothing"}, {22, "之後"}}));
  Button* target = AddButton("Target", 100, 100);
  Button* other = AddButton("Other", 400, 100);
  Button* off = AddButton("Off", 700, 100);
  off->SetInteractable(false);
  int own_presses = 0;
  target->on_click.Add([&] { ++own_presses; });
  ASSERT_TRUE(Ask());
  EXPECT_TRUE(target->Interactable());
  EXPECT_FALSE(other->Interactable());
  // A screen that makes a non-target usable again is overruled on the next frame.
  other->SetInteractable(true);
  s->Frames(1);
  EXPECT_FALSE(other->Interactable());
  // A target that appears later is caught and highlighted on the frame it becomes active.
  Node* late = s->world().CreateNode("Switch", screen);
  late->SetActive(false);
  late->Add<UiRect>()->SetSizeDelta({200, 200});
  late->Add<UiImage>();
  auto* toggle = late->Add<Toggle>();
  toggle->SetInteractable(false);
  auto* glow = late->Add<ButtonTutorialTrigger>();
  s->Frames(1);
  late->SetActive(true);
  s->Frames(1);
  EXPECT_TRUE(toggle->Interactable());
  EXPECT_TRUE(glow->IsTutorial());

  Tap(other);
  EXPECT_EQ(man->GetFlagProgress("tuto1_0001"), FlagProgress::Running);
  Tap(target);
  EXPECT_EQ(own_presses, 1);  // the control's own action runs as well
  EXPECT_EQ(man->GetFlagProgress("tuto1_0001"), FlagProgress::Completed);
  EXPECT_FALSE(TutorialController::isActive());
  EXPECT_FALSE(UIMan::IsTutorial());
  // The next row waits for a term: every control has its first flag back.
  EXPECT_TRUE(other->Interactable());
  EXPECT_FALSE(off->Interactable());
  EXPECT_FALSE(toggle->Interactable());
  EXPECT_FALSE(glow->IsTutorial());
  s->Frames(2);
  EXPECT_TRUE(other->Interactable());
  Tap(target);
  EXPECT_EQ(man->InprogressID(), "tuto1_0002");  // the hook went with the row
  EXPECT_EQ(own_presses, 2);
}

TEST_F(OverlayTest, AScreenThatSetsItsButtonsActionAnewKeepsTheHook) {
  Boot(OverlayRow({{0, "tuto1_0001"}, {2, "操作"}, {4, "Corner"}}) +
       OverlayRow({{0, "tuto1_0002"}, {2, "操作"}, {22, "之後"}}));
  Button* corner = AddButton("Corner", 100, 100);
  auto* wrapper = corner->GetNode().Add<UIButton>();
  int presses = 0;
  s->Frames(3);
  ASSERT_TRUE(Ask());
  s->Frames(1);
  // Set anew after the hook went in, by an action that sets itself anew when it runs: the hook
  // comes back on the next frame and still hears the press that clears it.
  std::function<void()> action = [&] {
    ++presses;
    wrapper->SetupAction(action);
  };
  wrapper->SetupAction(action);
  s->Frames(1);
  Tap(corner);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(man->GetFlagProgress("tuto1_0001"), FlagProgress::Completed);
}

TEST_F(OverlayTest, RowsWithoutTargetsEndAtOnceOrWhenTheirConditionHolds) {
  // 0003 names no control and waits for nothing; 0161 waits for a condition that holds at once.
  Boot(OverlayRow({{0, "tuto1_0003"}, {2, "操作"}}) +
       OverlayRow({{0, "tuto1_0161"}, {2, "操作"}, {9, "○"}, {22, "之後"}}) +
       OverlayRow({{0, "tuto1_0170"}, {2, "操作"}, {22, "之後"}}));
  Button* any = AddButton("Any", 100, 100);
  ASSERT_TRUE(Ask());
  EXPECT_EQ(man->InprogressID(), "tuto1_0161");
  EXPECT_FALSE(TutorialController::isActive());
  s->Frames(1);
  EXPECT_TRUE(any->Interactable()) << "no control stays disabled after the row";

  // Make the second row's terms hold and run it: it waits one frame in its end check.
  Write("tuto1_0", OverlayRow({{0, "tuto1_0003"}, {2, "操作"}}) +
                       OverlayRow({{0, "tuto1_0161"}, {2, "操作"}, {9, "○"}}) +
                       OverlayRow({{0, "tuto1_0170"}, {2, "操作"}, {22, "之後"}}));
  man->OnTriggerInitialize();
  man->CheckInprogStartProc();
  man->CheckTutoEndProc();
  ASSERT_TRUE(Ask());
  EXPECT_EQ(Overlay()->CurrentState(), State::EndCheck);
  EXPECT_FALSE(any->Interactable());
  s->Frames(1);
  EXPECT_EQ(man->GetFlagProgress("tuto1_0161"), FlagProgress::Completed);
  EXPECT_EQ(Overlay()->CurrentState(), State::None);
  EXPECT_TRUE(any->Interactable());
}

TEST_F(OverlayTest, TalksThatTheTablesLeaveWithoutAnEndStillEnd) {
  struct Case {
    const char* what;
    std::string pages;
    int taps;  // after Duda has arrived
  };
  const Case cases[] = {
      {"no pages", "", 0},
      {"no end mark", "0001,,下,一,\n,,下,二,\n", 2},
      {"first page in the middle", "0001,,中,一,終了\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Boot(OverlayRow({{0, "tuto1_0001"}, {2, "説明"}, {3, "talk1_00001"}}), c.pages);
    ASSERT_TRUE(Ask());
    s->Frames(kArrive);
    for (int i = 0; i < c.taps; ++i) TapPanel();
    EXPECT_EQ(man->GetFlagProgress("tuto1_0001"), FlagProgress::Completed);
    EXPECT_FALSE(TutorialController::isActive());
    s->Frames(15);
    EXPECT_FALSE(CanvasOn());
  }
  // A row of neither kind ends as it starts.
  Boot(OverlayRow({{0, "tuto1_0001"}, {2, "その他"}}));
  ASSERT_TRUE(Ask());
  EXPECT_EQ(man->GetFlagProgress("tuto1_0001"), FlagProgress::Completed);
  EXPECT_FALSE(TutorialController::isActive());
}

TEST_F(OverlayTest, TheSkipPillEndsTheTalkAndTheLastStepLeavesNoRowBehind) {
  Boot(OverlayRow({{0, "tuto1_0241"}, {2, "説明"}, {3, "talk1_00241"}}),
       "0241,,下,一,\n,,下,二,\n,,下,三,終了\n");
  ASSERT_TRUE(Ask());
  Node* skip = Overlay()->GetNode().Find("RootPanel/TutorialUI/Button");
  ASSERT_NE(skip, nullptr);
  s->Frames(kArrive);
  Tap(skip->Get<Button>());
  EXPECT_EQ(man->GetFlagProgress("tuto1_0241"), FlagProgress::Completed);
  EXPECT_EQ(Overlay()->TutorialData().ID, "");
  EXPECT_EQ(Overlay()->CurrentState(), State::EndAnim);
  s->Frames(15);  // the panel eases out, then the canvas goes
  EXPECT_EQ(Overlay()->CurrentState(), State::DispGenericDuda);
  EXPECT_FALSE(CanvasOn());
  EXPECT_FALSE(man->CheckInprogStartProc());
  EXPECT_TRUE(man->IsTutorialEnd);
}

}  // namespace
}  // namespace virir::test

namespace virir::test {
namespace {

// Draws Duda's talk over the coast with the real renderer, at the bottom and at the top, for a
// person to look at: build/<preset>/shots/tutorial_talk_bottom.png and tutorial_talk_top.png.
TEST_F(OverlayTest, DrawsTheTalkAtTheBottomAndAtTheTop) {
  VIRIR_REQUIRE_GL();
  auto created = GlDevice::Create();
  ASSERT_TRUE(created.device) << created.error;
  created.device->SetVisible(false);
  auto face = FontFace::FromFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                 "Noto Sans CJK TC");
  ASSERT_TRUE(face.face) << face.error;
  Boot(OverlayRow({{0, "tuto1_0001"}, {2, "説明"}, {3, "talk1_00001"}}),
       "0001,,下,"
       "這是主畫面。每一個圖示，都是一件工作。愛心是面會，對話框是訊息，攝影機是監看房間。,\n"
       ",,上,點一下<color=gold>地圖</color>。其他的圖示先休息，我保證它們不會生氣。,終了\n",
       created.device.get(), std::make_shared<Font>(face.face, nullptr));
  ASSERT_TRUE(Ask());
  const std::string dir = std::string(VIRIR_SHOTS_DIR);
  std::filesystem::create_directories(dir);
  for (const char* place : {"bottom", "top"}) {
    s->Frames(kArrive);
    auto image = s->engine.GetPresenter().Shot();
    ASSERT_TRUE(image);
    std::string error;
    EXPECT_TRUE(WritePng(*image, dir + "/tutorial_talk_" + place + ".png", &error)) << error;
    TapPanel();
  }
  EXPECT_TRUE(s->errors.empty()) << s->errors[0];
  s.reset();  // before the device it draws with
}

}  // namespace
}  // namespace virir::test
