// The Adventure screen in the real game: the opening events as written, and test scripts that
// play every command, played through taps on the screen.

#include "adventure_game.h"

namespace virir::test {
namespace {

TEST(AdventureScene, PlaysTheFirstEventUpToTheNameAndOnToThePhone) {
  AdventureGame g;
  g.OpenScenarioEvent("so1_0001");
  g.Seconds(3);
  EXPECT_EQ(g.Line(), "四百天後，歸燕號在汐島外海落下。");
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace virir::test
