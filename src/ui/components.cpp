/*
 * Ties component classes to the names by which content asks for them, so that templates can carry
 * them. RegisterUiFolder is the entry point and runs four private groups, which are split by
 * subject. A class takes part through its include above and one Add line in a group; the fields
 * and handlers that content may use are listed in the class's own Describe.
 */
#include "ui/components.h"

#include "engine/anim/animator.h"
#include "engine/assets/asset.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "ui/back_log_manager.h"
#include "ui/change_colors.h"
#include "ui/change_texture.h"
#include "ui/check_dialog.h"
#include "ui/color_man.h"
#include "ui/corner_button.h"
#include "ui/custom_graphic_raycaster.h"
#include "ui/deactive_color_fix.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/expand_item_list.h"
#include "ui/gui_event.h"
#include "ui/gui_text_color.h"
#include "ui/input_check.h"
#include "ui/input_manager.h"
#include "ui/loading.h"
#include "ui/loading_ring.h"
#include "ui/localization.h"
#include "ui/long_tap_event.h"
#include "ui/object_control.h"
#include "ui/pressed_toggle.h"
#include "ui/resister_selectable.h"
#include "ui/scroll_rect_ex.h"
#include "ui/selectable_manager.h"
#include "ui/set_native_resolution.h"
#include "ui/set_priority.h"
#include "ui/setting_ui.h"
#include "ui/swipe_event.h"
#include "ui/text_animation.h"
#include "ui/text_replace.h"
#include "ui/toggle_animator.h"
#include "ui/toggle_event.h"
#include "ui/touch_input_controller.h"
#include "ui/ui_animator_flag.h"
#include "ui/ui_button.h"
#include "ui/ui_color_set.h"
#include "ui/ui_common_ctrl.h"
#include "ui/ui_duda_header_tab.h"
#include "ui/ui_effect.h"
#include "ui/ui_extensions.h"
#include "ui/ui_header_time.h"
#include "ui/ui_ignore_safe_area.h"
#include "ui/ui_man.h"
#include "ui/ui_mute_and_slider.h"
#include "ui/ui_npc_icon.h"
#include "ui/ui_root_canvas_initializer.h"
#include "ui/ui_slider.h"
#include "ui/ui_toggle.h"
#include "ui/ui_tween_color.h"
#include "ui/ui_tween_scale.h"
#include "ui/ui_virir_os_footer.h"
#include "ui/ui_virir_os_header.h"
#include "ui/ui_virir_status_bar.h"
#include "ui/yxk_key_text.h"

