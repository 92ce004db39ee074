#include "app/key_panel_view.h"

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_rect.h"
#include "platform/platform.h"
#include "platform/scripted_log.h"
#include "platform/scripted_runner.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

// The real game on the scripted platform, headless, and a finger to tap it with.
class ShowcaseGame {
 public:
  ShowcaseGame() {
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    options.first_scene = "Showcase";
    platform_->InstallContent(VIRIR_COOKED_DATA "/virir-content.zip");
    game_ = std::make_unique<Game>(*platform_, nullptr, options);
    std::string error;
    booted_ = game_->Boot(error);
    EXPECT_TRUE(booted_) << error;
    Frames(1);
  }

  World& world() { return game_->GetEngine().GetWorld(); }
  Node* Find(std::string_view path) { return world().FindPath(path); }
  void Frames(int n) { platform_->scripted_runner->RunFrames(*game_, uint64_t(n)); }
  std::string LoggedError() const { return platform_->scripted_log->FirstError().value_or(""); }

  /// Down in one frame and up in the next, at the middle of the node's rectangle.
  void Tap(std::string_view path) {
    Node* node = Find(path);
    ASSERT_NE(node, nullptr) << path;
    const Vec2 at = node->Get<UiRect>()->ScreenBounds().Center();
    for (InputEvent::Kind kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
      InputEvent e;
      e.kind = kind;
      e.position = at;
      platform_->scripted_runner->Push(e);
      Frames(1);
    }
  }

  std::string FieldText() {
    Node* field = Find("Canvas/Name");
    return field ? field->Get<TextField>()->GetText() : "<no field>";
  }

 private:
  TempDir dir_;
  std::unique_ptr<ScriptedPlatform> platform_ = MakeScriptedPlatform(dir_.path());
  std::unique_ptr<Game> game_;
  bool booted_ = false;
};

TEST(KeyPanelView, ComesWithTheKeyboardCoversTheSceneAndOutlivesIt) {
  ShowcaseGame g;
  auto* panel = g.world().FindFirst<KeyPanelView>();
  ASSERT_NE(panel, nullptr);
  Node* sheet = g.Find("KeyPanel/Sheet");
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(sheet->ActiveSelf()) << "no keys before a field asks for them";

  g.Tap("Canvas/Name");
  EXPECT_GT(panel->Shown(), 0);
  EXPECT_LT(panel->Shown(), 1) << "it slides in";
  // A key still on its way up would be pressed at one place and released at another.
  Node* chen = g.Find("KeyPanel/Sheet/Row1/陳");
  auto hit = [&] {
    Node* n = EventSystem::HitTest(g.world(), chen->Get<UiRect>()->ScreenBounds().Center());
    return n && n->IsChildOf(chen);
  };
  EXPECT_FALSE(hit()) << "pressable while it moves";
  g.Frames(6);
  EXPECT_TRUE(hit());
  EXPECT_EQ(panel->Shown(), 1);
  g.Tap("KeyPanel/Sheet/Row1/陳");
  g.Tap("KeyPanel/Sheet/Row3/星");
  EXPECT_EQ(g.FieldText(), "陳星");

  // The greeting button lies under the keys: a tap there is a key's, and the scene never hears it.
  const std::string status = g.Find("Canvas/Status")->Get<Text>()->GetText();
  g.Tap("Canvas/Greet");
  EXPECT_EQ(g.Find("Canvas/Status")->Get<Text>()->GetText(), status);
  EXPECT_EQ(g.FieldText().size(), std::string("陳星Ｐ").size()) << g.FieldText();

  // A new scene takes the field away with its keyboard; the panel stays, and goes down.
  ASSERT_TRUE(g.world().Scenes().Load("Showcase"));
  g.Frames(7);
  EXPECT_EQ(g.world().FindFirst<KeyPanelView>(), panel);
  EXPECT_FALSE(g.world().GetInput().Keyboard().visible);
  EXPECT_FALSE(sheet->ActiveSelf());

  g.Tap("Canvas/Name");
  g.Frames(7);
  g.Tap("KeyPanel/Sheet/Row2/安");
  g.Tap("KeyPanel/Sheet/Row6/完成");
  EXPECT_EQ(g.FieldText(), "安");
  EXPECT_FALSE(g.world().GetInput().Keyboard().visible);
  g.Frames(7);
  EXPECT_FALSE(sheet->ActiveSelf());
  EXPECT_EQ(g.LoggedError(), "");
}

}  // namespace
}  // namespace virir
