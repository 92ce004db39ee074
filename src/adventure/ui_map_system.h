#pragma once
// The map app of the phone: the island in three pages with its twelve places. Each time the
// phone shows it, the day's sub events, goods and dishes are worked out again, the places
// unlocked since the last look open one by one, and a tapped place asks, in a panel, whether to
// walk there; the walk is handed to the adventure manager and the Adventure scene opens.

#include "core/base_system.h"
#include "core/state_machine.h"
#include "core/ui_def.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/game_timer.h"

#include <memory>
#include <vector>

namespace virir {

struct Texture;
class UIMapContent;
class UIMapDirectionKey;
class UIMapDyningPanel;
class UIMapPanel;
class UIMapScroll;
class UIMapShopPanel;

class UIMapSystem : public BaseSystem {
 public:
  enum class State : int {
    NewOpenDialog = 0,
    Move = 1,
    Open = 2,
    Adventure = 3,
    AdventureDialog = 4,
  };
  /// How long the map holds on a place it has just opened before it moves on to the next one.
  static constexpr float kOpenHoldSeconds = 1;

  static void Describe(Fields<UIMapSystem>&) {}

  void Activate(bool active) override;
  /// While the home shows: the pages of this time of day are decoded on the asset store's worker,
  /// unless the device holds them already, so that opening the map only puts them up.
  void GetReady() override;
  /// The next activation opens on the centre page.
  static void SetMapPosCenter();

  State CurrentState() const { return stateMachine_.CurrentState(); }
  UIMapContent* Content() const { return Content_.Get(); }
  UIMapScroll* Scroll() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override { stateMachine_.UpdateState(); }

 private:
  void SetupComponentAndAction();
  void SetupContentAction();
  void SetupPanelAction();
  void SetupShopPanelAction();
  void SetupDyningPanelAction();
  /// The island by day, or by night with its lamps lit while the day is at its night (the night
  /// pages cover the day's, which are then not drawn at all).
  void ShowPartOfDay();
  /// The pictures of the three pages as they show now.
  std::vector<std::shared_ptr<const Texture>> ShownPages() const;
  void CheckAdvEvent();
  void SetActiveHitTest(bool on);
  void OpenShopPanel();
  void OpenDyningPanel();
  void JumpAdventure(UIDef::Location location);
  void ToMessage();
  void ReturnMainMenu();
  /// The place action of the icons.
  void OnTapPlace(UIDef::Location location);
  /// A panel's answer is taken: no fade runs, and the OK sound plays.
  static bool TakeAnswer();

  void SetupStateDialog();
  void SetupStateMove();
  void SetupStateOpen();
  void SetupStateAdventure();
  void SetupStateAdventureDialog();
  /// The place of the new-area entry being opened.
  UIDef::Location NewAreaLocation() const;
  size_t NewAreaCount() const;

  std::vector<std::weak_ptr<const Texture>> aheadPages_;  // decoded ahead by the last GetReady
  Handle<UIMapContent> Content_;
  Handle<UIMapDirectionKey> DirectionKey_;
  Handle<UIMapPanel> Panel_;
  Handle<UIMapShopPanel> ShopPanel_;
  Handle<UIMapDyningPanel> DyningPanel_;
  StateMachine<State> stateMachine_;
  int newAreaCnt_ = 0;
  bool IsDescription_ = false;
  GameTimer OpenTimer_{kOpenHoldSeconds, false};
};

}  // namespace virir
