// Every dialog layout drawn by the real renderer, with its own row's text and with long texts, at
// the design size and on a taller screen. The pictures go to shots/dialog/ in the build folder
// beside a contact sheet of them all; the test fails where a text does not fit its box.

#include "../engine/render/gl_test_context.h"
#include "dialog_fixture.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace virir::test {
namespace {

// One id for each layout. The test looks each one up in the cooked table and stops at an id that
// has no row.
const char* const kIds[] = {"dia_1900", "dia_0002", "dia_1300", "dia_0001", "dia_1000",
                            "dia_0000", "dia_8010", "dia_1302", "dia_1203", "dia_8009",
                            "dia_1002", "dia_1201", "dia_1301", "dia_8015", "dia_1500",
                            "dia_1102", "dia_1401", "dia_8003", "dia_8000"};

// As long as a title, a text and a label of these layouts should ever be.
constexpr const char* kLongTitle = "重要：明天會面的時間調整";
// Used in place of a row's own text, so it holds no argument placeholder.
constexpr const char* kLongText =
    "林醫師剛剛來電，明天早上的健康檢查會提早半小時開始。會面窗口改到九點半開放，"
    "請記得帶上他要的那本植物圖鑑。";
// A label beside another has half the row; a choice has the whole width.
constexpr const char* kLongLabel = "先去郵局看看";
// Given to the labels of layouts from Type40 upwards.
constexpr const char* kLongChoice = "先去郵局拿包裹，再繞到麵包店";

// Every text of the open window lies inside its box.
void ExpectTextsFit(const DialogController& d, const std::string& what) {
  std::vector<Text*> texts;
  d.GetNode().GetAllInChildren<Text>(texts);
  for (Text* t : texts) {
    // An empty text has nothing to fit.
    if (t->GetText().empty()) continue;
    const TextMetrics m = t->Metrics();
    const Vec2 box = t->GetRect()->Size();
    EXPECT_FALSE(m.overflows) << what << ": " << t->GetNode().Name() << " \"" << t->GetText()
                              << "\"";
    // Half a unit of slack: a text 40.4 high passes in a box of 40, one 40.6 high fails.
    EXPECT_LE(m.size.y, box.y + 0.5f) << what << ": " << t->GetNode().Name();
  }
}

// Every fourth pixel of each shot, in rows of `columns`.
Image ContactSheet(const std::vector<Image>& shots, int columns) {
  // The first shot sets the cell size for all, so the list must not be empty. A 1080 by 1920 shot
  // gives cells of 270 by 480.
  constexpr int kStep = 4;
  const int w = shots.front().width / kStep, h = shots.front().height / kStep, gap = 8;
  // Rounds up, so a partly filled last row still counts: 38 shots in 8 columns make (38 + 7) / 8 =
  // 5 rows.
  const int rows = int(shots.size() + size_t(columns) - 1) / columns;
  Image sheet;
  sheet.width = columns * (w + gap) + gap;
  sheet.height = rows * (h + gap) + gap;
  // One grey value fills all four channels, alpha included; it stays visible in the gaps and in
  // unused cells.
  sheet.rgba.assign(size_t(sheet.width) * size_t(sheet.height) * 4, 0xE8);
  for (size_t i = 0; i < shots.size(); ++i) {
    const Image& s = shots[i];
    // With 8 columns and cells of 270 by 480, shot 9 is in column 1 of row 1, at x = 8 + 278 = 286
    // and y = 8 + 488 = 496.
    const int ox = gap + int(i % size_t(columns)) * (w + gap);
    const int oy = gap + int(i / size_t(columns)) * (h + gap);
    // The second bound keeps the reads inside a shot smaller than the first; a larger one is
    // cropped to the cell.
    for (int y = 0; y < h && y * kStep < s.height; ++y)
      for (int x = 0; x < w && x * kStep < s.width; ++x)
        for (int c = 0; c < 4; ++c)
          sheet.rgba[(size_t(oy + y) * size_t(sheet.width) + size_t(ox + x)) * 4 + size_t(c)] =
              s.rgba[(size_t(y * kStep) * size_t(s.width) + size_t(x * kStep)) * 4 + size_t(c)];
  }
  return sheet;
}

// 19 ids, two text lengths and two heights make 76 pictures. A text that does not fit is only
// recorded, so its picture is still written for inspection.
TEST(DialogShots, EveryLayoutWithShortAndLongTextsOnBothScreens) {
  VIRIR_REQUIRE_GL();
  const std::filesystem::path dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "dialog";
  std::filesystem::create_directories(dir);
  std::vector<Image> sheet;
  for (int height : {1920, 2340}) {
    // A new game for each height, since the screen size is fixed when the platform is made.
    DialogGame g({1080, float(height)}, true);
    ASSERT_NE(DialogSystem::Ins(), nullptr);
    for (const char* id : kIds) {
      const auto& rows = DialogSystem::Ins()->ExcelDataList();
      auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.ID == id; });
      ASSERT_NE(row, rows.end()) << id;
      for (bool long_texts : {false, true}) {
        const std::string name =
            std::string(id) + (long_texts ? "_long" : "_short") + "_" + std::to_string(height);
        if (long_texts) {
          // A copy, so the table's row keeps its own texts.
          DialogMessageData custom = *row;
          custom.titleText = kLongTitle;
          custom.mainText = kLongText;
          // Relies on the numeric order of the layout types.
          const bool choices = int(row->useType) >= int(DialogType::Type40);
          // Only labels that the row uses are replaced; an empty one stands for a button that the
          // layout lacks.
          for (std::string* label : {&custom.buttonText1, &custom.buttonText2, &custom.buttonText3})
            if (!label->empty()) *label = choices ? kLongChoice : kLongLabel;
          DialogSystem::CreateCustomDialog(custom, {}, "T_Duda_happy", {});
        } else {
          DialogSystem::CreateDialog(
              id, {}, "T_Duda_happy",
              {"海風餅乾", "鎮上麵包店的招牌點心，他說吃起來像小時候的味道。", "3"});
        }
        DialogController* d = DialogSystem::GetLatestDialogController();
        ASSERT_NE(d, nullptr) << name;
        // The picture dialog shows its magnifier and the key mark in its short shot.
        if (!long_texts && d->currentType() == DialogType::Type01) {
          // Closed first, because a layout still on screen would be opened again as a copy instead
          // of reusing its window.
          d->Close();
          DialogSystem::CreateDialogLoupe({}, "T_Duda_happy",
                                          {"海風餅乾", "鎮上麵包店的招牌點心。"});
          d = DialogSystem::GetLatestDialogController();
          // Set after the dialog is created, since filling a window hides the key mark.
          d->SetKey(true);
        }
        // The gauge is shown only on request, so it is switched on before the frames that lead to
        // the shot.
        if (d->currentType() == DialogType::Type60) DialogSystem::OpenLoadingDialog(true);
        DialogSystem::SetProgress(0.6f);
        // Runs int(0.4 * 30) + 1 = 13 frames, enough for the opening animation to end before texts
        // are measured and the picture is taken.
        g.Seconds(0.4f);
        ExpectTextsFit(*d, name);
        const auto image = g.game->GetEngine().GetPresenter().Shot();
        ASSERT_TRUE(image.has_value());
        std::string error;
        EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
        // Only the design height goes on the sheet, whose cells all share one size.
        if (height == 1920) sheet.push_back(*image);
        if (d->currentType() == DialogType::Type60) DialogSystem::CloseLoadingDialog();
        // Closing the loading dialog has already closed a Type60 window, hence the check. The
        // window must be closed before the next pass, which fills the same layout again.
        if (d->isActive) d->Close();
        g.Frames(1);
      }
    }
  }
  std::string error;
  EXPECT_TRUE(WritePng(ContactSheet(sheet, 8), (dir / "contact_sheet.png").string(), &error))
      << error;
}

