#pragma once
// The on-screen key panel: a paper sheet of keys that slides up from the bottom of the screen
// whenever the game opens the keyboard, and away when it closes, so that a player with only a
// mouse, or with no input method for Chinese, can still write a name. A tap goes to the platform's
// keyboard, which edits the same text as the physical keys. The game makes the panel once, on an
// overlay canvas above every other, and keeps it across scene loads.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace virir {

class Node;
class UiRect;
class World;

class KeyPanelView : public Component {
 public:
  /// Above the canvases that content makes.
  static constexpr int kSortOrder = 30000;
  static constexpr float kSlideSeconds = 0.2f;

  /// Makes the panel on a canvas of its own, a root that stays across scene loads.
  static KeyPanelView* Create(World& world);

  /// How far the sheet is up: 0 hidden, 1 all the way.
  float Shown() const { return shown_; }

 protected:
  void OnCreate() override;
  void OnLate() override;

 private:
  void Build();
  void Place();

  Handle<Node> sheet_;
  Handle<UiRect> sheet_rect_;
  Handle<Node> cover_;
  float height_ = 0;  // of the sheet, in canvas units
  float shown_ = 0;   // linear in time; the sheet's position eases it
};

}  // namespace virir
