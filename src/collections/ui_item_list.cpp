/*
 * Shows a list of entries by cloning one template panel for each and keeping handles to the
 * clones, so that the next fill or Close can destroy them. OnCreate finds the template and the
 * scroll view that the other methods rely on; without a template no panels are made. The scroll
 * position can be parked in UIMan with SetScrollTemporarily and taken back with
 * SetScrollVertical(true).
 */
#include "collections/ui_item_list.h"

#include "collections/still_controller.h"
#include "collections/ui_item_panel.h"
#include "core/node_extensions.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_man.h"

#include <cmath>

namespace virir {

namespace {
constexpr const char* kPlaceholder = "LockedItem";
}  // namespace

void UIItemList::OnCreate() {
  ItemPanelOriginal_.Reset(
      GetDeepChildComponent<UIItemPanel>("ItemList/panel/ListPanel00/ItemIcon"));
  // The template sits in the list itself, so it is hidden to keep it from showing as an entry.
  if (UIItemPanel* original = ItemPanelOriginal_.Get()) original->GetNode().SetActive(false);
  ScrollRect_.Reset(GetDeepChildComponent<ScrollView>("ItemList"));
  BgImage_.Reset(GetDeepChildComponent<UiImage>("BG"));
}

void UIItemList::Open(bool isBgDisp) {
  GetNode().SetActive(true);
  if (UiImage* bg = BgImage_.Get()) bg->GetNode().SetActive(isBgDisp);
}

void UIItemList::Close() {
  DestroyPanels();
  GetNode().SetActive(false);
}

void UIItemList::DestroyPanels() {
  // A panel may already be gone, in which case its handle gives null and is just dropped with the
  // list.
  for (const Handle<UIItemPanel>& panel : ItemPanelList_)
    if (UIItemPanel* p = panel.Get()) GetNode().GetWorld().Destroy(&p->GetNode());
  ItemPanelList_.clear();
}

void UIItemList::CreateItemList(const std::vector<UIItemParam>& paramList) {
  DestroyPanels();
  if (UiRect* placeholder = GetSafeDeepChildComponent<UiRect>(kPlaceholder)) {
    // Set both ways, so a placeholder shown for an empty list goes away on the next fill.
    placeholder->GetNode().SetActive(paramList.empty());
    if (paramList.empty()) return;
  }
  UIItemPanel* original = ItemPanelOriginal_.Get();
  if (!original) return;
  // The early returns all come before this switch, so none of them leaves the template showing.
  original->GetNode().SetActive(true);
  for (const UIItemParam& param : paramList) {
    Node* clone = NodeExtensions::Clone(original->GetNode(), param.ObjName);
    auto* panel = clone->Get<UIItemPanel>();
    panel->SetParam(param);
    ItemPanelList_.emplace_back(panel);
  }
  original->GetNode().SetActive(false);
  // A new list starts at rate 1; to restore the parked position, call SetScrollVertical(true)
  // after filling.
  SetScrollVertical(false);
}

void UIItemList::ClearNew(std::string_view id) {
  for (const Handle<UIItemPanel>& panel : ItemPanelList_)
    if (UIItemPanel* p = panel.Get(); p && p->ID() == id) {
      p->ClearNew();
      return;
    }
}

void UIItemList::SetScrollTemporarily() {
  if (ScrollView* scroll = ScrollRect_.Get())
    UIMan::SetScrollRectVerticalRate(scroll->VerticalNormalizedPosition());
}

void UIItemList::SetScrollVertical(bool isTmpPos) {
  if (ScrollView* scroll = ScrollRect_.Get())
    scroll->SetNormalizedPosition(1, isTmpPos ? UIMan::ScrollRectVerticalRate() : 1.f);
}

bool UIItemList::IsChangeScroll() const {
  const ScrollView* scroll = ScrollRect_.Get();
  // Either direction counts: -0.01 is moving, 0.004 is not. Without a scroll view the answer is
  // false.
  return scroll && std::abs(scroll->Velocity().y) > kMovingSpeed;
}

void UIItemList::OnUpdate() {
  const StillController* viewer = StillController::Ins();
  if (ScrollView* scroll = ScrollRect_.Get())
    scroll->SetEnabled(!(viewer && viewer->IsDispStill()));
}

}  // namespace virir
