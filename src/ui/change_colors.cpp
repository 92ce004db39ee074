/*
 * Applies the chosen colour once at start; a missing image or an index outside the list changes
 * nothing.
 */
#include "ui/change_colors.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"

namespace virir {

void ChangeColors::OnStart() {
  UiImage* image = GetNode().Get<UiImage>();
  if (image && CIndex >= 0 && size_t(CIndex) < ImageColor.size())
    image->SetColor(ImageColor[size_t(CIndex)]);
}

}  // namespace virir
