// The map app in the real game, on the cooked content: the shell's part (making the app under its
// root panel and activating it) is done by hand, everything after that by taps, drags and the back
// key on the screen.

#include "../engine/render/gl_test_context.h"
#include "adventure/ui_map_content.h"
#include "adventure/ui_map_dyning_panel.h"
#include "adventure/ui_map_panel.h"
#include "adventure/ui_map_shop_panel.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_image.h"
#include "flow/main_system.h"
#include "map_game.h"
#include "phone/tutorial_overlay_flags.h"
#include "ui/back_log_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/ui_button.h"
#include "ui/ui_man.h"

#include <chrono>
#include <thread>

namespace virir::test {
namespace {

using Area = AdventureMan::Area;
using Location = UIDef::Location;
using ScrollState = UIMapScroll::State;

bool Unlocked(MapGame& g, Area area) { return g.Adventure().AreaVisitNumOf(area) != -2; }

TEST(Map, OpensNewPlacesOneByOneThenTakesTaps) {
  MapGame g;
  ASSERT_NE(g.Map(), nullptr);
  ASSERT_FALSE(Unlocked(g, Area::Farm));
  ASSERT_FALSE(Unlocked(g, Area::WoodedArea));
  g.Adventure().AddAreaVisitNum(Area::Farm);
  g.Adventure().AddAreaVisitNum(Area::WoodedArea);
  ASSERT_EQ(g.Adventure().NewAreaList().size(), 2u);

  g.Open();
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::NewOpenDialog);
  EXPECT_FALSE(g.Map()->GetNode().Get<Raycaster>()->Enabled()) << "input is off";
  EXPECT_FALSE(g.Shown(g.Icon(Location::Farm______))) << "hidden until its opening";
  // While the openings run a tap on a place does nothing.
  g.Tap(g.Icon(Location::Cafe______));
  ASSERT_NE(DialogSystem::GetLatestDialogController(), nullptr);
  Node* ok = AdventureGame::FindNamed(&DialogSystem::GetLatestDialogController()->GetNode(),
                                      "DialogButton1_OK");
  ASSERT_NE(ok, nullptr);
  g.Seconds(0.5f);
  g.Tap(ok->Get<UiRect>()->ScreenBounds().Center());

  // The farm lies on the left page: the map slides there and the pin pops in.
  g.Seconds(0.3f);
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Open);
  EXPECT_TRUE(g.Scroll()->IsLeft());
  EXPECT_TRUE(g.Shown(g.Icon(Location::Farm______)));
  // One page at a time: toward the woods it stops on the centre first, then on the right.
  g.Seconds(1.9f);
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Open);
  EXPECT_TRUE(g.Scroll()->IsCenter());
  g.Seconds(1);
  g.Seconds(2);
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Adventure);
  EXPECT_TRUE(g.Map()->GetNode().Get<Raycaster>()->Enabled());
  EXPECT_TRUE(g.Adventure().NewAreaList().empty());
}

// While Duda leads the player over the map, no notice of new places covers his talk or the place
// that his row lets the player press: the map takes taps at once.
TEST(Map, NoNoticeOfNewPlacesWhileDudaLeadsOverTheMap) {
  MapGame g;
  g.Adventure().AddAreaVisitNum(Area::Farm);
  TutorialOverlayFlags& talk = TutorialOverlayFlags::Get();
  talk.isActive = talk.IsDescription = true;
  g.Open();
  g.Seconds(1);
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Adventure);
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr) << "no notice over the talk";
  EXPECT_TRUE(g.Map()->GetNode().Get<Raycaster>()->Enabled());
}

