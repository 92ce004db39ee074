#pragma once
// A townsperson's icon that picks its picture from its own node's name: the two characters at
// positions 8 and 9 name the person ("npc_" and those two), and a character other than "0" at
// position 11 adds a decal picture on the child "decal".

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace virir {

class UINpcIcon : public Component {
 public:
  static void Describe(Fields<UINpcIcon>&) {}

  /// The picture and the decal picture named by a node name; none when the name is too short.
  struct Names {
    std::string icon;
    std::optional<std::string> decal;
  };
  static std::optional<Names> PictureNames(std::string_view node_name);

 protected:
  void OnCreate() override;
};

}  // namespace virir
