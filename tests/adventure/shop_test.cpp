// The visits to the general shop and the cafeteria in the real game, on the cooked content: from
// the map's panel into the Adventure screen, then the keeper's lines, the list, the confirmation
// and the way back to the phone, all through taps and the back key.

#include "../engine/render/gl_test_context.h"
#include "adventure/adv_shop_controller.h"
#include "adventure/ui_adventure_shop_dialog.h"
#include "adventure/ui_map_dyning_panel.h"
#include "adventure/ui_map_panel.h"
#include "adventure/ui_map_shop_panel.h"
#include "engine/ui/button.h"
#include "flow/main_system.h"
#include "map_game.h"
#include "ui/corner_button.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"

#include <filesystem>

namespace virir::test {
namespace {

using Area = AdventureMan::Area;
using State = AdvShopController::State;
using Location = UIDef::Location;

constexpr std::string_view kShopDialog = "Adventure/UI/RootPanel/Dialog_Shop0";
constexpr std::string_view kClose = "Adventure/UI/RootPanel/Dialog_Shop0/Window/CloseBtn";
const std::string kRows = std::string(kShopDialog) + "/Window/ItemListPanel/List/Node_";

/// The map with the shop and the cafeteria open and their first-visit greetings played, on a
/// morning.
class ShopGame : public MapGame {
 public:
  explicit ShopGame(bool gl = false) : MapGame({1080, 1920}, gl) {
    for (Area area : {Area::GeneralShop, Area::Cafeteria}) {
      Adventure().AddAreaVisitNum(area);
      Adventure().CheckSubEvent();
      Adventure().SelectEvent(area);
      EXPECT_EQ(Adventure().RoadAdvTableID().rfind("sub", 0), 0u) << "the first visit's greeting";
      Adventure().CheckNormalEndProc();
    }
    Adventure().ResetNewAreaList();
    MainSystem::Ins()->ProgressTimeZoneToMorning();
    // The fifth group is the tomato dish or the taro soup; these visits want the tomato dish.
    for (int day = 0; day < 20 && !Adventure().SelectCafeList().ContainsKey("f_tomato_egg"); ++day)
      Adventure().SelectCafeItem();
    PictureIfMissing("Textures/Images/BG/bg_01");
    PictureIfMissing("Textures/Images/BG/bg_02");
  }

