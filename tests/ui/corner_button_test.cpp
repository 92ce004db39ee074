// The corner buttons on the common screen: their actions by tap and by the back key, how fades,
// the pause and the tutorial's descriptions change them, and how they look.

#include "common_screen.h"
#include "engine/anim/animator.h"
#include "engine/render/gl_device.h"
#include "engine/render/gl_test_context.h"
#include "engine/render/image.h"
#include "ui/dialog_system.h"
#include "ui/i_messenger_state.h"
#include "ui/i_tutorial_controller.h"

#include <filesystem>

namespace virir::test {
namespace {

using Type = CornerButton::ButtonType;

// What each button's action did, in order.
struct Pressed {
  std::vector<std::string> log;
  // The action points back at this object, which therefore has to stay in place for as long as
  // buttons can be pressed. The text is captured by value.
  CornerButton::Action Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST(CornerButton, ShowsOnlyTheButtonsWithActionsAndRunsThemByTap) {
  CommonScreen s({1080, 1920});
  ASSERT_NE(s.corners, nullptr);
  EXPECT_EQ(CornerButton::Ins(), s.corners) << "made under the common canvas";
  for (Type t : {Type::Back, Type::Log, Type::Msg, Type::Home})
    EXPECT_FALSE(s.Button(t)->ActiveSelf()) << "hidden until a screen sets it";

  Pressed p;
  using SE = CornerButton::SE;
  // The order is back, log, messages, home, the same as in SetAction.
  s.corners->SetButtonSE(SE::UI_GET, SE::UI_TEXTSKIP, SE::UI_TOPICLIST, SE::UI_OK);
  // Each action runs before its button's sound: it finds none of it yet.
  auto note = [&](std::string what) {
    // The suffix appears if an effect is already sounding when the action runs, so the bare names
    // expected below also prove the order of action and sound.
    return [&s, &p, what] { p.log.push_back(what + (s.Effects().empty() ? "" : " over a sound")); };
  };
  s.corners->SetAction(note("back"), nullptr, note("msg"), note("home"));
  // Must change nothing that is heard: had it counted, the three taps would all give one and the
  // same id.
  s.corners->SetButtonSE(SE::UI_MENUBEEP, SE::UI_MENUBEEP, SE::UI_MENUBEEP, SE::UI_MENUBEEP);
  EXPECT_FALSE(s.Button(Type::Log)->ActiveSelf());
  s.Frames(2);
  std::vector<std::vector<std::string>> heard;
  // Log is left out, since a null action keeps its button hidden.
  for (Type t : {Type::Home, Type::Msg, Type::Back}) {
    s.Tap(t);
    s.Frames(1);
    heard.push_back(s.Effects());
    // A second of frames. If the last effect were still sounding, the next action would note "
    // over a sound".
    s.Frames(30);  // the effect ends
  }
  EXPECT_EQ(p.log, (std::vector<std::string>{"home", "msg", "back"}));
  // The sounds set before SetAction, not after; they play through a pause.
  EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{"214!"}, {"207!"}, {"201!"}}));

  s.corners->ClearAction();
  s.Frames(2);
  for (Type t : {Type::Back, Type::Log, Type::Msg, Type::Home})
    EXPECT_FALSE(s.Button(t)->ActiveSelf());
  // The screen collects whatever the engine logs in `errors`, so any logged message fails this,
  // and the comparison prints it.
  EXPECT_EQ(s.errors, std::vector<std::string>{});
}

TEST(CornerButton, TheBackKeyPressesBackThenHomeThenLogButNeverMessages) {
  struct Case {
    const char* name;
    bool back, log, msg, home;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"back and home", true, false, false, true, {"back"}},
      {"home alone", false, false, false, true, {"home"}},
      {"log alone, as on the home screen", false, true, false, false, {"log"}},
      {"messages alone", false, false, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommonScreen s({1080, 1920});
    Pressed p;
    // A null action stands for a button the screen does not use.
    auto maybe = [&](bool on, const char* what) { return on ? p.Note(what) : nullptr; };
    s.corners->SetAction(maybe(c.back, "back"), maybe(c.log, "log"), maybe(c.msg, "msg"),
                         maybe(c.home, "home"));
    s.Frames(3);
    s.Back();
    EXPECT_EQ(p.log, c.want);
  }
}

