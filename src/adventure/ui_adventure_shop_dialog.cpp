/*
 * Fills one window with either shop goods or cafeteria dishes and keeps the row that the player
 * taps. Both fills go through Open, which wires the close button and empties the list, then make
 * rows with CreateSelNode, set whether these can be tapped and start the opening animation. A tap
 * copies the row into SelectItem_, which stays set until it is replaced or cleared from outside,
 * by SetButtonEnabled or by the next fill.
 */
#include "adventure/ui_adventure_shop_dialog.h"

#include "collections/item_man.h"
#include "core/string_extensions.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "flow/resource_manager.h"
#include "progress/adventure_man.h"
#include "ui/dialog_system.h"
#include "ui/localization.h"

#include <algorithm>

namespace virir {

namespace {
// Null when the row has no node at the path or that node has no T, so each caller tests the
// result.
template <class T>
T* Part(Node* row, std::string_view path) {
  Node* n = NodeComponent::GetDeepChildObject(row, path);
  return n ? n->Get<T>() : nullptr;
}
}  // namespace

// Runs on whichever comes first, the component's creation or a fill, which can reach the window
// while its node has never been active.
void UIAdventureShopDialog::Init() {
  if (isEndInit_) return;
  isEndInit_ = true;
  title_.Reset(GetSafeDeepChildComponent<Text>("Window/Title/Text00"));
  button_.Reset(GetSafeDeepChildComponent<Button>("Window/CloseBtn"));
  listParent_.Reset(GetDeepChildObject("Window/ItemListPanel/List"));
  animator_.Reset(GetSafeDeepChildComponent<Animator>("Window"));
}

void UIAdventureShopDialog::OnUpdate() {
  Button* close = button_.Get();
  if (!close || !close->Interactable() || SelectItem_) return;
  // Takes the back key before pressing, so that another window that asks IsBackKeyTaken does not
  // act on the same press. Press goes through the button and so runs the handler set in Open.
  if (GetNode().GetWorld().GetInput().Back() && !DialogSystem::IsBackKeyTaken()) {
    DialogSystem::TakeBackKey();
    close->Press();
  }
}

void UIAdventureShopDialog::Open() {
  Init();
  if (Text* title = title_.Get()) title->SetText(std::string(kTitle));
  if (Button* close = button_.Get()) {
    close->on_click.RemoveAll();
    // Closing only deactivates the node; the rows and the selection stay until the next Open.
    close->on_click.Add([this] { GetNode().SetActive(false); });
  }
  DeleteItemList();
}

void UIAdventureShopDialog::CreateGeneralShopUI() {
  Open();
  if (const AdventureMan* adventure = AdventureMan::Ins())
    for (const std::string& id : adventure->SelectShopList()) CreateSelNode(id, "", 1);
  SetButtonEnabled(true);
  if (Animator* animator = animator_.Get()) animator->SetTrigger("OpenTrigger");
}

void UIAdventureShopDialog::CreateCafeteriaShopUI() {
  Open();
  if (const AdventureMan* adventure = AdventureMan::Ins()) {
    const auto& dishes = adventure->Sheet(AdventureMan::SheetNameArea::shokudo_T);
    // The day's list gives the dish and its value, and the sheet row with the same GetItemID adds
    // the item that the dish needs.
    for (const auto& [dish, value] : adventure->SelectCafeList().Data()) {
      const auto row = std::find_if(dishes.begin(), dishes.end(),
                                    [&](const auto& r) { return r.GetItemID == dish; });
      if (row != dishes.end()) CreateSelNode(dish, row->GetTermItemID, value);
    }
  }
  // Has to follow the loop, since it reaches only rows that are already in itemList_.
  SetButtonEnabled(false);
  if (Animator* animator = animator_.Get()) animator->SetTrigger("OpenTrigger");
}

void UIAdventureShopDialog::SetButtonEnabled(bool flag) {
  for (Item& item : itemList_)
    if (Button* b = item.button.Get()) b->SetInteractable(flag);
  SelectItem_.reset();
}

void UIAdventureShopDialog::CreateSelNode(const std::string& itemID, const std::string& needItemID,
                                          int value) {
  const ItemMan* items = ItemMan::Ins();
  // An item without data still gets a row: its id stands in for the name and the icon name is
  // empty.
  const ItemMan::ItemData* data = items ? items->GetItemData(itemID) : nullptr;
  Node* parent = listParent_.Get();
  if (!parent) return;
  Node* node = CreateFromResources(kRowTemplate, parent, false);
  if (!node) return;
  node->SetName("Node_" + itemID);
  Item item;
  item.button.Reset(node->Get<Button>());
  item.itemName.Reset(Part<Text>(node, "Text00"));
  item.needItem.Reset(Part<Text>(node, "Text01"));
  item.isNeedItem.Reset(Part<Text>(node, "Text02"));
  item.icon.Reset(Part<UiImage>(node, "Image"));
  item.itemid = itemID;
  item.matid = needItemID;
  // Only colours the name here: value 1 gives plain text, 0 gives red. The button follows
  // SetButtonEnabled alone, so a red row can be tapped too, and whoever reads the selection tells
  // by isEnable.
  item.isEnable = value == 1;
  if (Text* label = item.isNeedItem.Get())
    label->SetText(needItemID.empty()
                       ? std::string()
                       : localization::GetInstance().getKey("yxk_ui_Dialog_Shop1_Text02"));
  if (Text* need = item.needItem.Get())
    need->SetText(needItemID.empty() || !items ? std::string() : items->GetName(needItemID));
  if (UiImage* icon = item.icon.Get()) ResourceManager::SetSprite(icon, data ? data->IconID : "");
  const std::string name = data ? data->Name : itemID;
  if (Text* label = item.itemName.Get())
    label->SetText(item.isEnable ? name : StringExtensions::Red(name));
  // The handler copies the item, so it must be made before the item is moved into the list below.
  // While a selection stands, further taps change nothing.
  if (Button* b = item.button.Get())
    b->on_click.Add([this, row = item] {
      if (!SelectItem_) SelectItem_ = row;
    });
  itemList_.push_back(std::move(item));
}

void UIAdventureShopDialog::DeleteItemList() {
  if (Node* parent = listParent_.Get())
    while (parent->ChildCount() > 0) {
      Node* child = parent->Child(parent->ChildCount() - 1);
      child->SetParent(nullptr);  // out of the list at once; gone at the end of the frame
      GetNode().GetWorld().Destroy(child);
    }
  itemList_.clear();
  SelectItem_.reset();
}

}  // namespace virir