  /// Walks in as the map's panel sends the player: what the manager chose, then the scene.
  void Enter(Area area) {
    Adventure().SelectEvent(area);
    Adventure().AddAreaVisitNum(area);
    SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
    WaitUntil([&] { return Shop() && Shop()->CurrentState() != State::Init; }, 300);
  }
  AdvShopController* Shop() {
    Node* n = Find("Adventure/Controller");
    return n ? n->Get<AdvShopController>() : nullptr;
  }
  State Now() { return Shop() ? Shop()->CurrentState() : State::None; }
  UIAdventureShopDialog* List() {
    Node* n = Find(kShopDialog);
    return n ? n->Get<UIAdventureShopDialog>() : nullptr;
  }
  bool ListShown() {
    Node* n = Find(kShopDialog);
    return n && n->ActiveInTree();
  }
  template <class F>
  bool WaitUntil(F done, int frames = 200) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  /// The line in the text window once it is wholly shown.
  std::string ShownLine() {
    WaitUntil([&] { return TextArea() && TextArea()->IsTextEnd() && !Line().empty(); });
    return Line();
  }
  std::string ShopText(const std::string& key) {
    return AdventureEventMan::Ins()->ShopTexts().at(key);
  }
  /// A button of the dialog on top.
  void TapDialog(std::string_view button) {
    ASSERT_TRUE(WaitUntil([] { return DialogSystem::GetLatestDialogController() != nullptr; }));
    Frames(10);  // the window takes a push once it has eased in
    Node* n = FindNamed(&DialogSystem::GetLatestDialogController()->GetNode(), button);
    ASSERT_NE(n, nullptr) << button;
    Tap(n->Get<UiRect>()->ScreenBounds().Center());
  }
  /// Waits for the scene to leave for the phone; whether it did.
  bool BackOnThePhone() {
    return WaitUntil([] { return SceneMan::Ins()->CurrentScene() == SceneMan::Scene::MainMenu; },
                     300);
  }
  int Have(const std::string& id) { return ItemMan::Ins()->GetHaveCount(id); }
};

void Shot(AdventureGame& g, const std::string& name) {
  const auto image = g.GetGame().GetEngine().GetPresenter().Shot();
  ASSERT_TRUE(image);
  const auto dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "shop";
  std::filesystem::create_directories(dir);
  std::string error;
  EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
}

// The whole road: the map's menu panel, the greeting, the list with the dish that needs the
// player's tomato, the confirmation, the farewell, and the phone back on its map for the
// afternoon's walk.
TEST(AdventureShop, CafeteriaFromTheMapServesADishAndUsesItsIngredient) {
  VIRIR_REQUIRE_GL();
  ShopGame g(true);
  ItemMan::Ins()->GetItem("g_tomato", 1);
  g.Adventure().CheckCafeSoldOut();
  const auto dishes = g.Adventure().SelectCafeList().Data();
  ASSERT_EQ(dishes.back().first, "f_tomato_egg") << "the fifth group's dish today";
  ASSERT_EQ(dishes.back().second, 1) << "the tomato is at hand";

  g.Open();
  auto* menu = g.Find(std::string(kMap) + "/MapDyningDialog")->Get<UIMapDyningPanel>();
  switch (UIDef::ToPos(Location::Cafeteria_)) {
    case UIDef::LocationPos::Left:
      g.Scroll()->SetLeft();
      break;
    case UIDef::LocationPos::Right:
      g.Scroll()->SetRight();
      break;
    default:
      g.Scroll()->SetCenter();
  }
  g.Frames(2);
  g.Tap(g.Icon(Location::Cafeteria_));
  if (UIMan::IsEvent(Location::Cafeteria_)) GTEST_SKIP() << "a story event waits there";
  g.UntilPanelWaits(menu);
  g.Tap(std::string(kMap) + "/MapDyningDialog/panel/ButtonSet_0/DialogButton0_OK");
  ASSERT_TRUE(g.WaitUntil([&] { return g.Shop() != nullptr; }, 300));
  EXPECT_TRUE(g.Adventure().LoadAdvEventID().empty());
  for (auto b : {CornerButton::ButtonType::Back, CornerButton::ButtonType::Log,
                 CornerButton::ButtonType::Msg, CornerButton::ButtonType::Home})
    EXPECT_FALSE(CornerButton::Ins()->HasAction(b));

  EXPECT_EQ(g.ShownLine(), g.ShopText("10000"));
  EXPECT_EQ(AdventureSystem::Ins()->BgId(), "bg_02");
  EXPECT_NE(g.TextArea()->TalkerText().find("玲姐"), std::string::npos);
  EXPECT_EQ(g.TextArea()->NpcId(), "ID_npc0_0100");
  EXPECT_FALSE(g.ListShown());
  ASSERT_TRUE(g.WaitUntil([&] { return g.Now() == State::Func10001; }));
  ASSERT_TRUE(g.ListShown());
  EXPECT_EQ(g.Line(), "");
  EXPECT_EQ(g.Find(std::string(kShopDialog) + "/Window/Title/Text00")->Get<Text>()->GetText(),
            "本日の商品");
  ASSERT_EQ(g.List()->ItemList().size(), dishes.size());
  for (const auto& [dish, open] : dishes)
    EXPECT_TRUE(g.Find(kRows + dish)->Get<Button>()->Interactable()) << dish;
  Node* egg = g.Find(kRows + "f_tomato_egg");
  EXPECT_EQ(g.FindNamed(egg, "Text01")->Get<Text>()->GetText(), "後山番茄");
  EXPECT_NE(g.FindNamed(egg, "Text02")->Get<Text>()->GetText(), "");
  g.Seconds(0.4f);
  Shot(g, "cafeteria_list");

  g.Tap(kRows + "f_tomato_egg");
  ASSERT_TRUE(g.WaitUntil([&] { return g.Now() == State::CWait; }));
  EXPECT_TRUE(g.ListShown()) << "the list stays behind the question";
  g.Seconds(0.4f);
  Shot(g, "cafeteria_confirm");
  g.TapDialog("DialogButton2_T0");
  EXPECT_EQ(g.Have("g_tomato"), 0);
  EXPECT_EQ(g.Have("f_tomato_egg"), 1);
  EXPECT_FALSE(g.ListShown());
  EXPECT_EQ(g.ShownLine(), g.ShopText("10007"));

  ASSERT_TRUE(g.BackOnThePhone());
  EXPECT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Afternoon);
  EXPECT_EQ(g.PhoneOpensOn(), VIRIR_OS::State::AdvMap);
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

// Each way of not taking a dish: no, the close mark of the question, a sold-out dish, and at last
// the back key on the list. Nothing is given, and in the afternoon the phone opens at home.
TEST(AdventureShop, CafeteriaRefusalsGiveNothingAndTheAfternoonEndsAtHome) {
  ShopGame g;
  MainSystem::Ins()->ProgressTimeZone(true);  // afternoon
  g.Adventure().CheckCafeSoldOut();           // no tomato: its dish is sold out
  const auto dishes = g.Adventure().SelectCafeList().Data();
  ASSERT_EQ(dishes.back().second, 0);
  const std::string first = dishes.front().first;
  g.Enter(Area::Cafeteria);
  ASSERT_TRUE(g.WaitUntil([&] { return g.Now() == State::Func10001; }));
  Node* egg = g.Find(kRows + "f_tomato_egg");
  EXPECT_NE(g.FindNamed(egg, "Text00")->Get<Text>()->GetText().find("<color=red>"),
            std::string::npos);

  for (std::string_view answer : {"DialogButton2_T1", "CloseBtn"}) {
    g.Tap(kRows + first);
    ASSERT_TRUE(g.WaitUntil([&] { return g.Now() == State::CWait; }));
    g.TapDialog(answer);
    ASSERT_TRUE(g.WaitUntil([&] { return g.Now() == State::Func10001; })) << answer;
    EXPECT_FALSE(g.List()->SelectItem().has_value());
    EXPECT_EQ(g.Line(), "");
  }
  g.Tap(kRows + "f_tomato_egg");
  EXPECT_EQ(g.Now(), State::Func10001);
  EXPECT_FALSE(g.List()->SelectItem().has_value());
  EXPECT_EQ(DialogSystem::GetLatestDialogController(), nullptr);

  g.Back();
  EXPECT_FALSE(g.ListShown());
  EXPECT_EQ(g.ShownLine(), g.ShopText("10007"));
  ASSERT_TRUE(g.BackOnThePhone());
  for (const auto& [dish, open] : dishes) EXPECT_EQ(g.Have(dish), 0) << dish;
  EXPECT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Night);
  EXPECT_EQ(g.PhoneOpensOn(), VIRIR_OS::State::MainMenu);
  for (const auto& e : g.Errors()) ADD_FAILURE() << e;
}

// The shop: no in the question returns to the list, yes hands the item over; a shop left at once
// gives nothing.
TEST(AdventureShop, GeneralShopGivesTheChosenItemOrNothing) {
  VIRIR_REQUIRE_GL();
  for (bool take : {true, false}) {
    ShopGame g(/*gl=*/take);
    const std::vector<std::string> goods = g.Adventure().SelectShopList();
    ASSERT_FALSE(goods.empty());
    g.Enter(Area::GeneralShop);
    EXPECT_EQ(g.ShownLine(), g.ShopText("20000"));
    EXPECT_EQ(AdventureSystem::Ins()->BgId(), "bg_01");
    EXPECT_NE(g.TextArea()->TalkerText().find("大順"), std::string::npos);
    ASSERT_TRUE(g.WaitUntil([&] { return g.Now() == State::Func20001; }));
    ASSERT_EQ(g.List()->ItemList().size(), goods.size());
    if (take) {
      g.Seconds(0.4f);
      Shot(g, "shop_list");
      const std::string item = goods.front();
      g.Tap(kRows + item);
      ASSERT_TRUE(g.WaitUntil([&] { return g.Now() == State::GWait; }));
      g.Frames(10);  // the question takes keys once it has eased in
      g.Back();      // the back key answers no
      ASSERT_TRUE(g.WaitUntil([&] { return g.Now() == State::Func20001; }));
      EXPECT_TRUE(g.ListShown());
      g.Tap(kRows + item);
      g.Seconds(0.4f);
      Shot(g, "shop_confirm");
      g.TapDialog("DialogButton0_OK");
      EXPECT_EQ(g.Have(item), 1);
    } else {
      g.Tap(kClose);
    }
    EXPECT_FALSE(g.ListShown());
    EXPECT_EQ(g.ShownLine(), g.ShopText("20005"));
    ASSERT_TRUE(g.BackOnThePhone());
    if (!take) {
      for (const std::string& item : goods) EXPECT_EQ(g.Have(item), 0) << item;
    }
    EXPECT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Afternoon);
    for (const auto& e : g.Errors()) ADD_FAILURE() << e;
  }
}

// Without the keeper's lines the visit cannot run: the error names the texts, no time passes, and
// the scene goes back to the phone instead of waiting for ever.
TEST(AdventureShop, MissingTextsLeaveWithoutAVisit) {
  ShopGame g;
  g.Script("AdventureShopText_shop_tx", {"10000,來啦！,入店時"});
  g.Enter(Area::GeneralShop);
  ASSERT_TRUE(g.BackOnThePhone());
  EXPECT_EQ(MainSystem::Ins()->TimeZoneNow(), TimeZone::Morning);
  const auto errors = g.Errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("20000"), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace virir::test