// A pin's opening pops it in where the map's layout stands it, on its own spot of the island; the
// farm's first showing once dropped it onto the strip's middle line.
TEST(Map, PinsOpenWhereTheMapStandsThem) {
  MapGame g;
  const Vec2 farm = g.Find(g.Icon(Location::Farm______))->Get<UiRect>()->AnchoredPosition();
  ASSERT_NE(farm.y, 0.f) << "the farm must stand off the middle line for this test to tell";
  g.Adventure().AddAreaVisitNum(Area::Farm);
  g.Open();
  Node* ok = AdventureGame::FindNamed(&DialogSystem::GetLatestDialogController()->GetNode(),
                                      "DialogButton1_OK");
  ASSERT_NE(ok, nullptr);
  g.Seconds(0.5f);
  g.Tap(ok->Get<UiRect>()->ScreenBounds().Center());
  g.Seconds(3);
  ASSERT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Adventure);
  EXPECT_EQ(g.Find(g.Icon(Location::Farm______))->Get<UiRect>()->AnchoredPosition(), farm);
}

// The go panel names a place by its text key; the pin's label is drawn into the map. Both must
// say the same, or the player is asked about a place other than the one tapped.
TEST(Map, EveryPinIsLabelledWithThePanelsNameOfItsPlace) {
  MapGame g;
  for (int n = 0; n < 12; ++n) {
    const auto place = Location(n);
    const Node* label = g.Find(g.Icon(place) + "/Name/Text");
    ASSERT_NE(label, nullptr) << g.Icon(place);
    EXPECT_EQ(label->Get<Text>()->GetText(), UIDef::ToName(place)) << g.Icon(place);
  }
}

TEST(Map, ConfirmedPlaceStartsTheWalkAndCancelComesBack) {
  MapGame g;
  ASSERT_TRUE(Unlocked(g, Area::Park)) << "the park is open from the start";
  g.Open();
  ASSERT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Adventure);
  ASSERT_TRUE(g.Scroll()->IsCenter());
  auto* panel = g.Find(std::string(kMap) + "/MapDialog")->Get<UIMapPanel>();

  // A pin of a neighbouring page does nothing, even where it shows at the edge.
  g.Scroll()->SetLeft();
  g.Frames(2);
  g.Tap(g.Icon(Location::Park______));
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Adventure);
  g.Scroll()->SetCenter();
  g.Frames(2);

  g.Tap(g.Icon(Location::Park______));
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::AdventureDialog);
  EXPECT_EQ(panel->Location(), Location::Park______);
  const std::string text = std::string(kMap) + "/MapDialog/panel/Text";
  EXPECT_NE(g.Find(text)->Get<Text>()->GetText().find(UIDef::ToName(Location::Park______)),
            std::string::npos);
  // The panel shows the place's pin, drawn opaque.
  const UiImage* pin =
      g.Find(std::string(kMap) + "/MapDialog/panel/MapIcon/MapTexture")->Get<UiImage>();
  ASSERT_NE(pin->GetSprite(), nullptr);
  EXPECT_EQ(pin->GetSprite()->name, "T_Mapicon02");
  EXPECT_GT(pin->DrawColor().a, 0.9f);
  // Until the panel has opened its buttons take no push.
  g.Tap(std::string(kMap) + "/MapDialog/panel/ButtonSet_0/DialogButton0_Cancel");
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::AdventureDialog);
  g.UntilPanelWaits(panel);
  ASSERT_EQ(panel->CurrentState(), UIMapPanelBase::State::Wait_);
  ASSERT_TRUE(g.Find(std::string(kMap) + "/MapDialog/panel/ButtonSet_0/DialogButton0_Cancel")
                  ->Get<UIButton>()
                  ->IsInteractive());
  // The back key answers Cancel, and the panel leaves with a motion of its own, not at once.
  g.Back();
  g.Seconds(0.1f);
  EXPECT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Adventure);
  ASSERT_TRUE(g.Shown(std::string(kMap) + "/MapDialog/panel"));
  const float alpha = g.Find(std::string(kMap) + "/MapDialog")->Get<Group>()->Alpha();
  EXPECT_GT(alpha, 0.1f);
  EXPECT_LT(alpha, 0.9f);
  g.Seconds(0.3f);
  EXPECT_FALSE(g.Shown(std::string(kMap) + "/MapDialog/panel"));

  const int visits = g.Adventure().AreaVisitNumOf(Area::Park);
  g.Tap(g.Icon(Location::Park______));
  g.UntilPanelWaits(panel);
  g.Tap(std::string(kMap) + "/MapDialog/panel/ButtonSet_0/DialogButton0_OK");
  EXPECT_EQ(UIMan::LastLocation(), Location::Park______);
  EXPECT_EQ(g.Adventure().AreaVisitNumOf(Area::Park), visits + 1);
  EXPECT_EQ(g.Adventure().LoadAdvEventArea(), Area::Park);
}

