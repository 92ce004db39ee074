#pragma once
// The common screen as the game stands it up, on the cooked content: the common canvas with its
// root panel fitted to the screen, the corner buttons made from their template, the fade over
// them, the pause and the sound manager, over a background of the coast at dusk. A finger and the
// back key. It draws with a real renderer when given one.

#include "app/components.h"
#include "core/text_asset.h"
#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/null_device.h"
#include "engine/render/presenter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/texture_image.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "flow/fade_manager.h"
#include "flow/pause_manager.h"
#include "presentation/sound/se_controller.h"
#include "presentation/sound/sound_man.h"
#include "ui/corner_button.h"
#include "ui/ui_button.h"
#include "ui/ui_root_canvas_initializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace virir::test {

struct CommonScreen {
  NullDevice null_device;
  Engine engine;
  std::vector<std::string> errors;
  Node* canvas = nullptr;
  UiRect* panel = nullptr;
  CornerButton* corners = nullptr;
  SoundMan* sound = nullptr;

  /// Without a font, text is laid out as blocks.
  explicit CommonScreen(Vec2 screen, RenderDevice* device = nullptr,
                        std::shared_ptr<const Font> font = nullptr) {
    RegisterGameComponents(engine.Registry());
    EngineSettings s;
    s.clocks = {[this] { return real_; }, [] { return std::chrono::system_clock::time_point{}; }};
    s.screen = screen;
    s.device = device ? device : &null_device;
    s.font = std::move(font);
    s.log = [this](const std::string& m) { errors.push_back(m); };
    engine.Boot(std::move(s));
    RegisterTextAssetLoader(engine.GetAssets());
    EXPECT_TRUE(engine.GetAssets().MountFolder(VIRIR_COOKED_DATA));
    EXPECT_TRUE(engine.GetAssets().MountArchive(VIRIR_COOKED_DATA "/virir-content.zip"));
    World& w = engine.GetWorld();

    Node* backdrop = MakeCanvas("Backdrop", 0);
    auto* bg = w.CreateNode("Coast", backdrop)->Add<UiImage>();
    Stretch(bg->GetNode());
    bg->SetSprite(engine.GetAssets().Load<Sprite>("Textures/Images/BG/bg_coast_dusk"));

    // As the common template has it: the initializer is given its panel before it is created.
    canvas = MakeCanvas("CommonCanvas", 100);
    canvas->SetActive(false);
    panel = w.CreateNode("RootPanel", canvas)->Add<UiRect>();
    Stretch(panel->GetNode());
    canvas->Add<GUIUtil::UIRootCanvasInitializer>()->SetRootPanel(panel);
    canvas->SetActive(true);
    auto corner_template = engine.GetAssets().Load<Template>("Prefabs/UI/Common/Btn_Corner");
    EXPECT_TRUE(corner_template);
    if (corner_template)
      corners = Instantiate(*corner_template, &panel->GetNode())->Get<CornerButton>();
    Node* fade = w.CreateNode("FadeManager", &panel->GetNode());
    Stretch(*fade);
    fade->Add<TextureImage>()->SetRaycastTarget(false);
    fade->Add<FadeManager>();
    w.CreateNode("PauseManager")->Add<PauseManager>();
    if (auto t = engine.GetAssets().Load<Template>("Prefabs/Sound/SoundMan"))
      sound = Instantiate(*t)->Get<SoundMan>();
    EXPECT_NE(sound, nullptr);
    Frames(2);
  }

  World& world() { return engine.GetWorld(); }
  /// The effects that sound now, or are about to, by id; a pause leaves those marked "!" playing.
  std::vector<std::string> Effects() const {
    std::vector<std::string> out;
    if (!sound) return out;
    for (const Handle<SEController>& h : sound->SEs())
      if (const SEController* se = h.Get(); se && !se->IsIdle() && !se->IsEndState())
        out.push_back(std::to_string(se->CurrentData().id) + (se->IsNonPausable() ? "!" : ""));
    return out;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      real_ += 1.0 / 30;
      engine.Frame(1.0f / 30);
    }
  }
  Node* Button(CornerButton::ButtonType t) { return &corners->Button(t)->GetNode(); }
  Vec2 Centre(CornerButton::ButtonType t) {
    return Button(t)->Get<UiRect>()->ScreenBounds().Center();
  }
  void Push(InputEvent::Kind kind, Vec2 at = {}) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    world().GetInput().Push(e);
    Frames(1);
  }
  /// A finger's tap on the middle of a button: down in one frame, up in the next.
  void Tap(CornerButton::ButtonType t) {
    const Vec2 at = Centre(t);
    Push(InputEvent::Kind::Down, at);
    Push(InputEvent::Kind::Up, at);
  }
  void Back() { Push(InputEvent::Kind::Back); }

 private:
  Node* MakeCanvas(const std::string& name, int sort_order) {
    Node* n = engine.GetWorld().CreateNode(name);
    n->Add<UiRect>();
    n->Add<Canvas>()->SetSortOrder(sort_order);
    n->Add<ScaleToScreen>();
    n->Add<Raycaster>();
    return n;
  }
  static void Stretch(Node& n) {
    auto* r = n.Get<UiRect>() ? n.Get<UiRect>() : n.Add<UiRect>();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
  }
  double real_ = 0;
};

}  // namespace virir::test
