/*
 * Sets the node's text colour once, at creation; without a Text nothing happens.
 */
#include "ui/gui_text_color.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace virir {

void GUIText_Color::OnCreate() {
  if (Text* text = GetNode().Get<Text>()) text->SetColor(labelColor);
}

}  // namespace virir
