// The UI state in the real game: its flags outlive a change of scene, and a game booted again
// starts them afresh.

#include "cooked_game.h"
#include "ui/color_man.h"
#include "ui/localization.h"
#include "ui/text_replace.h"
#include "ui/ui_man.h"

namespace virir::test {
namespace {

TEST(UIManInGame, KeepsItsFlagsAcrossASceneChangeAndNotAcrossABoot) {
  {
    CookedGame g;
    // The title brings the common object, whose resident creator brings the UI state.
    for (int frame = 0; frame < 900 && !UIMan::Ins(); ++frame) g.Frames(1);
    ASSERT_NE(UIMan::Ins(), nullptr);
    EXPECT_NE(localization::Ins(), nullptr);
    EXPECT_NE(TextReplace::Ins(), nullptr);
    EXPECT_EQ(ColorMan::Get().GetStringHEX(ColorDefine::Define::fadewhite), "FBF7F0FF");

    UIMan::SetIsTutorial(true);
    UIMan::SetIsGalleryVisit(true);
    UIMan::SetLastLocation(UIDef::Location::WindCape__);
    UIMan::SetScrollRectVerticalRate(0.25f);
    UIMan::Static().IsRequestTelephoneFromVisit = true;
    UIMan::Static().RequestTelephoneFromVisitID = "tel_z03";
    UIMan* before = UIMan::Ins();

    ASSERT_TRUE(g.world().Scenes().Load("Showcase"));
    g.Frames(3);
    EXPECT_NE(g.world().FindPath("Canvas/Title"), nullptr) << "the showcase is open";
    EXPECT_EQ(UIMan::Ins(), before);
    EXPECT_TRUE(UIMan::IsTutorial());
    EXPECT_TRUE(UIMan::IsGalleryVisit());
    EXPECT_FALSE(UIMan::IsForceEndGalleryVisit());
    EXPECT_EQ(UIMan::LastLocation(), UIDef::Location::WindCape__);
    EXPECT_FLOAT_EQ(UIMan::ScrollRectVerticalRate(), 0.25f);
    EXPECT_EQ(UIMan::Static().RequestTelephoneFromVisitID, "tel_z03");
    EXPECT_EQ(g.LoggedError(), "");
  }
  CookedGame again;
  EXPECT_FALSE(UIMan::IsTutorial());
  EXPECT_EQ(UIMan::LastLocation(), UIDef::Location::None______);
  EXPECT_FLOAT_EQ(UIMan::ScrollRectVerticalRate(), 1);
  EXPECT_FALSE(UIMan::Static().IsRequestTelephoneFromVisit);
  EXPECT_EQ(UIMan::Static().RequestTelephoneFromVisitID, "");
}

}  // namespace
}  // namespace virir::test
