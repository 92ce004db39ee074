/*
 * Fills the parts of a list entry, looking up each child by name when it is set, and routes the
 * button's click to the derived class's Decide. A missing child is skipped.
 */
#include "ui/list_info_item.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace virir {

void ListInfoItem::OnStart() {
  button_.Reset(GetDeepChildComponent<Button>("Button"));
  if (Button* button = button_.Get()) button->on_click.Add([this] { Decide(); }, this);
}

void ListInfoItem::setupPriColor(Color color) {
  if (UiImage* image = GetDeepChildComponent<UiImage>("priorityImage")) image->SetColor(color);
}

void ListInfoItem::setupIcon(std::shared_ptr<const Sprite> icon) {
  if (UiImage* image = GetDeepChildComponent<UiImage>("ButtonIcon"))
    image->SetSprite(std::move(icon));
}

void ListInfoItem::setupName(std::string text) {
  // The label is given the text before the move below empties it; name_ is kept even when there is
  // no label.
  if (Text* t = GetDeepChildComponent<Text>("Text00")) t->SetText(text);
  name_ = std::move(text);
}

void ListInfoItem::setupInfo(std::string text) {
  if (Text* t = GetDeepChildComponent<Text>("Text01")) t->SetText(text);
  info = std::move(text);
}

}  // namespace virir
