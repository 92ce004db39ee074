#pragma once
// The tutorial overlay over a small screen of named controls on the common screen of the cooked
// content, with the tutorial manager reading the sheets that a test writes.

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "phone/button_tutorial_trigger.h"
#include "phone/menu_func_man.h"
#include "phone/tutorial_controller.h"
#include "phone/tutorial_man.h"
#include "platform/temp_dir.h"
#include "ui/common_screen.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

namespace virir::test {

/// A tutorial row of 24 cells from the cells that matter, by column.
inline std::string OverlayRow(std::initializer_list<std::pair<int, std::string>> cells) {
  std::vector<std::string> c(TutorialMan::kRowCells);
  for (const auto& [column, text] : cells) c[size_t(column)] = text;
  std::string line;
  for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
  return line + "\n";
}

struct OverlayTest : testing::Test {
  TempDir dir;
  std::unique_ptr<CommonScreen> s;
  TutorialMan* man = nullptr;
  MenuFuncMan* menu = nullptr;
  Node* screen = nullptr;

  void Write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = std::filesystem::path(dir.path()) / "Data/06Tutorial" /
                                       ("TutorialTable1_" + name + "_S.csv");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  /// Boots the screen over `chain` (sheet 0) and the page file talk1_0.
  void Boot(const std::string& chain, const std::string& pages = "", RenderDevice* device = nullptr,
            std::shared_ptr<const Font> font = nullptr) {
    Write("tuto1_0", chain);
    Write("tuto1_1", "");
    Write("talk1_0", pages);
    s.reset();  // one world at a time
    s = std::make_unique<CommonScreen>(Vec2{1080, 1920}, device, std::move(font));
    s->engine.GetAssets().MountFolder(dir.path());
    World& w = s->world();
    Node* resident = w.CreateNode("MainSystem");
    menu = resident->Add<MenuFuncMan>();
    man = resident->Add<TutorialMan>();
    man->OnTriggerInitialize();
    screen = w.CreateNode("Screen");
    screen->Add<UiRect>();
    screen->Add<Canvas>()->SetSortOrder(10);
    screen->Add<ScaleToScreen>();
    screen->Add<Raycaster>();
    s->Frames(1);
  }
  /// A button of the screen, 200 wide, at (x, y) from the lower left.
  Button* AddButton(const std::string& name, float x, float y, Node* parent = nullptr) {
    Node* n = s->world().CreateNode(name, parent ? parent : screen);
    auto* r = n->Add<UiRect>();
    r->SetAnchors({0, 0}, {0, 0});
    r->SetAnchoredPosition({x, y});
    r->SetSizeDelta({200, 200});
    n->Add<UiImage>();
    return n->Add<Button>();
  }
  TutorialController* Overlay() { return TutorialController::Ins(); }
  /// Asks for the row reached, as a screen does, and starts the overlay on yes.
  bool Ask() {
    if (!man->CheckInprogStartProc()) return false;
    Overlay()->TutorialStart();
    return true;
  }
  void TapAt(Vec2 at) {
    s->Push(InputEvent::Kind::Down, at);
    s->Push(InputEvent::Kind::Up, at);
  }
  void Tap(const Control* c) { TapAt(c->GetNode().Get<UiRect>()->ScreenBounds().Center()); }
  /// A tap on the dimmed screen, away from the window and the skip pill.
  void TapPanel() { TapAt({540, 960}); }
  std::string Speech() {
    Node* n = Overlay()->GetNode().Find("RootPanel/TutorialUI/T_Area/Text");
    return n ? n->Get<Text>()->GetText() : "";
  }
  std::string PanelState() {
    Node* n = Overlay()->GetNode().Find("RootPanel/TutorialUI");
    return std::string(n->Get<Animator>()->CurrentState(0).name);
  }
  bool CanvasOn() { return Overlay()->GetNode().Get<Canvas>()->Enabled(); }
};

}  // namespace virir::test
