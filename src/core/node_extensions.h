#pragma once
// The component base's path walk and a few creation operations, for code outside a NodeComponent.
// Silent: what is not found is answered with null and reported nowhere.

#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <string_view>

namespace virir {

namespace NodeExtensions {

/// The path walk of NodeComponent::GetDeepChildObject.
Node* GetDeepChildObject(Node* self, std::string_view child_name_path);
/// The direct child of that name; null for no node or an empty name.
Node* GetChildObject(Node* obj, std::string_view child_name);

template <class T>
T* GetDeepChildComponent(Node* self, std::string_view path) {
  Node* n = GetDeepChildObject(self, path);
  return n ? n->Get<T>() : nullptr;
}

/// A descendant by a name or a '/'-separated path of names.
Node* FindNode(Node* self, std::string_view name);
Node* FindNode(Component* self, std::string_view name);

/// A copy of `self` under its own parent (or at the top of the scene), keeping local values.
Node* Clone(Node& self);
Node* Clone(Node& self, std::string name);
/// A copy of `self` under `parent`, keeping local values.
Node* CreateChild(Node& self, Node* parent);
Node* CreateChild(Node& self, Node* parent, std::string name);

}  // namespace NodeExtensions

}  // namespace virir
