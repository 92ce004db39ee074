/*
 * Fills fixed button slots with the offered choices and keeps the id of the one taken.
 * CreateChoicesUI resets the state and wires the buttons, a tap runs Choices, and that hides the
 * list through CloseChoicesUI.
 */
#include "adventure/ui_adventure_select_item.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/sound/sound_man.h"

namespace virir {

void UIAdventureSelectItem::OnCreate() {
  for (size_t i = 0; i < kSlots; ++i) {
    const std::string path = "List/Button0" + std::to_string(i);
    Answer& a = list_[i];
    a.obj.Reset(GetDeepChildObject(path));
    a.button.Reset(GetSafeDeepChildComponent<Button>(path));
    a.text.Reset(GetSafeDeepChildComponent<Text>(path + "/Text"));
  }
}

void UIAdventureSelectItem::CreateChoicesUI(const std::string&,
                                            std::span<const ChoicesPair> choices) {
  isDisp_ = true;
  isChoice_ = false;
  lastChoice_.clear();
  // Hides all slots first, so that two choices after a list of three do not leave the old third
  // answer showing.
  for (Answer& a : list_)
    if (Node* n = a.obj.Get()) n->SetActive(false);
  for (size_t i = 0; i < choices.size() && i < kSlots; ++i) {
    Answer& a = list_[i];
    if (Node* n = a.obj.Get()) n->SetActive(true);
    if (a.text) a.text->SetText(choices[i].text);
    if (Button* b = a.button.Get()) {
      b->SetInteractable(choices[i].enabled);
      b->on_click.RemoveAll();
      // Captures a copy, because the span's elements belong to the caller and may be gone when the
      // player taps.
      b->on_click.Add([this, choice = choices[i]] { Choices(choice); });
    }
  }
}

void UIAdventureSelectItem::Choices(const ChoicesPair& choice) {
  if (isChoice_) return;
  SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
  isChoice_ = true;
  lastChoice_ = choice.idx;
  for (Answer& a : list_)
    if (a.button) a.button->SetInteractable(false);
  CloseChoicesUI();
}

void UIAdventureSelectItem::CloseChoicesUI() {
  if (!isDisp_) return;
  isDisp_ = false;
  // Switches off the whole node, while CreateChoicesUI switches on only the slots; showing the
  // list again is left to the caller.
  GetNode().SetActive(false);
}

}  // namespace virir
