#pragma once
// The scrolling list of item icons that the gallery's item page and the gift screen share: one
// panel per entry, cloned from the list's template, or a placeholder when there is none. It holds
// still while the still viewer is open.

#include "collections/ui_item_param.h"
#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string_view>
#include <vector>

namespace virir {

class ScrollView;
class UIItemPanel;
class UiImage;

class UIItemList : public NodeComponent {
 public:
  static constexpr float kMovingSpeed = 0.005f;

  static void Describe(Fields<UIItemList>&) {}

  void Open(bool isBgDisp);
  void Close();
  void CreateItemList(const std::vector<UIItemParam>& paramList);
  /// Hides the new mark of the first panel of the item; nothing when none shows it.
  void ClearNew(std::string_view id);
  void SetScrollTemporarily();
  void SetScrollVertical(bool isTmpPos);
  bool IsChangeScroll() const;
  const std::vector<Handle<UIItemPanel>>& Panels() const { return ItemPanelList_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void DestroyPanels();

  Handle<UIItemPanel> ItemPanelOriginal_;
  std::vector<Handle<UIItemPanel>> ItemPanelList_;
  Handle<ScrollView> ScrollRect_;
  Handle<UiImage> BgImage_;
};

}  // namespace virir
