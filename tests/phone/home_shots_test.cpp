// The phone's screens drawn with the real renderer at both screen sizes of the layout, for a
// person to look at: build/<preset>/shots/phone_*.png.

#include "phone_game.h"

#include "phone/main_menu_button.h"

namespace virir::test {
namespace {

TEST(PhoneShots, HomeRestAndTheTimeAdvance) {
  for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2340)}) {
    PhoneGame g(screen, true);
    if (!g.CanDraw()) GTEST_SKIP() << "no OpenGL ES 3 context";
    ASSERT_TRUE(g.ReachHome()) << g.LoggedError();
    const std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    g.Seconds(1);
    g.Shot("phone_home_" + size);
    MainMenuSystem* home = VIRIR_OS::Ins()->MenuSys();
    g.Tap(home->Button(MainMenuMenu::TimeWarp)->GetNode());
    g.Seconds(0.5f);
    g.Shot("phone_rest_" + size);
    EXPECT_EQ(g.LoggedError(), "");
  }
}

}  // namespace
}  // namespace virir::test
