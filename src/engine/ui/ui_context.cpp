#include "engine/ui/ui_context.h"

namespace virir {

TextEngine& UiContext::TextOf(World& world) {
  if (UiContext* ui = Of(world)) return ui->Text();
  // Stateless, so sharing it between worlds carries nothing over.
  static BlockTextEngine blocks;
  return blocks;
}

}  // namespace virir