TEST(Map, RoomReturnsHomeWithoutAWalk) {
  MapGame g;
  g.Open();
  auto* panel = g.Find(std::string(kMap) + "/MapDialog")->Get<UIMapPanel>();
  g.Tap(g.Icon(Location::MyRoom____));
  g.UntilPanelWaits(panel);
  g.Tap(std::string(kMap) + "/MapDialog/panel/ButtonSet_0/DialogButton0_OK");
  g.Frames(2);
  EXPECT_EQ(UIMan::LastLocation(), Location::None______) << "no walk was chosen";
  EXPECT_EQ(g.Adventure().LoadAdvEventArea(), Area::Num);
}

// Drags from the centre page; the fraction of the screen width and the last frame's step in
// pixels (a flick when it is more than 5).
TEST(Map, DragSettlesOnAPage) {
  struct Case {
    float fraction;
    float last_step;
    ScrollState from;
    ScrollState expected;
  };
  const Case cases[] = {
      {0.3f, 0, ScrollState::Center, ScrollState::Center},
      {0.6f, 0, ScrollState::Center, ScrollState::Left},
      {-0.6f, 0, ScrollState::Center, ScrollState::Right},
      {0.2f, 30, ScrollState::Center, ScrollState::Left},     // flick to the right
      {0.2f, -30, ScrollState::Center, ScrollState::Center},  // moving back at release
      {-0.2f, -30, ScrollState::Center, ScrollState::Right},  // flick to the left
      {0.9f, 0, ScrollState::Left, ScrollState::Left},        // nothing lies left of the left
      {-0.6f, 0, ScrollState::Left, ScrollState::Center},
  };
  MapGame g;
  g.Open();
  for (const Case& c : cases) {
    c.from == ScrollState::Left ? g.Scroll()->SetLeft() : g.Scroll()->SetCenter();
    g.Frames(2);
    g.Drag(c.fraction, c.last_step);
    EXPECT_EQ(g.Scroll()->CurrentState(), c.expected) << c.fraction << " last step " << c.last_step;
  }
}

TEST(Map, ArrowsSlideAPageAndStopAtTheEnds) {
  MapGame g;
  g.Open();
  const std::string right = std::string(kMap) + "/DirectionKey/ButtonR";
  const std::string left = std::string(kMap) + "/DirectionKey/ButtonL";
  g.Tap(right);
  g.Seconds(0.3f);
  EXPECT_TRUE(g.Scroll()->IsRight());
  EXPECT_FLOAT_EQ(g.Scroll()->GetPos(), UIMapScroll::RightPos);
  EXPECT_FALSE(g.Find(right)->Get<UIButton>()->IsInteractive());
  g.Tap(right);
  g.Seconds(0.3f);
  EXPECT_TRUE(g.Scroll()->IsRight());
  g.Tap(left);
  g.Seconds(0.3f);
  g.Tap(left);
  g.Seconds(0.3f);
  EXPECT_TRUE(g.Scroll()->IsLeft());
  EXPECT_FLOAT_EQ(g.Scroll()->GetPos(), UIMapScroll::LeftPos);
  EXPECT_FALSE(g.Find(left)->Get<UIButton>()->IsInteractive());
}

