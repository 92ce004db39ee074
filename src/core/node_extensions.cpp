/*
 * Finds and copies nodes through free functions. The lookups turn a null start into a null answer,
 * while both Clone forms and the named CreateChild end in the plain CreateChild, which makes the
 * copy.
 */
#include "core/node_extensions.h"

#include "core/node_component.h"
#include "engine/scene/world.h"

namespace virir {

namespace {
// Reaches the component base's walk without its reports.
struct SilentWalk : NodeComponent {
  // Walk is protected, so deriving from NodeComponent is what gives access to it; no SilentWalk
  // object is made here.
  static Node* Run(Node* start, std::string_view path) { return Walk(start, path, false); }
};
}  // namespace

namespace NodeExtensions {

Node* GetDeepChildObject(Node* self, std::string_view child_name_path) {
  return self ? SilentWalk::Run(self, child_name_path) : nullptr;
}

Node* GetChildObject(Node* obj, std::string_view child_name) {
  if (!obj || child_name.empty()) return nullptr;
  return obj->FindChild(child_name);
}

Node* FindNode(Node* self, std::string_view name) { return self ? self->Find(name) : nullptr; }
Node* FindNode(Component* self, std::string_view name) {
  return self ? self->GetNode().Find(name) : nullptr;
}

Node* Clone(Node& self) { return CreateChild(self, self.Parent()); }
Node* Clone(Node& self, std::string name) {
  return CreateChild(self, self.Parent(), std::move(name));
}

Node* CreateChild(Node& self, Node* parent) {
  // `false` keeps the local values, so the copy has the same offset from `parent` as the original
  // has from its own parent.
  return self.GetWorld().Instantiate(self, parent, false);
}
Node* CreateChild(Node& self, Node* parent, std::string name) {
  Node* copy = CreateChild(self, parent);
  if (copy) copy->SetName(std::move(name));
  return copy;
}

}  // namespace NodeExtensions

}  // namespace virir
