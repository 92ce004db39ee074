#pragma once
// A place on the island map: as one of the twelve map icons it is a button with an event badge,
// a new mark and an animator whose base layer shows it normal, disabled or opening for the first
// time; as the picture of a map panel it is the place's painting with its event badge.

#include "core/node_component.h"
#include "core/ui_def.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string>

namespace virir {

class Animator;
class UIButton;
class UiImage;

class UIMapICon : public NodeComponent {
 public:
  using LocationAction = std::function<void(UIDef::Location)>;

  static void Describe(Fields<UIMapICon>&) {}

  /// A map icon: a tap calls `action` with the icon's place.
  void Setup(UIDef::Location location, LocationAction action);
  /// A panel picture.
  void Setup();
  UIDef::Location Location() const { return Location_; }

  void Open();
  void Close();
  /// Shown, playing its first opening.
  void NewOpen();
  /// Shown in the disabled look.
  void UnUsed();
  void SetIconAndEventIcon(UIDef::Location location);
  void SetEventIcon(bool isMainEvent, bool isSubEvent);
  void SetNewIcon(bool isNew);
  /// The opening has ended once the icon rests in its normal look.
  bool isEndOpenAnim() const;
  void SetInteractable(bool flag);

 private:
  void SetMapIcon(UIDef::Location location);
  static std::string GetSpriteName(UIDef::Location location);
  void SetEventIconSelf();
  /// Plays `state` on the base layer unless it is there already.
  void PlayUnlessIn(std::string_view state, bool from_start);

  Handle<UIButton> Button_;
  Handle<UiImage> MapIconImage_;
  Handle<UiImage> EventIconImage_;
  Handle<UiImage> NewIconImage_;
  UIDef::Location Location_ = UIDef::Location::None______;
  Handle<Animator> animator_;
};

}  // namespace virir