TEST(CornerButton, WhileADialogShowsTheBackKeyIsTheDialogs) {
  CommonScreen s({1080, 1920});
  auto layer = s.engine.GetAssets().Load<Template>("Prefabs/UI/Common/Dialog");
  ASSERT_TRUE(layer);
  // The dialog layer has to be on the panel first: CreateDialog is a static call and is given no
  // parent.
  Instantiate(*layer, &s.panel->GetNode());
  Pressed p;
  s.corners->SetAction(p.Note("back"), nullptr, nullptr, p.Note("home"));
  s.Frames(3);
  // The back key answers the dialog with its second action, and the other three are left null.
  DialogSystem::CreateDialog("dia_1900", {nullptr, p.Note("dialog no"), nullptr, nullptr});
  s.Frames(10);
  s.Back();
  // Gives the dialog time to go away, so that the next back key reaches the corner buttons again.
  s.Frames(10);
  EXPECT_EQ(p.log, std::vector<std::string>{"dialog no"}) << "the screen behind left it alone";
  s.Back();
  EXPECT_EQ(p.log, (std::vector<std::string>{"dialog no", "back"}));
}

TEST(CornerButton, AFadeLocksAllFourAndItsEndFreesThemAll) {
  CommonScreen s({1080, 1920});
  Pressed p;
  s.corners->SetAction(p.Note("back"), p.Note("log"), nullptr, p.Note("home"));
  s.corners->setButtonLock(Type::Log, true);  // a screen's own lock, before the fade
  s.Frames(3);
  EXPECT_FALSE(s.corners->CheckInteractive(Type::Log));
  EXPECT_TRUE(s.corners->CheckInteractive(Type::Back)) << "only the one named";

  // 0.3 s are 9 frames, so the tap and the back key after 2 frames fall in the middle of the fade.
  // By the check below the fade-out has run its course, and the buttons stay locked while the
  // screen is black.
  FadeManager::setBlackOut(0.3f, true);
  s.Frames(2);
  s.Tap(Type::Back);
  s.Back();
  s.Frames(10);
  EXPECT_EQ(p.log, std::vector<std::string>{}) << "neither tap nor back key during the fade";
  EXPECT_FALSE(s.corners->CheckInteractive(Type::Back));
  FadeManager::setBlackIn(0.3f, false);
  s.Frames(15);
  // Log is free too, although the screen locked it before the fade. A screen that wants its own
  // lock to last has to set it again after the fade.
  for (Type t : {Type::Back, Type::Log, Type::Home}) EXPECT_TRUE(s.corners->CheckInteractive(t));
  s.Tap(Type::Log);
  s.Back();
  EXPECT_EQ(p.log, (std::vector<std::string>{"log", "back"}));
}

TEST(CornerButton, WorksWhileTheGameIsPaused) {
  CommonScreen s({1080, 1920});
  Pressed p;
  s.corners->SetAction(p.Note("back"), nullptr, nullptr, nullptr);
  s.Frames(3);
  PauseManager::Pause();
  ASSERT_TRUE(PauseManager::isPaused());
  EXPECT_FALSE(s.canvas->Get<Raycaster>()->Enabled()) << "the common canvas's own is paused";
  s.Frames(2);
  s.Tap(Type::Back);
  s.Back();
  EXPECT_EQ(p.log, (std::vector<std::string>{"back", "back"}));
  // The pause is set through static calls, so the test lifts it itself instead of leaving that to
  // the end of the screen.
  PauseManager::Resume();
}

