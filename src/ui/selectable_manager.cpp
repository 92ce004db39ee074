/*
 * Keeps one handle per control in the current manager's list; both calls ignore a null control.
 */
#include "ui/selectable_manager.h"

#include "engine/ui/control.h"

#include <algorithm>

namespace virir {

void SelectableManager::Add(Control* selectable) {
  SelectableManager* self = Ins();
  if (!self || !selectable) return;
  const Handle<Control> h(selectable);
  if (std::find(self->List_.begin(), self->List_.end(), h) == self->List_.end())
    self->List_.push_back(h);
}

void SelectableManager::Rem(Control* selectable) {
  SelectableManager* self = Ins();
  if (!self || !selectable) return;
  // Erasing by value makes removing a control that was not listed harmless.
  std::erase(self->List_, Handle<Control>(selectable));
}

}  // namespace virir