// The tutorial turns no arrow on, but the one that points past the end of the page the map rests
// on looks off, as it does nothing there.
TEST(Map, InTheTutorialOnlyTheArrowPastTheEndTurnsOff) {
  MapGame g;
  g.Open();
  UIButton* left = g.Find(std::string(kMap) + "/DirectionKey/ButtonL")->Get<UIButton>();
  UIButton* right = g.Find(std::string(kMap) + "/DirectionKey/ButtonR")->Get<UIButton>();
  ASSERT_TRUE(g.Scroll()->IsCenter());
  right->SetInteractive(false);
  UIMan::SetIsTutorial(true);
  g.Scroll()->SetLeft();
  g.Frames(2);
  EXPECT_FALSE(left->IsInteractive());
  EXPECT_FALSE(right->IsInteractive()) << "left as it was";
  UIMan::SetIsTutorial(false);
  g.Frames(2);
  EXPECT_TRUE(right->IsInteractive());
}

// Each page and each band of sea has a night look, shown over the day's while the day is at its
// night: a new game starts at night, and the morning after brings the day's back.
TEST(Map, TheIslandIsDrawnByNightAtNightAndByDayOtherwise) {
  MapGame g;
  const char* nights[] = {"/SeaTop/Night", "/SeaBottom/Night", "/Content/Page00/Night",
                          "/Content/Page01/Night", "/Content/Page02/Night"};
  ASSERT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Night);
  g.Open();
  for (const char* n : nights) EXPECT_TRUE(g.Shown(std::string(kMap) + n)) << n;
  g.Map()->Activate(false);
  MainSystem::Ins()->ProgressTimeZoneToMorning();
  g.Open();
  for (const char* n : nights) {
    ASSERT_NE(g.Find(std::string(kMap) + n), nullptr) << n;
    EXPECT_FALSE(g.Shown(std::string(kMap) + n)) << n;
  }
}

// While the home shows, the pages that the map would show are decoded on the store's worker: by
// night the night's, whose pictures cover the day's, which are then not drawn at all. Pages that
// the device holds already are left alone, and a map that goes unopened lets the pixels go.
TEST(Map, GetsThePagesOfTheTimeOfDayReadyWhileTheHomeShows) {
  MapGame g;
  Presenter& presenter = g.GetGame().GetEngine().GetPresenter();
  presenter.SetPresenting(true);
  auto picture = [&](const std::string& page) {
    const UiImage* image = g.Find(std::string(kMap) + "/Content/" + page)->Get<UiImage>();
    return image->GetSprite()->texture;
  };
  // None on the device, as when the map has not been drawn for a while.
  for (const char* page : {"Page00", "Page01", "Page02"})
    for (const std::string& look : {std::string(page), std::string(page) + "/Night"})
      presenter.Release(*picture(look));
  // Drawn now, the picture would decode nothing on the spot.
  auto decoded = [](const std::shared_ptr<const Texture>& t) {
    for (int i = 0; i < 500 && t->pixels.empty() && !t->DecodedAhead(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !t->pixels.empty() || t->DecodedAhead();
  };
  ASSERT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Night);
  g.Map()->GetReady();
  for (const char* page : {"Page00", "Page01", "Page02"}) {
    SCOPED_TRACE(page);
    EXPECT_FALSE(g.Find(std::string(kMap) + "/Content/" + page)->Get<UiImage>()->Enabled());
    EXPECT_TRUE(decoded(picture(std::string(page) + "/Night")));
    EXPECT_TRUE(picture(page)->pixels.empty());
    EXPECT_FALSE(picture(page)->DecodedAhead());
  }
  // Opened, the map puts them up: asked again, nothing is decoded.
  g.Open();
  g.Map()->Activate(false);
  g.Frames(1);
  g.Map()->GetReady();
  EXPECT_FALSE(picture("Page01/Night")->DecodedAhead());
  EXPECT_TRUE(picture("Page01/Night")->pixels.empty());

  MainSystem::Ins()->ProgressTimeZoneToMorning();
  g.Map()->GetReady();
  EXPECT_TRUE(g.Find(std::string(kMap) + "/Content/Page01")->Get<UiImage>()->Enabled());
  const auto day = picture("Page01");
  ASSERT_TRUE(decoded(day));
  // Readied again at night before it opened, it lets the day's pages go; by the next morning
  // they are decoded again.
  MainSystem::Ins()->ProgressTimeZone(false);
  MainSystem::Ins()->ProgressTimeZone(false);
  ASSERT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Night);
  g.Map()->GetReady();
  EXPECT_TRUE(day->pixels.empty());
  EXPECT_FALSE(day->DecodedAhead());
  MainSystem::Ins()->ProgressTimeZone(false);
  g.Map()->GetReady();
  ASSERT_TRUE(decoded(day));
  g.World().DestroyNow(g.Find(std::string(kMap)));
  EXPECT_TRUE(day->pixels.empty());
  EXPECT_FALSE(day->DecodedAhead());
}

