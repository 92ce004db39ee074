#pragma once
// The name confirmation window: the full name with its honorific; OK stores it for the text tags,
// Cancel (or the back key) goes back to the entry with both names kept.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string>

namespace virir {

class Animator;
class Button;
class Text;

class UIAdventureNameInputDialog01 : public NodeComponent {
 public:
  static void Describe(Fields<UIAdventureNameInputDialog01>&) {}

  void OpenDialog(const std::string& familyName, const std::string& firstName,
                  std::function<void()> ok, std::function<void()> cancel);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Cancel();

  Handle<Animator> animator_;
  Handle<Text> text_;
  Handle<Button> buttonOk_;
  Handle<Button> buttonCancel_;
  std::function<void()> okAction_;
  std::function<void()> cancelAction_;
};

}  // namespace virir
