// The UI state in the real game: its flags outlive a change of scene, and a game booted again
// starts them afresh.

#include "cooked_game.h"
#include "core/node_component.h"
#include "ui/color_man.h"
#include "ui/localization.h"
#include "ui/text_replace.h"
#include "ui/ui_man.h"

namespace virir::test {
namespace {

TEST(UIManInGame, KeepsItsFlagsAcrossASceneChangeAndNotAcrossABoot) {
  {
    CookedGame g;
    // The common object, as a screen makes it: its resident creator brings the UI state.
    Node* holder = g.world().CreateNode("Holder");
    holder->Add<NodeComponent>()->CreateFromResources("Prefabs/Common", nullptr, false);
    g.Frames(2);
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

    ASSERT_TRUE(g.world().Scenes().Load(0));
    g.Frames(3);
    EXPECT_EQ(g.world().FindPath("Holder"), nullptr) << "the scene went";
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
  EXPECT_EQ(UIMan::Ins(), nullptr);
  EXPECT_FALSE(UIMan::IsTutorial());
  EXPECT_FLOAT_EQ(UIMan::ScrollRectVerticalRate(), 1);
  UIMan::SetScrollRectVerticalRate(0.5f);  // no object: nothing to set
  EXPECT_FLOAT_EQ(UIMan::ScrollRectVerticalRate(), 1);
  EXPECT_FALSE(UIMan::Static().IsRequestTelephoneFromVisit);
  EXPECT_EQ(UIMan::Static().RequestTelephoneFromVisitID, "");
}

}  // namespace
}  // namespace virir::test
