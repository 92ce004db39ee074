// The back-log panel as the build cooks it, in the real game: opened on a long log it shows the
// newest lines, a finger scrolls it back, and it keeps taps from the screen behind. With
// VIRIR_SHOTS set to a folder, it also draws itself there with the real renderer.

#include "cooked_game.h"
#include "core/node_component.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "flow/pause_manager.h"
#include "offscreen_gl.h"
#include "ui/back_log_manager.h"
#include "ui/corner_button.h"
#include "ui/ui_button.h"
#include "ui/ui_root_canvas_initializer.h"

#include <cstdlib>

namespace virir::test {
namespace {

struct Line {
  const char* name;
  const char* raw;
  const char* text;
};

// A morning at the window.
constexpr Line kLines[] = {
    {"none", "none", "清晨的港口，漁船一艘一艘靠岸。"},
    {"林醫師", "林醫師", "體溫三十六度四，血壓正常。"},
    {"林醫師", "林醫師", "今天可以面會三十分鐘。"},
    {"祖杜迪", "<zududi>", "你來了。"},
    {"晴", "<PL_N>", "早安。土送到了嗎？"},
    {"祖杜迪", "<zududi>", "送到了。烤過的土，還是土。"},
    {"祖杜迪", "<zududi>", "……林醫師說的。"},
    {"晴", "<PL_N>", "那種子呢？"},
    {"祖杜迪", "<zududi>", "種下去了。三顆。"},
    {"祖杜迪", "<zududi>", "接下來就是等。植物最不怕的就是等。"},
    {"none", "none", "他把花盆轉了半圈，讓窗外的光照到另一邊。"},
    {"阿山", "阿山", "幫我跟他們說，海很歡迎他們回來。"},
    {"晴", "<PL_N>", "我會轉告的。"},
    {"祖杜迪", "<zududi>", "替我謝謝他。還有……"},
    {"祖杜迪", "<zududi>", "明天如果出太陽，幫我看看南灣的沙是什麼顏色。"},
};

struct PanelGame {
  std::unique_ptr<OffscreenGl> gl;
  std::unique_ptr<RenderDevice> device;
  std::unique_ptr<CookedGame> game;
  Node* canvas = nullptr;
  BackLogManager* log = nullptr;
  CornerButton* corner = nullptr;
  int clicks_behind = 0;