namespace virir {

namespace {

// Layout, gestures, the widget wrappers and the small behaviours that templates carry.
void RegisterWidgets(ComponentRegistry& r) {
  // The registered name leaves out the namespace: GUIUtil::UIRootCanvasInitializer is plain
  // "UIRootCanvasInitializer" to content. The same holds for the app and Quorvel classes below, so
  // two classes that differ only by namespace would ask for the same name here.
  r.Add<GUIUtil::UIRootCanvasInitializer>("UIRootCanvasInitializer");
  r.Add<GUIUtil::UIIgnoreSafeArea>("UIIgnoreSafeArea");
  r.Add<app::SetNativeResolution>("SetNativeResolution");
  r.Add<GUIText_Color>("GUIText_Color");
  r.Add<InputManager>("InputManager");
  r.Add<SwipeEvent>("SwipeEvent");
  r.Add<LongTapEvent>("LongTapEvent");
  r.Add<GUIEvent>("GUIEvent");
  r.Add<InputCheck>("InputCheck");
  // Templates need not place this one everywhere: CornerButton adds a UIButton to a corner that
  // lacks it, and DialogController adds one to a picture that can be enlarged.
  r.Add<UIButton>("UIButton");
  r.Add<UIToggle>("UIToggle");
  r.Add<UISlider>("UISlider");
  // Unlike the plain entries, this one also names an engine widget class and states its kind.
  // PressedToggle below follows the same pattern with Toggle.
  r.Add<ScrollRectEx, ScrollView>("ScrollRectEx", ComponentKind::Widget);
  r.Add<PressedToggle, Toggle>("PressedToggle", ComponentKind::Widget);
  r.Add<ToggleAnimator>("ToggleAnimator");
  r.Add<ToggleEvent>("ToggleEvent");
  // CustomGraphicRaycaster derives from the engine's Raycaster, which is given as the second type,
  // and it is entered under the raycaster kind instead of the widget one.
  r.Add<CustomGraphicRaycaster, Raycaster>("CustomGraphicRaycaster", ComponentKind::Raycaster);
  r.Add<SetPriority>("SetPriority");
  r.Add<SelectableManager>("SelectableManager");
  r.Add<ResisterSelectable>("ResisterSelectable");
  r.Add<UITweenScale>("UITweenScale");
  r.Add<UITweenColor>("UITweenColor");
  r.Add<UIColorSet>("UIColorSet");
  // Works only on a node that carries both a Button and a UiImage; without either it does nothing.
  r.Add<DeactiveColorFix>("DeactiveColorFix");
  r.Add<ChangeColors>("ChangeColors");
  r.Add<ChangeTexture>("ChangeTexture");
  r.Add<UIEffect>("UIEffect");
  r.Add<UIAnimatorFlag>("UIAnimatorFlag");
  r.Add<ExpandItemList>("ExpandItemList");
  r.Add<UINpcIcon>("UINpcIcon");
  r.Add<ObjectControl>("ObjectControl");
  r.Add<UIExtensions>("UIExtensions");
  r.Add<Quorvel::TouchInputController>("TouchInputController");
  // Registration alone does not make a copy reachable through CornerButton::Ins(); it must also
  // lie under the common canvas when it is created.
  r.Add<CornerButton>("CornerButton");
  r.Add<UIMuteAndSlider>("UIMuteAndSlider");
  r.Add<SettingUI>("SettingUI");
}

// The phone's status bar, drawn on the common screen for every scene.
void RegisterStatusBar(ComponentRegistry& r) {
  r.Add<UIVirirStatusBar>("UIVirirStatusBar");
  r.Add<UIVirirOsHeader>("UIVirirOsHeader");
  r.Add<UIVirirOsFooter>("UIVirirOsFooter");
  r.Add<UIDudaHeaderTab>("UIDudaHeaderTab");
  r.Add<UIHeaderTime>("UIHeaderTime");
}

// Texts, colours, the UI state, the common UI set-up and the back log.
void RegisterTexts(ComponentRegistry& r) {
  r.Add<BackLogManager>("BackLogManager");
  // Lets content place the manager itself. ColorMan::Get() makes one in code only when the world
  // has none.
  r.Add<ColorMan>("ColorMan");
  // The class name is written in lower case, and the key follows it exactly.
  r.Add<localization>("localization");
  r.Add<TextAnimation>("TextAnimation");
  r.Add<TextReplace>("TextReplace");
  r.Add<UICommonCtrl>("UICommonCtrl");
  r.Add<UIMan>("UIMan");
  r.Add<YxkKeyText>("YxkKeyText");
}

// Dialogs and the loading window.
void RegisterDialogs(ComponentRegistry& r) {
  r.Add<DialogSystem>("DialogSystem");
  // Its Describe also names the click handlers, OnClickBtn0 to OnClickBtn2 and OnClickCancel, for
  // content to refer to.
  r.Add<DialogController>("DialogController");
  // No game code creates this class, so this entry is what makes it usable from a template.
  r.Add<CheckDialog>("CheckDialog");
  r.Add<Loading>("Loading");
  r.Add<LoadingRing>("LoadingRing");
}

}  // namespace

// Content names a component by its class name.
void RegisterUiFolder(ComponentRegistry& r) {
  RegisterTexts(r);
  RegisterWidgets(r);
  RegisterDialogs(r);
  RegisterStatusBar(r);
}

}  // namespace virir