// The kit's pieces side by side on one screen, pressed and disabled looks included.
TEST(DialogShots, TheKitOnOneScreen) {
  VIRIR_REQUIRE_GL();
  const std::filesystem::path dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "dialog";
  std::filesystem::create_directories(dir);
  DialogGame g({1080, 1920}, true);
  Node* root = g.World().FindPath("Common/CommonCanvas/RootPanel");
  ASSERT_NE(root, nullptr);
  Assets& assets = g.game->GetEngine().GetAssets();
  // Hangs a kit template from the top centre of the root panel, so a negative y moves it down.
  // Without a size the template keeps its own.
  auto place = [&](const char* path, Vec2 at, std::optional<Vec2> size = {}) -> Node* {
    auto t = assets.Load<Template>(std::string("Prefabs/UI/Kit/") + path);
    EXPECT_NE(t, nullptr) << path;
    if (!t) return nullptr;
    Node* n = Instantiate(*t, root);
    UiRect* r = n->Get<UiRect>();
    r->SetAnchors({0.5f, 1}, {0.5f, 1});
    r->SetAnchoredPosition(at);
    if (size) r->SetSizeDelta(*size);
    return n;
  };
  Node* panel = place("Panel", {0, -620}, Vec2{1064, 1160});
  (void)panel;
  place("Label", {0, -130})->Get<Text>()->SetText("<b>介面元件</b>");
  place("Button_Primary", {-230, -260});
  Node* secondary = place("Button_Secondary", {230, -260});
  secondary->Find("Text")->Get<Text>()->SetText("取消");
  Node* disabled = place("Button_Primary", {-230, -430});
  disabled->Find("Text")->Get<Text>()->SetText("還不能按");
  disabled->Get<Button>()->SetInteractable(false);
  Node* pressed = place("Button_Secondary", {230, -430});
  // Only the label is set here; the pressed look comes from the finger held on it below.
  pressed->Find("Text")->Get<Text>()->SetText("按下中");
  place("Toggle", {-330, -590});
  place("Toggle", {-130, -590})->Get<Toggle>()->SetIsOn(false);
  place("Slider", {250, -590}, Vec2{460, 110});
  Node* icon_button = place("Button_Icon", {-330, -760});
  auto badge = assets.Load<Template>("Prefabs/UI/Kit/Badge");
  // Hung under the button, not the root, so it is placed relative to the button.
  Instantiate(*badge, icon_button);
  place("Button_Close", {-170, -760});
  int x = -10;
  for (const char* icon : {"T_UIIcon_message", "T_UIIcon_map", "T_UIIcon_gift", "T_UIIcon_star"}) {
    Node* n = place("Icon", {float(x), -760});
    n->Get<UiImage>()->SetSprite(ResourceManager::GetSprite(icon));
    // The icons stand at x = -10, 100, 210 and 320.
    x += 110;
  }
  Node* list = place("ScrollView", {0, -1000}, Vec2{900, 320});
  for (const char* line : {"第一天：在窗前第一次見面。", "第二天：他問起外面的天氣。",
                           "第三天：種子還沒有發芽。", "第四天：港口的漁船回來了。"}) {
    Node* label =
        Instantiate(*assets.Load<Template>("Prefabs/UI/Kit/Label"), list->Find("Viewport/Content"));
    label->Get<Text>()->SetText(line);
    label->Get<Text>()->SetAlignment(Alignment::Left);
  }
  Node* window = place("TextWindow", {0, 0});
  // Anchored to both bottom corners instead, so the window follows the screen's width; its y of 60
  // then counts up from the bottom edge.
  window->Get<UiRect>()->SetAnchors({0, 0}, {1, 0});
  window->Get<UiRect>()->SetAnchoredPosition({0, 60});
  window->Find("Name/Text")->Get<Text>()->SetText("林醫師");
  window->Find("Body")->Get<Text>()->SetText(
      "他們在軌道上待了四百天。接下來的六週，<color=#F6C35B>聯絡員</color>就是你了。");
  // Lets the layout settle, as the touch point is taken from the button's screen rectangle.
  g.Frames(3);
  // The finger stays down until the shot is taken; lifting it earlier would lose the pressed look.
  g.Down(pressed->Get<UiRect>()->ScreenBounds().Center());
  g.Frames(4);
  const auto image = g.game->GetEngine().GetPresenter().Shot();
  ASSERT_TRUE(image.has_value());
  std::string error;
  EXPECT_TRUE(WritePng(*image, (dir / "kit.png").string(), &error)) << error;
  g.Up(pressed->Get<UiRect>()->ScreenBounds().Center());
}

}  // namespace
}  // namespace virir::test
