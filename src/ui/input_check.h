#pragma once
// Cleans what the player typed into a name field: removes line breaks, tabs and spaces (the
// full-width one too), puts the default back when nothing is left, and keeps at most five
// characters as the game counts them (UTF-16 units; a character that would be cut in half is
// dropped whole).

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <array>
#include <string>
#include <string_view>

namespace virir {

class Text;
class TextField;

class InputCheck : public NodeComponent {
 public:
  static constexpr size_t kMaxLength = 5;

  static void Describe(Fields<InputCheck>& f);

  void Check();

  /// The cleaning by itself: blanks out, the default for nothing, cut to the length.
  static std::string Clean(std::string_view text, std::string_view default_text);

 protected:
  void OnStart() override;

 private:
  // The field's text: an entry field on the child "Text" or on this node, else the child's text.
  std::string GetText();
  void SetText(std::string text);

  Handle<TextField> Entry_;
  Handle<Text> Field_;
  bool looked_ = false;
  std::string defaultText;
  static constexpr std::array<std::string_view, 4> delWord = {"\n", "\t", "\u3000", " "};
};

}  // namespace virir
