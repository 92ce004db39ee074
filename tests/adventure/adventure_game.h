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
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "flow/fade_manager.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "phone/virir_os.h"
#include "platform/platform.h"
#include "platform/scripted_keyboard.h"
#include "platform/scripted_log.h"
#include "platform/scripted_runner.h"
#include "platform/temp_dir.h"
#include "progress/adventure_man.h"
#include "progress/scenario_man.h"
#include "script_writer.h"
#include "ui/i_obb_loader.h"
#include "ui/ui_man.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace virir::test {

/// Stands in for the boot scene's expansion file, which the common UI (dialogs, corner buttons,
/// the back log) waits for.
class ExpansionReady : public Component, public IObbLoader {
 public:
  bool IsDone() override { return true; }
};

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
    if (Node* common = World().FindPath("Common"))
      World().CreateNode("Expansion", common)->Add<ExpansionReady>();
    Frames(3);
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

  /// The test's own folder, mounted above the cooked content.
  std::filesystem::path Folder() const { return scripts_.path(); }
  /// Any file below the test's own folder, at its runtime path with extension, read before the
  /// cooked one.
  void File(const std::string& path, const std::vector<std::string>& lines) {
    const auto file = std::filesystem::path(scripts_.path()) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const std::string& l : lines) out << l << "\n";
  }

  /// A small plain picture at `path` (without extension) below the test's folder, for scripts that
  /// name pictures the cooked content does not have.
  void Picture(const std::string& path) {
    Image image;
    image.width = image.height = 4;
    image.rgba.assign(4 * 4 * 4, 0xC0);
    const auto file = std::filesystem::path(scripts_.path()) / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    EXPECT_TRUE(WritePng(image, file.string(), &error)) << error;
  }

  /// The same, only where the cooked content has no such picture: the real one is drawn when the
  /// content has it.
  void PictureIfMissing(const std::string& path) {
    if (!game_->GetEngine().GetAssets().Exists(path + ".png")) Picture(path);
  }

  /// Plays `eventID` as the story's scenario event: the scene changes to the Adventure screen.
  void OpenScenarioEvent(const std::string& eventID) {
    setup_lines_ = platform_->scripted_log->Lines().size();
    // As the story engine does: the adventure manager names the event too.
    ScenarioMan::Ins()->SetLoadScenarioEventID(eventID);
    AdventureMan::Ins()->SetLoadEventID(eventID);
    SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
    for (int i = 0; i < 600 && !Player(); ++i) Frames(1);
    ASSERT_NE(Player(), nullptr) << "the event player runs";
  }

  /// Plays `eventID` as the map's choice, a walk event.
  void OpenWalkEvent(const std::string& eventID) {
    setup_lines_ = platform_->scripted_log->Lines().size();
    AdventureMan::Ins()->SetLoadEventID(eventID);
    SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
    for (int i = 0; i < 600 && !Player(); ++i) Frames(1);
    ASSERT_NE(Player(), nullptr) << "the event player runs";
  }

  /// The app that the phone opens on once the scene has gone back to it and its shell has taken
  /// the focus; Init when the phone never came.
  VIRIR_OS::State PhoneOpensOn() {
    for (int i = 0; i < 600 && !(VIRIR_OS::Ins() && !VIRIR_OS::IsNeedStateChange()); ++i) Frames(1);
    Frames(2);
    return VIRIR_OS::Ins() ? VIRIR_OS::Ins()->CurrentState() : VIRIR_OS::State::Init;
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
  /// The first node named `name` below `root`, inactive ones included.
  static Node* FindNamed(Node* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (size_t i = 0; i < root->ChildCount(); ++i)
      if (Node* n = FindNamed(root->Child(i), name)) return n;
    return nullptr;
  }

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
  /// The keyboard's done key; the keyboard is gone a frame later.
  void Finish() {
    ASSERT_TRUE(Keyboard().Finish());
    Deliver();
    Frames(1);
  }

  /// From now on Errors() counts anew: what an earlier screen logged is not the next one's concern.
  void ForgetErrors() { setup_lines_ = platform_->scripted_log->Lines().size(); }

  /// The errors logged since the event was opened (what the common set-up of this fixture logs
  /// is not the screen's concern).
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    const auto& lines = platform_->scripted_log->Lines();
    for (size_t i = setup_lines_; i < lines.size(); ++i)
      if (lines[i].level == PlatformLog::Level::Error) out.push_back(lines[i].text);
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
  size_t setup_lines_ = 0;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<Game> game_;
};

}  // namespace virir::test
