#pragma once
// The name entry window: family name and given name, each typed on the on-screen keyboard after a
// tap on its field, five characters at most; at a desktop keyboard Tab moves between the fields.
// OK checks both names and goes on, or reports a character that a name may not hold.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace virir {

class Animator;
class Button;
class Text;
class UiImage;

class UIAdventureNameInputDialog00 : public NodeComponent {
 public:
  enum class InputType : int { None = 0, Family = 1, First = 2 };
  /// A name keeps at most this many UTF-16 units.
  static constexpr int kMaxUnits = 5;

  static void Describe(Fields<UIAdventureNameInputDialog00>&) {}

  void OpenDialog(std::function<void()> ok, std::function<void()> error);
  void DeleteName();
  std::string FamilyName() const;
  std::string FirstName() const;
  InputType CurrentInputType() const { return inputType_; }

  /// A name that is not empty, holds no forbidden character and only characters of the allowed
  /// ranges (kana, ideographs, full-width Latin letters).
  static bool CheckInvalid(std::string_view name);
  /// The keyboard's text without line breaks, cut to its first five UTF-16 units; a character
  /// that would be cut in half is left out whole.
  static std::string CutName(std::string_view text);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OpenKeyboard(InputType type);
  /// Tab: the keyboard leaves its field for the other one, or opens on the first.
  void MoveField(int step);
  void MarkField();
  bool CheckName() const;

  Handle<Animator> animator_;
  Handle<Text> text00_;
  Handle<Text> text01_;
  Handle<Button> button_;
  Handle<UiImage> field00_;  // the fields' pictures, washed while the keyboard writes into them
  Handle<UiImage> field01_;
  std::function<void()> okAction_;
  std::function<void()> errorAction_;
  InputType inputType_ = InputType::None;
};

}  // namespace virir
