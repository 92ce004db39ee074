#pragma once
// The choice list of the Adventure scene: up to three answers, each a button in its own slot. The
// first tap on an enabled answer records its id and hides the list.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <array>
#include <span>
#include <string>

namespace virir {

class Button;
class Text;

class UIAdventureSelectItem : public NodeComponent {
 public:
  /// One choice offered: the option row's id, its caption, and whether it may be taken.
  struct ChoicesPair {
    std::string idx;
    std::string text;
    bool enabled = true;
  };
  struct Answer {
    Handle<Node> obj;
    Handle<Button> button;
    Handle<Text> text;
  };
  static constexpr size_t kSlots = 3;

  static void Describe(Fields<UIAdventureSelectItem>&) {}

  /// The title is not shown. Choices beyond the third have no slot and are left out.
  void CreateChoicesUI(const std::string& title, std::span<const ChoicesPair> choices);
  void Choices(const ChoicesPair& choice);
  void CloseChoicesUI();
  bool IsChoice() const { return isChoice_; }
  const std::string& LastChoice() const { return lastChoice_; }
  void SetLastChoice(std::string id) { lastChoice_ = std::move(id); }
  bool IsDisp() const { return isDisp_; }

 protected:
  void OnCreate() override;

 private:
  std::array<Answer, kSlots> list_;
  std::string lastChoice_;
  bool isChoice_ = false;
  bool isDisp_ = false;
};

}  // namespace virir