// A messenger with a conversation waiting for the player's reply.
class Messenger : public Component, public IMessengerState {
 public:
  // The two answers the test switches; the others are constant, so a change of the mark comes from
  // one of these.
  bool scenario = false, can_reply = false;
  bool IsTopicProgress() const override { return true; }
  bool IsHaveKeyTopic() const override { return false; }
  bool IsSenario() const override { return scenario; }
  bool CanSendReply() const override { return can_reply; }
  bool IsEndWait() const override { return false; }
};

TEST(CornerButton, MarksTheMessagesButtonWhileAConversationWaits) {
  CommonScreen s({1080, 1920});
  auto* messenger = s.world().CreateNode("Messenger")->Add<Messenger>();
  // Empty lambdas still count as actions and show their buttons; a null one would hide the
  // messages button and its mark.
  s.corners->SetAction([] {}, nullptr, [] {}, nullptr);
  s.Frames(5);
  UiImage* mark = s.Button(Type::Msg)->Find("ExIcon")->Get<UiImage>();
  EXPECT_FALSE(mark->Enabled());
  messenger->can_reply = true;
  s.Frames(1);
  EXPECT_TRUE(mark->Enabled());
  EXPECT_EQ(mark->GetSprite()->name, "T_Mapparts_status01");
  // can_reply stays true, so both reasons hold at once and the picture shows which one wins.
  messenger->scenario = true;
  s.Frames(1);
  EXPECT_EQ(mark->GetSprite()->name, "T_Mapparts_status00") << "a story conversation first";
  s.corners->setButtonLock(Type::Msg, true);
  s.Frames(1);
  EXPECT_FALSE(mark->Enabled()) << "not while the button cannot be pressed";
  s.corners->setButtonLock(Type::Msg, false);
  // Switches off the whole set of buttons, so the check asks whether the mark is active in the
  // tree and not whether its image is enabled.
  s.corners->SetActive(false);
  s.Frames(1);
  EXPECT_FALSE(mark->GetNode().ActiveInTree());
}

class Description : public Component, public ITutorialController {
 public:
  bool showing = false;
  bool IsDescription() const override { return showing; }
};

TEST(CornerButton, HidesWhileTheTutorialDescribesAndComesBackAfter) {
  CommonScreen s({1080, 1920});
  auto* tutorial = s.world().CreateNode("Tutorial")->Add<Description>();
  Pressed p;
  s.corners->SetAction(p.Note("back"), nullptr, nullptr, nullptr);
  s.Frames(3);
  tutorial->showing = true;
  s.Frames(2);
  UiImage* image = s.Button(Type::Back)->Get<UiImage>();
  EXPECT_FALSE(image->Enabled());
  // The image that catches touches goes off along with the visible one.
  EXPECT_FALSE(s.Button(Type::Back)->Find("RaycastTarget")->Get<UiImage>()->Enabled());
  EXPECT_TRUE(s.Button(Type::Back)->ActiveSelf()) << "the node stays, with its action";
  s.Tap(Type::Back);
  s.Back();
  EXPECT_EQ(p.log, std::vector<std::string>{});
  tutorial->showing = false;
  s.Frames(2);
  EXPECT_TRUE(image->Enabled());
  // The action given before the description still runs; the screen does not have to set it again.
  s.Back();
  EXPECT_EQ(p.log, std::vector<std::string>{"back"});
}

