#include "story/components.h"

#include "engine/scene/registry.h"
#include "story/touch_ui.h"

namespace virir {

// Content names a component by its class name.
void RegisterStoryFolder(ComponentRegistry& r) { r.Add<TouchUI>("TouchUI"); }

}  // namespace virir
