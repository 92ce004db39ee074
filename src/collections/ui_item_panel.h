#pragma once
// One entry of the item list: the item's icon, name, count and marks, and a press.

#include "collections/ui_item_param.h"
#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>

namespace virir {

class Text;
class UIButton;
class UiImage;

class UIItemPanel : public NodeComponent {
 public:
  static void Describe(Fields<UIItemPanel>&) {}

  const std::string& ID() const { return ID_; }
  void SetParam(const UIItemParam& param);
  void ClearNew();

 protected:
  void OnCreate() override;

 private:
  std::string ID_;
  Handle<UIButton> Button_;
  Handle<Text> ChildNum_, MomNum_;
  Handle<UiImage> ItemImage_;
  Handle<Text> ItemName_;
  Handle<UiImage> KeyImage_;  // a template may have none
};

}  // namespace virir