TEST(CornerButton, ACopyUnderAnotherCanvasDoesNotRegister) {
  CommonScreen s({1080, 1920});
  Node* other = s.world().CreateNode("OtherCanvas");
  // Inactive until the initializer has its panel, as with the common canvas.
  other->SetActive(false);
  auto* panel = s.world().CreateNode("RootPanel", other)->Add<UiRect>();
  other->Add<UiRect>();
  other->Add<Canvas>();
  other->Add<GUIUtil::UIRootCanvasInitializer>()->SetRootPanel(panel);
  other->SetActive(true);
  auto t = s.engine.GetAssets().Load<Template>("Prefabs/UI/Common/Btn_Corner");
  Node* copy = Instantiate(*t, &panel->GetNode());
  // Shows that the copy really has the component, so an unchanged Ins() is not the result of a
  // failed instantiation.
  EXPECT_NE(copy->Get<CornerButton>(), nullptr);
  EXPECT_EQ(CornerButton::Ins(), s.corners);
}

TEST(CornerButton, PressedAndDisabledLooksShow) {
  CommonScreen s({1080, 1920});
  s.corners->SetAction([] {}, nullptr, nullptr, nullptr);
  s.Frames(10);
  Node* back = s.Button(Type::Back);
  // Read after 10 frames, when the button has settled, as the base for the pressed colour.
  const Color normal = back->Get<UiImage>()->GetColor();
  // Down without an Up holds the button, and 6 frames give the pressed look time to play.
  s.Push(InputEvent::Kind::Down, s.Centre(Type::Back));
  s.Frames(6);
  EXPECT_LT(back->Get<UiImage>()->GetColor().r, normal.r - 0.2f) << "darker while pressed";
  EXPECT_LT(back->LocalScale().x, 0.95f) << "and pressed in";
  s.Push(InputEvent::Kind::Up, s.Centre(Type::Back));
  // Locking comes after the release, so the look checked next is that of a resting, disabled
  // button.
  s.corners->setButtonsLock(true);
  s.Frames(10);
  EXPECT_TRUE(back->Get<Animator>()->CurrentState(0).IsName("Disabled"));
  EXPECT_LT(back->Get<UiImage>()->GetColor().a, 0.5f) << "faded while it cannot be pressed";
}

// Draws the corner buttons over the coast with the real renderer, at both screens of the layout,
// for a person to look at: build/<preset>/shots/corner_buttons_<w>x<h>.png. The messages and log
// buttons show their waiting mark and their disabled look.
TEST(CornerButtonShot, DrawsAtBothScreenSizes) {
  VIRIR_REQUIRE_GL();
  for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2340)}) {
    // Declared before the screen, which gets a bare pointer to the device, so the device is
    // destroyed after it.
    auto created = GlDevice::Create();
    ASSERT_TRUE(created.device) << created.error;
    // There is no window here: the frames draw only the shot.
    created.device->SetVisible(false);
    CommonScreen s(screen, created.device.get());
    s.corners->SetAction([] {}, [] {}, [] {}, [] {});
    s.corners->setButtonLock(Type::Log, true);
    s.Frames(10);
    auto* messenger = s.world().CreateNode("Messenger")->Add<Messenger>();
    // With both set, the mark is the one for a story conversation. It follows within one frame, so
    // a single frame before the shot is enough.
    messenger->scenario = messenger->can_reply = true;
    s.Frames(1);
    auto image = s.engine.GetPresenter().Shot();
    ASSERT_TRUE(image);
    const std::string dir = std::string(VIRIR_SHOTS_DIR);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/corner_buttons_" + std::to_string(int(screen.x)) + "x" +
                             std::to_string(int(screen.y)) + ".png";
    std::string error;
    EXPECT_TRUE(WritePng(*image, path, &error)) << error;
    // The discs lie inside the 9:16 panel: on the taller screen they sit 210 lower.
    const float band = (screen.y - 1920) / 2;
    // At 1920 the band is 0 and the centre lies at 1820; at 2340 the band is 210 and the centre
    // lies at 2030.
    EXPECT_FLOAT_EQ(s.Centre(Type::Back).y, screen.y - band - 100);
    // 100 in from the right edge; both screens are 1080 wide, so the value holds for both.
    EXPECT_FLOAT_EQ(s.Centre(Type::Log).x, 980);
    EXPECT_EQ(s.errors, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace virir::test
