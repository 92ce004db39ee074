/*
 * Copies one UIItemParam into the widgets of a panel. OnCreate looks the widgets up once and
 * SetParam fills those that exist, so it has to come after OnCreate; the new mark and the count
 * group are instead found by path on each use.
 */
#include "collections/ui_item_panel.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/ui_button.h"

namespace virir {

namespace {
constexpr const char* kNewMark = "IconImage/Icon_New";
constexpr const char* kNum = "IconImage/Num";
}  // namespace

void UIItemPanel::OnCreate() {
  Button_.Reset(GetNode().Get<UIButton>());
  ChildNum_.Reset(GetDeepChildComponent<Text>("IconImage/Num/NumChild"));
  MomNum_.Reset(GetDeepChildComponent<Text>("IconImage/Num/NumMom"));
  ItemImage_.Reset(GetDeepChildComponent<UiImage>("IconImage"));
  ItemName_.Reset(GetDeepChildComponent<Text>("Title/Text"));
  KeyImage_.Reset(GetSafeDeepChildComponent<UiImage>("IconImage/Icon_Ex"));
}

void UIItemPanel::SetParam(const UIItemParam& param) {
  // UIItemList::ClearNew finds the panel by this id.
  ID_ = param.ID;
  if (Text* name = ItemName_.Get()) name->SetText(param.Name);
  if (UiImage* icon = ItemImage_.Get()) icon->SetSprite(param.Sprite);
  if (UIButton* button = Button_.Get()) button->SetupAction(param.PushAction);
  if (Node* mark = GetDeepChildObject(kNewMark)) mark->SetActive(param.IsNew);
  if (Node* num = GetDeepChildObject(kNum)) num->SetActive(param.IsNum);
  // Both numbers are written even when the count group is hidden.
  if (Text* child = ChildNum_.Get()) child->SetText(std::to_string(param.Num));
  if (Text* mom = MomNum_.Get()) mom->SetText(std::to_string(param.Max));
  if (UiImage* key = KeyImage_.Get()) key->GetNode().SetActive(param.IsKey);
}

void UIItemPanel::ClearNew() {
  // Only the picture changes here; the item's own seen state is left to the caller.
  if (Node* mark = GetDeepChildObject(kNewMark)) mark->SetActive(false);
}

}  // namespace virir
