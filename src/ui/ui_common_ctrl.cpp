#include "ui/ui_common_ctrl.h"

#include "core/find_service.h"
#include "core/platform_log.h"
#include "ui/i_obb_loader.h"

namespace virir {

void UICommonCtrl::OnUpdate() {
  if (IsCreated_) return;
  IObbLoader* loader = FindService<IObbLoader>();
  if (!loader || !loader->IsDone()) return;
  IsCreated_ = true;
  // In this order: each later one draws over the earlier ones.
  for (std::string_view path : kTemplates)
    if (!CreateFromResources(path, &GetNode(), false))
      PlatformLogError("UICommonCtrl: no template " + std::string(path));
}

}  // namespace virir