  explicit PanelGame(bool draw) {
    std::string error;
    if (draw) gl = OffscreenGl::Create(error);
    if (gl) device = GlDevice::Create().device;
    game = std::make_unique<CookedGame>(device.get());
    World& w = game->world();
    // The title clears the corner buttons' actions when it starts, so the panel is tried there.
    for (int frame = 0; frame < 900 && !w.FindPath("Title/Canvas"); ++frame) game->Frames(1);
    game->Frames(2);
    // A button on the screen behind, where the panel's middle lies.
    Node* behind = MakeCanvas(w, "Behind", 50);  // over the title
    Node* button = w.CreateNode("Button", behind);
    button->Add<UiRect>()->SetSizeDelta({600, 300});
    button->Add<UiImage>();
    button->Add<Button>()->on_click.Add([this] { ++clicks_behind; });

    // The back log and the corner buttons as the common UI makes them, once the content is
    // mounted, below its own node.
    game->Frames(2);
    canvas = w.FindPath("Common/CommonCanvas");
    log = BackLogManager::Ins();
    corner = CornerButton::Ins();
    game->Frames(1);
  }
  // Kept, since the game goes on from its boot scene to the title meanwhile.
  static Node* MakeCanvas(World& w, const char* name, int order) {
    Node* n = w.CreateNode(name);
    n->KeepAcrossLoads();
    n->Add<UiRect>();
    n->Add<Canvas>()->SetSortOrder(order);
    n->Add<ScaleToScreen>();
    n->Add<Raycaster>();
    return n;
  }
  Node* Below(std::string_view path) {
    return NodeComponent::GetDeepChildObject(&log->GetNode(), path);
  }
  ScrollView* Scroll() { return Below("TextArea")->Get<ScrollView>(); }
};

TEST(BackLogPanel, OpensOnTheNewestLinesScrollsBackByFingerAndKeepsTapsFromBehind) {
  PanelGame g(std::getenv("VIRIR_SHOTS") != nullptr);
  ASSERT_NE(g.log, nullptr);
  EXPECT_FALSE(g.Below("TextArea")->ActiveSelf());
  for (const Line& l : kLines) g.log->AddLog(l.name, l.text, l.raw, false);
  ASSERT_EQ(CornerButton::Ins(), g.corner);
  // As the screen that opens it sets them: Back closes it.
  g.corner->SetAction([&] { g.log->SetDisp(false, false); }, nullptr, nullptr, nullptr);
  g.game->Frames(3);
  g.corner->setButtonLock(CornerButton::ButtonType::Back, true);
  g.log->SetDisp(true, false);
  EXPECT_TRUE(g.corner->Button(CornerButton::ButtonType::Back)->IsInteractive())
      << "Back closes it";
  g.game->Frames(2);
  const Text* text = g.Below("TextArea/Lines/Text")->Get<Text>();
  EXPECT_NE(text->GetText().find("南灣的沙"), std::string::npos);
  const UiRect* area = g.Below("TextArea")->Get<UiRect>();
  ASSERT_GT(text->GetRect()->Size().y, area->Size().y) << "the log is longer than its window";
  EXPECT_NEAR(g.Scroll()->VerticalNormalizedPosition(), 0, 1e-3) << "opens at the newest line";
  // Scrolled back to its start, the first line keeps clear of the window's top edge.
  g.Scroll()->SetVerticalNormalizedPosition(1);
  g.game->Frames(1);
  EXPECT_LE(text->GetRect()->ScreenBounds().Max().y, area->ScreenBounds().Max().y - 24);
  g.Scroll()->SetVerticalNormalizedPosition(0);
  g.game->Frames(1);

  if (const char* dir = std::getenv("VIRIR_SHOTS")) {
    if (auto image = g.game->game().GetEngine().GetPresenter().Shot()) {
      std::string error;
      EXPECT_TRUE(WritePng(*image, std::string(dir) + "/back_log.png", &error)) << error;
    }
  }

  // A finger pulling the text down brings the earlier lines back, also while the game is paused
  // (the visit's pause menu opens the log); the canvas behind is paused with the game.
  PauseManager::Pause();
  ASSERT_TRUE(PauseManager::isPaused());
  const Vec2 middle = area->ScreenBounds().Center();
  g.game->Drag(middle + Vec2(0, 300), middle - Vec2(0, 300), 10);
  g.game->Frames(30);
  EXPECT_GT(g.Scroll()->VerticalNormalizedPosition(), 0.2f);
  PauseManager::Resume();
  // Over the screen behind, a tap is the panel's.
  g.game->Push(InputEvent::Kind::Down, middle);
  g.game->Push(InputEvent::Kind::Up, middle);
  EXPECT_EQ(g.clicks_behind, 0);

  const Vec2 back = g.corner->Button(CornerButton::ButtonType::Back)
                        ->GetNode()
                        .Get<UiRect>()
                        ->ScreenBounds()
                        .Center();
  g.game->Push(InputEvent::Kind::Down, back);
  g.game->Push(InputEvent::Kind::Up, back);
  g.game->Frames(1);
  EXPECT_FALSE(g.log->IsDisp());
  EXPECT_EQ(text->GetText(), "");
  g.game->Push(InputEvent::Kind::Down, middle);
  g.game->Push(InputEvent::Kind::Up, middle);
  EXPECT_EQ(g.clicks_behind, 1) << "hidden, it lets taps through";
  EXPECT_EQ(g.game->LoggedError(), "");
}

}  // namespace
}  // namespace virir::test
