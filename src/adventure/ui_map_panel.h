#pragma once
// The map's go panel: the place's picture and a line asking whether to walk there, with OK and
// Cancel.

#include "adventure/ui_map_panel_base.h"
#include "engine/scene/fields.h"

namespace virir {

class Text;

class UIMapPanel : public UIMapPanelBase {
 public:
  static void Describe(Fields<UIMapPanel>&) {}

  /// OK receives the place asked about.
  void SetAction(UIMapICon::LocationAction ok, std::function<void()> cancel);
  void Open(UIDef::Location location);
  void Close() { ClosePanel(); }
  UIDef::Location Location() const { return Location_; }

 protected:
  void OnCreate() override;

 private:
  void SetText(UIDef::Location location);

  Handle<Text> Text_;
  UIDef::Location Location_ = UIDef::Location::None______;
};

}  // namespace virir
