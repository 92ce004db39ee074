#pragma once
/// Fills a fixed label of a template from the UI text table when the label is created: the key
/// is set in the template, and "<br>" in the text becomes a line break.

#include "core/node_component.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class YxkKeyText : public NodeComponent {
 public:
  static void Describe(Fields<YxkKeyText>& f) {
    f.Field("mKey", &YxkKeyText::mKey).Field("PathCHT", &YxkKeyText::PathCHT);
  }

  std::string mKey;
  /// Kept for the templates that name it. Every label of this game is drawn with the one
  /// Traditional-Chinese face of the text engine, so no label needs its font swapped.
  std::string PathCHT = "Fonts/NotoSansCJKtc-Regular";

 protected:
  void OnCreate() override;
};

}  // namespace virir
