#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/back_log_manager.h"
#include "ui/color_man.h"
#include "ui/localization.h"
#include "ui/text_animation.h"
#include "ui/text_replace.h"
#include "ui/ui_common_ctrl.h"
#include "ui/ui_man.h"
#include "ui/yxk_key_text.h"

namespace virir {

// Content names a component by its class name.
void RegisterUiFolder(ComponentRegistry& r) {
  // Texts, colours, the UI state and the back log.
  r.Add<BackLogManager>("BackLogManager");
  r.Add<ColorMan>("ColorMan");
  r.Add<localization>("localization");
  r.Add<TextAnimation>("TextAnimation");
  r.Add<TextReplace>("TextReplace");
  r.Add<UICommonCtrl>("UICommonCtrl");
  r.Add<UIMan>("UIMan");
  r.Add<YxkKeyText>("YxkKeyText");
}

}  // namespace virir
