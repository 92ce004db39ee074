#pragma once
// The real game on the cooked content, opened on the Adventure screen the way the story opens
// it: the event to play is set on the story engine, and the scene manager changes to the screen.
// Test scripts are written to a folder of their own, mounted above the cooked content. The hands
// press where a player's would: taps at a node's centre, the back key, the keyboard.

#include "adventure/adv_event_controller.h"
#include "adventure/adventure_system.h"
#include "adventure/ui_adventure_text_area.h"
#include "app/game.h"
#include "engine/input/input.h"
#include "engine/render/gl_device.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "flow/fade_manager.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "platform/platform.h"
#include "platform/scripted_keyboard.h"
#include "platform/scripted_log.h"
#include "platform/scripted_runner.h"
#include "platform/temp_dir.h"
#include "progress/scenario_man.h"
#include "script_writer.h"
#include "ui/ui_man.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace virir::test {

class AdventureGame {
 public:
  explicit AdventureGame(Vec2 screen = {1080, 1920}, bool gl = false) {
    platform_ = MakeScriptedPlatform(home_.path(), screen);
    if (gl) {
      GlDevice::Created created = GlDevice::Create();
      EXPECT_NE(created.device, nullptr) << created.error;
      device_ = std::move(created.device);
    }
    Game::Options options;
    options.data_dir = VIRIR_COOKED_DATA;
    options.first_scene = "Showcase";
    game_ = std::make_unique<Game>(*platform_, device_.get(), options);
    std::string error;
    EXPECT_TRUE(game_->Boot(error)) << error;
    game_->GetEngine().GetAssets().MountFolder(scripts_.path());
    // A screen's controller brings the common object and the managers that live on it.
    World().CreateNode("Screen")->Add<SceneController>();
    for (int i = 0; i < 300 && !(ScenarioMan::Ins() && UIMan::Ins()); ++i) Frames(1);
  }
  ~AdventureGame() {
    game_.reset();
    device_.reset();
  }

  virir::World& World() { return game_->GetEngine().GetWorld(); }
  Game& GetGame() { return *game_; }
  void Frames(int n) { platform_->scripted_runner->RunFrames(*game_, uint64_t(n)); }
  void Seconds(float s) { Frames(int(s * 30) + 1); }
  ScriptedKeyboard& Keyboard() { return *platform_->scripted_keyboard; }
  ScriptedPlatform& Platform() { return *platform_; }

  /// A script file below the test's own folder, read before the cooked one of that name.
  void Script(const std::string& file, const std::vector<std::string>& lines) {
    WriteScript(scripts_.path(), file, lines);
  }

  /// Plays `eventID` as the story's scenario event: the scene changes to the Adventure screen.
  void OpenScenarioEvent(const std::string& eventID) {
    ScenarioMan::Ins()->SetLoadScenarioEventID(eventID);
    SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
    for (int i = 0; i < 600 && !Player(); ++i) Frames(1);
    ASSERT_NE(Player(), nullptr) << "the event player runs";
  }

  AdvEventController* Player() {
    Node* n = World().FindPath("Adventure/Controller");
    return n ? n->Get<AdvEventController>() : nullptr;
  }
  UIAdventureTextArea* TextArea() {
    AdventureSystem* s = AdventureSystem::Ins();
    return s ? s->TextArea() : nullptr;
  }
  /// The line as drawn now: the part of the text that is shown.
  std::string Line() {
    Node* n = World().FindPath("Adventure/UI/RootPanel/TextAreaPanel/Text");
    return n ? n->Get<Text>()->GetText() : "";
  }
  int Shown() {
    Node* n = World().FindPath("Adventure/UI/RootPanel/TextAreaPanel/Text");
    return n ? n->Get<Text>()->VisibleLength() : -2;
  }
  Node* Find(std::string_view path) { return World().FindPath(path); }

  // --- the player's hands ---------------------------------------------------------------------
  void Send(InputEvent::Kind kind, Vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    game_->Deliver(e);
    Frames(1);
  }
  void Tap(Vec2 at) {
    Send(InputEvent::Kind::Down, at);
    Send(InputEvent::Kind::Up, at);
  }
  void Tap(std::string_view path) {
    Node* node = Find(path);
    ASSERT_NE(node, nullptr) << path;
    Tap(node->Get<UiRect>()->ScreenBounds().Center());
  }
  /// A tap on the text window, away from its name tag and next mark.
  void TapWindow() { Tap("Adventure/UI/RootPanel/TextAreaPanel/BG"); }
  void Back() { Send(InputEvent::Kind::Back, {0, 0}); }
  /// Types into the open keyboard and delivers the events it made.
  void Type(std::string_view text) {
    ASSERT_TRUE(Keyboard().Type(text));
    Deliver();
  }
  void Finish() {
    ASSERT_TRUE(Keyboard().Finish());
    Deliver();
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& l : platform_->scripted_log->Lines())
      if (l.level == PlatformLog::Level::Error) out.push_back(l.text);
    return out;
  }

 private:
  void Deliver() {
    std::vector<InputEvent> events;
    Keyboard().TakeEvents(events);
    for (const InputEvent& e : events) game_->Deliver(e);
    Frames(1);
  }

  TempDir home_;
  TempDir scripts_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<Game> game_;
};

}  // namespace virir::test
