#pragma once
// The list window of a shop or cafeteria visit: today's goods or dishes, one row each, made from
// the row template. A tap makes a row the selection until the conversation clears it; the close
// mark, or the back key while nothing is selected, hides the whole window.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <optional>
#include <string>
#include <vector>

namespace virir {

class Animator;
class Button;
class Text;
class UiImage;

class UIAdventureShopDialog : public NodeComponent {
 public:
  /// One row of the list.
  struct Item {
    Handle<Button> button;
    Handle<Text> itemName;
    Handle<Text> isNeedItem;  // the label in front of the needed item
    Handle<Text> needItem;
    Handle<UiImage> icon;
    std::string itemid;
    std::string matid;  // the item a dish uses up; empty when it needs none
    bool isEnable = false;
  };

  static constexpr std::string_view kRowTemplate = "Prefabs/UI/SelectItemNode";
  /// The list's title; both lists share it.
  static constexpr std::string_view kTitle = "本日の商品";

  static void Describe(Fields<UIAdventureShopDialog>&) {}

  /// Fills the window with today's goods of the general shop, every row enabled.
  void CreateGeneralShopUI();
  /// Fills the window with today's dishes; the rows stay disabled until the conversation enables
  /// them. A dish without a row in the cafeteria's table is left out.
  void CreateCafeteriaShopUI();
  /// Enables or disables every row and clears the selection.
  void SetButtonEnabled(bool flag);
  const std::optional<Item>& SelectItem() const { return SelectItem_; }
  void SetSelectItem(std::optional<Item> item) { SelectItem_ = std::move(item); }
  const std::vector<Item>& ItemList() const { return itemList_; }

 protected:
  void OnCreate() override { Init(); }
  void OnUpdate() override;

 private:
  void Init();
  void Open();
  void CreateSelNode(const std::string& itemID, const std::string& needItemID, int value);
  void DeleteItemList();

  Handle<Text> title_;
  Handle<Button> button_;
  Handle<Node> listParent_;
  Handle<Animator> animator_;
  std::vector<Item> itemList_;
  std::optional<Item> SelectItem_;
  bool isEndInit_ = false;
};

}  // namespace virir
