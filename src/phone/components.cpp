#include "phone/components.h"

#include "engine/scene/registry.h"
#include "phone/menu_func_man.h"
#include "phone/tutorial_man.h"

namespace virir {

// Content names a component by its class name.
void RegisterPhoneFolder(ComponentRegistry& r) {
  r.Add<MenuFuncMan>("MenuFuncMan");
  r.Add<TutorialMan>("TutorialMan");
}

}  // namespace virir
