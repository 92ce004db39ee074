/*
 * Looks ColorID up in the colour table service and sets the result on the node's graphics, at the
 * start and, if isUpdateChange is set, when the entry differs from the last one tried.
 */
#include "ui/ui_color_set.h"

#include "core/debug.h"
#include "core/find_service.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "flow/i_color_table.h"

#include <vector>

namespace virir {

void UIColorSet::Describe(Fields<UIColorSet>& f) {
  f.Field("ColorID", &UIColorSet::ColorID).Field("isUpdateChange", &UIColorSet::isUpdateChange);
  f.Handler("SetColor", &UIColorSet::SetColor);
}

void UIColorSet::SetColor() {
  // Stored before the lookup, so a missing table is reported once per entry and not on every
  // update.
  old_ = ColorID;
  const IColorTable* table = FindService<IColorTable>();
  if (!table) {
    Debug::LogWarning("UIColorSet: no colour table for ", GetNode().Name());
    return;
  }
  const Color color = table->GetColor(ColorID);
  std::vector<Graphic*> graphics;
  GetNode().GetAll<Graphic>(graphics);
  for (Graphic* g : graphics) g->SetColor(color);
}

void UIColorSet::OnUpdate() {
  if (isUpdateChange && ColorID != old_) SetColor();
}

}  // namespace virir
