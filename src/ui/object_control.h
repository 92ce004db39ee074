#pragma once
// Handlers for template events that switch a node of the scene on or off by its name or path.
// Only nodes that are active in the tree are found, so it cannot switch an inactive node on.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <string_view>

namespace virir {

class Node;

class ObjectControl : public Component {
 public:
  static void Describe(Fields<ObjectControl>& f) {
    f.Handler("setActiveTrue", &ObjectControl::setActiveTrue);
    f.Handler("setActiveFalse", &ObjectControl::setActiveFalse);
  }

  void setActiveTrue(std::string path) { Switch(path, true); }
  void setActiveFalse(std::string path) { Switch(path, false); }

 private:
  void Switch(std::string_view path, bool active);
  Node* FindActive(std::string_view path) const;
};

}  // namespace virir
