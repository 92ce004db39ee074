#pragma once
// A register of the selectable controls that are enabled, kept for a keyboard or pad focus that
// nothing in the game drives yet.

#include "core/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <vector>

namespace virir {

class Control;

class SelectableManager : public Singleton<SelectableManager> {
 public:
  static void Describe(Fields<SelectableManager>&) {}

  /// Adds the control unless it is listed; nothing while there is no manager.
  static void Add(Control* selectable);
  static void Rem(Control* selectable);
  const std::vector<Handle<Control>>& List() const { return List_; }

 protected:
  // The first manager stays the one; a later one keeps its own list and destroys nothing.
  void OnCreate() override { CheckInstance(); }

 private:
  std::vector<Handle<Control>> List_;
};

}  // namespace virir
