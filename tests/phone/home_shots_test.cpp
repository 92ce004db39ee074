// The phone's screens drawn with the real renderer at both screen sizes of the layout, for a
// person to look at: build/<preset>/shots/phone_*.png.

#include "phone_game.h"

#include "phone/main_menu_button.h"
#include "phone/timer_dialog.h"

namespace virir::test {
namespace {

// Boots a separate game for each screen size with drawing on, brings it to the home screen with
// every function released, and rests twice. The home screen is shot before the first rest and
// after each one, the dialog and the clock during the first only. The pictures are compared with
// nothing, so a person has to judge them.
TEST(PhoneShots, HomeUnderThreeSkiesTheRestDialogAndTheClock) {
  for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2340)}) {
    PhoneGame g(screen, true);
    if (!g.CanDraw()) GTEST_SKIP() << "no OpenGL ES 3 context";
    ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
    g.ReleaseAllFunctions();
    const std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    MainMenuSystem* home = g.Home();
    auto rest = [&](const std::string& during) {
      g.Tap(home->Button(MainMenuMenu::TimeWarp)->GetNode());
      g.Seconds(0.5f);
      if (!during.empty()) g.Shot("phone_rest_" + size);
      g.Tap(*NodeComponent::GetDeepChildObject(&home->Dialog()->GetNode(),
                                               "Window/ButtonSet_5/DialogButton01_1"));
      g.Seconds(1);
      if (!during.empty()) g.Shot("phone_clock_" + size);
      // ASSERT_TRUE returns from the lambda alone, so a failed wait is recorded and the test body
      // still goes on.
      ASSERT_TRUE(
          g.RunUntil([&] { return home->CurrentState() == MainMenuSystem::State::Normal; }));
      g.Seconds(2);
    };
    g.Seconds(1);
    g.Shot("phone_night_" + size);
    rest("shots");
    g.Shot("phone_morning_" + size);
    rest("");
    g.Shot("phone_noon_" + size);
    EXPECT_EQ(g.LoggedError(), "");
  }
}

}  // namespace
}  // namespace virir::test
