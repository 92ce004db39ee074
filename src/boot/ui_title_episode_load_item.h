#pragma once
// One entry of the title's episode backup list: its label names the episode it starts from.

#include "core/node_component.h"
#include "core/ui_def.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class UITitleEpisodeLoadItem : public NodeComponent {
 public:
  static void Describe(Fields<UITitleEpisodeLoadItem>&) {}

  /// The child "Text" becomes the label, with the episode number as a full-width digit.
  void Setup(UIDef::Chara chara, int episodeNumber);
  /// "０" to "９" for 0 to 9, empty for any other value.
  static std::string TwoDoubleByteCharacter(int value);
};

}  // namespace virir
