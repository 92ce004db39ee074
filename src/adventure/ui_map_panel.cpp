/*
 * Asks about one place at a time: Open stores it, and both the question and the OK action use the
 * stored place.
 */
#include "adventure/ui_map_panel.h"

#include "engine/ui/text.h"
#include "ui/localization.h"

namespace virir {

void UIMapPanel::OnCreate() {
  Text_.Reset(GetSafeDeepChildComponent<Text>("panel/Text"));
  SetupParts();
}

void UIMapPanel::SetAction(UIMapICon::LocationAction ok, std::function<void()> cancel) {
  SetButtonActions(
      [this, ok = std::move(ok)] {
        // Read when OK is pushed, so actions given once serve every later Open.
        if (ok) ok(Location_);
      },
      std::move(cancel));
}

void UIMapPanel::Open(UIDef::Location location) {
  Location_ = location;
  // Capturing by reference is fine because OpenPanel runs the fill before it returns.
  OpenPanel([&] {
    SetText(location);
    if (UIMapICon* icon = MapIcon()) icon->SetIconAndEventIcon(location);
  });
}

void UIMapPanel::SetText(UIDef::Location location) {
  if (Text* text = Text_.Get())
    text->SetText(StringExtensions::Formats(
        localization::GetInstance().getKey("yxk_cs_UIMapPanel_go"), UIDef::ToName(location)));
}

}  // namespace virir
