#pragma once
// A world with the UI installed, a way to build elements by their screen rectangles, and a finger
// that presses through the real input queue.

#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

#include <memory>
#include <string>

namespace virir::test {

struct UiFixture {
  ComponentRegistry registry;
  std::unique_ptr<World> world;
  double real = 0;

  UiFixture() {
    RegisterUiComponents(registry);
    world = std::make_unique<World>(
        registry,
        Clocks{[this] { return real; }, [] { return std::chrono::system_clock::time_point{}; }}, 1);
    InstallUi(*world);
  }

  void Step(int frames = 1, float dt = 1.0f / 30) {
    for (int i = 0; i < frames; ++i) {
      real += dt;
      world->Step(dt);
    }
  }

  /// An overlay canvas over the whole logical screen that the pointer reaches.
  Node* MakeCanvas(const std::string& name, int sort_order = 0, Node* parent = nullptr) {
    Node* n = world->CreateNode(name, parent);
    n->Add<UiRect>();
    n->Add<Canvas>()->SetSortOrder(sort_order);
    n->Add<Raycaster>();
    return n;
  }

  /// An element at a rectangle given from its parent's lower left corner.
  Node* MakeRect(Node* parent, const std::string& name, Rect r) {
    Node* n = world->CreateNode(name, parent);
    auto* ui = n->Add<UiRect>();
    ui->SetAnchors({0, 0}, {0, 0});
    ui->SetPivot({0, 0});
    ui->SetAnchoredPosition({r.x, r.y});
    ui->SetSizeDelta({r.w, r.h});
    return n;
  }
  UiImage* MakeImage(Node* parent, const std::string& name, Rect r) {
    return MakeRect(parent, name, r)->Add<UiImage>();
  }
  Button* MakeButton(Node* parent, const std::string& name, Rect r, int* clicks) {
    Node* n = MakeRect(parent, name, r);
    n->Add<UiImage>();
    auto* b = n->Add<Button>();
    if (clicks) b->on_click.Add([clicks] { ++*clicks; });
    return b;
  }

  // --- a finger, through the input queue: each call is one frame ---------------------------
  void Push(InputEvent::Kind kind, Vec2 at, int touch = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = at;
    e.touch = touch;
    world->GetInput().Push(e);
  }
  void Down(Vec2 at, int touch = 0) {
    Push(InputEvent::Kind::Down, at, touch);
    Step();
  }
  void Move(Vec2 at, int touch = 0) {
    Push(InputEvent::Kind::Move, at, touch);
    Step();
  }
  void Up(Vec2 at, int touch = 0) {
    Push(InputEvent::Kind::Up, at, touch);
    Step();
  }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }
  /// Down at `from`, moves in `steps` frames to `to`, and up there.
  void Drag(Vec2 from, Vec2 to, int steps) {
    Down(from);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
    Up(to);
  }

  Node* HitAt(Vec2 at) { return EventSystem::HitTest(*world, at); }
};

}  // namespace virir::test
