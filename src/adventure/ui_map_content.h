#pragma once
// The map's twelve place icons, in place order, and the rules for which of them show, look
// disabled, carry an event badge and can be tapped: on the normal map, under the tutorial's mask,
// and for the one place a tutorial step points at.

#include "adventure/ui_map_icon.h"
#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string_view>
#include <vector>

namespace virir {

class UIMapContent : public NodeComponent {
 public:
  static void Describe(Fields<UIMapContent>&) {}

  /// Builds the icons on "Btn_MapIcon00" to "Btn_MapIcon11"; a tap calls `action` with the place.
  void Setup(const UIMapICon::LocationAction& action);
  /// The normal map: badges from the running events, locked and not yet opened places hidden,
  /// every icon tappable.
  void CheckNoticeAndExist();
  /// While a tutorial description covers the map: known places disabled, none tappable.
  void AllIconMask();
  /// The running tutorial step's place alone becomes tappable.
  void CheckIconTutorial();
  /// The first opening of a place that has just been unlocked.
  void OpenAreaIcon(UIDef::Location location);
  bool IsEndOpenAnim(UIDef::Location location) const;

  UIMapICon* GetIcon(UIDef::Location location) const;

 private:
  void AddMapIcon(std::string_view child_path, UIDef::Location location,
                  const UIMapICon::LocationAction& action);
  void CheckExist(UIMapICon& icon, bool isEvent) const;
  void CheckExistTutorial(UIMapICon& icon) const;
  /// The adventure manager's visit counter of the place's area: -2 locked, -1 never visited.
  static int GetVisitState(UIDef::Location location);
  void SetTutorialLoacation(UIDef::Location location);

  std::vector<Handle<UIMapICon>> IconList_;
};

}  // namespace virir