TEST(Map, ShopAndCafeteriaPanelsListTodaysOffer) {
  MapGame g;
  g.Adventure().AddAreaVisitNum(Area::GeneralShop);
  g.Adventure().AddAreaVisitNum(Area::Cafeteria);
  g.Adventure().ResetNewAreaList();
  g.Open();
  ASSERT_FALSE(g.Adventure().SelectShopList().empty()) << "the shop has goods today";
  auto* go = g.Find(std::string(kMap) + "/MapDialog")->Get<UIMapPanel>();
  auto* shop = g.Find(std::string(kMap) + "/MapShopDialog")->Get<UIMapShopPanel>();
  auto* menu = g.Find(std::string(kMap) + "/MapDyningDialog")->Get<UIMapDyningPanel>();
  const std::string shopCancel =
      std::string(kMap) + "/MapShopDialog/panel/ButtonSet_0/DialogButton0_Cancel";
  g.Scroll()->SetLeft();
  g.Frames(2);
  g.Tap(g.Icon(Location::Shop______));
  // With something waiting there the shop asks as every place does; otherwise it lists its goods.
  if (UIMan::IsEvent(Location::Shop______)) {
    g.UntilPanelWaits(go);
    EXPECT_EQ(go->Location(), Location::Shop______);
    EXPECT_EQ(shop->CurrentState(), UIMapPanelBase::State::None_);
    g.Back();
    g.Seconds(0.3f);
    ASSERT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Adventure);
    shop->Open();
  }
  // Opened twice, it lists the goods once.
  for (int twice = 0; twice < 2; ++twice) {
    g.UntilPanelWaits(shop);
    EXPECT_EQ(shop->RowCount(), g.Adventure().SelectShopList().size());
    g.Tap(shopCancel);
    g.Seconds(0.3f);
    EXPECT_FALSE(g.Shown(std::string(kMap) + "/MapShopDialog/panel"));
    shop->Open();
  }
  g.Tap(shopCancel);
  g.Seconds(0.3f);

  menu->Open();
  g.UntilPanelWaits(menu);
  const auto& dishes = g.Adventure().SelectCafeList().Data();
  ASSERT_FALSE(dishes.empty());
  ASSERT_EQ(menu->RowCount(), dishes.size());
  Node* list = g.Find(std::string(kMap) + "/MapDyningDialog/panel/List/ListPanel");
  size_t row = 0;
  for (size_t i = 0; i < list->ChildCount(); ++i) {
    Node* n = list->Child(i);
    if (!n->ActiveSelf()) continue;
    const std::string text = n->Get<Text>()->GetText();
    EXPECT_EQ(text.find("<color=red>") != std::string::npos, dishes[row].second == 0) << text;
    ++row;
  }
  g.Tap(std::string(kMap) + "/MapDyningDialog/panel/ButtonSet_0/DialogButton0_OK");
  EXPECT_EQ(UIMan::LastLocation(), Location::Cafeteria_);
  EXPECT_EQ(g.Adventure().LoadAdvEventArea(), Area::Cafeteria);
}

