#pragma once
// The real game with the map app made under a phone root, as the phone's shell makes it: the
// shell's part is done by hand, everything after that by taps, drags and the back key.

#include "adventure/ui_map_scroll.h"
#include "adventure/ui_map_system.h"
#include "adventure_game.h"
#include "collections/item_man.h"
#include "engine/assets/template.h"
#include "engine/render/presenter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scale_to_screen.h"

#include <filesystem>

namespace virir::test {

inline constexpr std::string_view kMap = "Phone/UIMap";

/// The game with the map app made under a phone root, as the shell makes it.
class MapGame : public AdventureGame {
 public:
  explicit MapGame(Vec2 screen = {1080, 1920}, bool gl = false) : AdventureGame(screen, gl) {
    Node* phone = World().CreateNode("Phone");
    phone->Add<UiRect>();
    phone->Add<Canvas>();
    phone->Add<ScaleToScreen>()->SetReferenceResolution({1080, 1920});
    phone->Add<Raycaster>();
    // Plain stand-ins where the content lacks the painted island.
    for (int i = 0; i < 3; ++i) PictureIfMissing("Textures/UI/T_Map_page0" + std::to_string(i));
    for (int i = 0; i < 12; ++i)
      PictureIfMissing(std::string("Textures/UI/T_Mapicon") + char('0' + i / 10) +
                       char('0' + i % 10));
    auto t = GetGame().GetEngine().GetAssets().Load<Template>("Prefabs/UI/UIMap");
    EXPECT_TRUE(t) << ::testing::PrintToString(Errors());
    if (!t) return;
    Node* map = Instantiate(*t, phone);
    if (UiRect* r = map->Get<UiRect>()) {
      r->SetAnchorMin({0, 0});
      r->SetAnchorMax({1, 1});
    }
    system_ = Handle<UIMapSystem>(map->Get<UIMapSystem>());
    // The first character's tables, and the park open as a new game leaves it.
    if (ItemMan* items = ItemMan::Ins()) items->OnTriggerInitialize();
    Adventure().OnTriggerInitialize();
    Adventure().AddAreaVisitNum(AdventureArea::Park);
    Adventure().ResetNewAreaList();
    Frames(2);
  }

  UIMapSystem* Map() { return system_.Get(); }
  UIMapScroll* Scroll() { return Map()->Scroll(); }
  AdventureMan& Adventure() { return *AdventureMan::Ins(); }
  void Open() {
    Map()->Activate(true);
    Frames(2);
  }
  std::string Icon(UIDef::Location l) {
    const int n = int(l);
    return std::string(kMap) + "/Content/Btn_MapIcon" + char('0' + n / 10) + char('0' + n % 10);
  }
  bool Shown(std::string_view path) {
    Node* n = Find(path);
    return n && n->ActiveInTree();
  }
  /// Waits until the go, goods or menu panel takes its buttons.
  void UntilPanelWaits(const UIMapPanelBase* panel) {
    for (int i = 0; i < 60 && panel->CurrentState() != UIMapPanelBase::State::Wait_; ++i) Frames(1);
    Frames(2);
  }
  /// A drag from the screen's centre across `fraction` of its width in even steps, then a release
  /// after `last_step` pixels in the final frame (0: held still for a frame first).
  void Drag(float fraction, float last_step) {
    const Rect screen = Find(kMap)->Get<UiRect>()->ScreenBounds();
    const float w = screen.w;
    const Vec2 start = screen.Center();
    const float travel = fraction * w;
    Send(InputEvent::Kind::Down, start);
    const int steps = 8;
    const float body = travel - last_step;
    for (int i = 1; i <= steps; ++i)
      Send(InputEvent::Kind::Move, {start.x + body * float(i) / steps, start.y});
    Send(InputEvent::Kind::Move, {start.x + travel, start.y});
    Send(InputEvent::Kind::Up, {start.x + travel, start.y});
    Seconds(0.5f);
  }
  void Shot(const std::string& name) {
    const auto image = GetGame().GetEngine().GetPresenter().Shot();
    ASSERT_TRUE(image);
    const auto dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "map";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
  }

 private:
  Handle<UIMapSystem> system_;
};

}  // namespace virir::test
