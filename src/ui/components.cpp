#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/check_dialog.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/loading.h"
#include "ui/loading_ring.h"

namespace virir {

// Content names a component by its class name.
void RegisterUiFolder(ComponentRegistry& r) {
  // Dialogs and the loading window.
  r.Add<DialogSystem>("DialogSystem");
  r.Add<DialogController>("DialogController");
  r.Add<CheckDialog>("CheckDialog");
  r.Add<Loading>("Loading");
  r.Add<LoadingRing>("LoadingRing");
}

}  // namespace virir
