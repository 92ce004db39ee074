/*
 * Enters the phone's component classes in the registry under the names that content uses for them.
 * RegisterPhoneFolder is the entry point: it adds the menu and tutorial classes itself and leaves
 * the screens to a file-local helper.
 */
#include "phone/components.h"

#include "engine/assets/template.h"
#include "engine/scene/registry.h"
#include "phone/button_tutorial_trigger.h"
#include "phone/duda_man.h"
#include "phone/generic_duda_controller.h"
#include "phone/main_menu_button.h"
#include "phone/main_menu_system.h"
#include "phone/menu_func_man.h"
#include "phone/setting_system.h"
#include "phone/timer_dialog.h"
#include "phone/timer_effect.h"
#include "phone/tutorial_controller.h"
#include "phone/tutorial_man.h"
#include "phone/ui_virir_os_bg.h"
#include "phone/ui_virir_os_bg_particle.h"
#include "phone/virir_os.h"

namespace virir {

namespace {

// The shell, the home screen with its buttons, the rest dialog and clock, and Duda.
void RegisterPhoneScreens(ComponentRegistry& r) {
  // The string is what ties content to the class, so a class renamed in code has to keep its old
  // string for as long as content uses it.
  r.Add<VIRIR_OS>("VIRIR_OS");
  r.Add<MainMenuSystem>("MainMenuSystem");
  r.Add<MainMenuButton>("MainMenuButton");
  r.Add<TimerDialog>("TimerDialog");
  r.Add<TimerEffect>("TimerEffect");
  r.Add<DudaMan>("DudaMan");
  r.Add<GenericDudaController>("GenericDudaController");
  r.Add<SettingSystem>("SettingSystem");
  r.Add<UIVirirOsBg>("UIVirirOsBg");
  r.Add<UIVirirOsBgParticle>("UIVirirOsBgParticle");
}

}  // namespace

// Content names a component by its class name.
void RegisterPhoneFolder(ComponentRegistry& r) {
  r.Add<MenuFuncMan>("MenuFuncMan");
  r.Add<TutorialMan>("TutorialMan");
  r.Add<TutorialController>("TutorialController");
  r.Add<ButtonTutorialTrigger>("ButtonTutorialTrigger");
  // The helper is visible in this file alone, so its ten classes reach the registry only through
  // this call.
  RegisterPhoneScreens(r);
}

}  // namespace virir