TEST(Map, CapeHidesWithoutAnEventAndNewPlacesShowUnderTheMask) {
  MapGame g;
  g.Adventure().AddAreaVisitNum(Area::WindCape);
  g.Adventure().ResetNewAreaList();
  g.Adventure().AddAreaVisitNum(Area::Beach);
  g.Open();
  // A new place waits for its opening; this one never gets there, the icons are judged directly.
  UIMapContent* content = g.Map()->Content();
  content->CheckNoticeAndExist();
  g.Frames(1);
  EXPECT_FALSE(g.Shown(g.Icon(Location::WindCape__))) << "no event at the cape";
  EXPECT_FALSE(g.Shown(g.Icon(Location::Beach_____))) << "new, not opened yet";
  content->AllIconMask();
  g.Frames(1);
  EXPECT_TRUE(g.Shown(g.Icon(Location::Beach_____))) << "the mask shows known places";
  EXPECT_FALSE(g.Shown(g.Icon(Location::Library___))) << "locked stays hidden";
}

// The cape opens like any place, but with nothing to do there its pin must not stay behind
// tappable once the openings are over.
TEST(Map, CapeOpenedWithoutAnEventHidesAfterItsOpening) {
  MapGame g;
  g.Adventure().AddAreaVisitNum(Area::WindCape);
  ASSERT_EQ(g.Adventure().NewAreaList().size(), 1u);
  ASSERT_FALSE(UIMan::IsEvent(Location::WindCape__));
  g.Open();
  Node* dialog = &DialogSystem::GetLatestDialogController()->GetNode();
  g.Seconds(0.5f);
  g.Tap(
      AdventureGame::FindNamed(dialog, "DialogButton1_OK")->Get<UiRect>()->ScreenBounds().Center());
  g.Seconds(0.3f);
  EXPECT_TRUE(g.Shown(g.Icon(Location::WindCape__))) << "its opening plays";
  g.Seconds(2);
  ASSERT_EQ(g.Map()->CurrentState(), UIMapSystem::State::Adventure);
  EXPECT_FALSE(g.Shown(g.Icon(Location::WindCape__)));
}

// The map as the player sees it, at a small and a tall screen.
TEST(Map, Screens) {
  VIRIR_REQUIRE_GL();
  for (Vec2 screen : {Vec2{540, 960}, Vec2{1080, 2340}}) {
    const std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    MapGame g(screen, true);
    for (int a = 0; a < int(Area::Num); ++a) g.Adventure().AddAreaVisitNum(Area(a));
    g.Adventure().ResetNewAreaList();
    g.Open();
    g.Seconds(0.5f);
    g.Shot("center_" + size);
    g.Tap(std::string(kMap) + "/DirectionKey/ButtonL");
    g.Seconds(0.5f);
    g.Shot("left_" + size);
    g.Tap(std::string(kMap) + "/DirectionKey/ButtonR");
    g.Seconds(0.3f);
    g.Tap(std::string(kMap) + "/DirectionKey/ButtonR");
    g.Seconds(0.5f);
    g.Shot("right_" + size);
    g.Tap(std::string(kMap) + "/DirectionKey/ButtonL");
    g.Seconds(0.5f);
    g.Tap(g.Icon(Location::Park______));
    g.Seconds(1);
    g.Shot("panel_" + size);
    g.Back();
    g.Seconds(0.5f);
    g.Find(std::string(kMap) + "/MapDyningDialog")->Get<UIMapDyningPanel>()->Open();
    g.Seconds(1);
    g.Shot("menu_" + size);
    g.Back();
    g.Seconds(0.5f);
    g.Find(std::string(kMap) + "/MapShopDialog")->Get<UIMapShopPanel>()->Open();
    g.Seconds(1);
    g.Shot("shop_" + size);
  }
}

}  // namespace
}  // namespace virir::test
