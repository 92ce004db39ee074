/*
 * Keeps a lock state per menu function in a table built at creation; an instance that is not the
 * registered one destroys its node before building any.
 */
#include "phone/menu_func_man.h"

namespace virir {

void MenuFuncMan::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  InitMenuFuncState();
}

MenuFuncMan::FuncState MenuFuncMan::GetState(MenuFunction function) const {
  const FuncState* state = MenuFuncFlags_.Find(int(function));
  return state ? *state : FuncState::Locked;
}

void MenuFuncMan::ChangeMenuFuncState(int function, FuncState state) {
  if (FuncState* now = MenuFuncFlags_.Find(function)) *now = state;
}

void MenuFuncMan::InitMenuFuncState() {
  MenuFuncFlags_.clear();
  // The bound is inclusive, so Num gets an entry too: keys 0 to 7.
  for (int f = 0; f <= int(MenuFunction::Num); ++f) MenuFuncFlags_.Add(f, FuncState::Locked);
}

}  // namespace virir
