/*
 * Resolves slash-separated paths to nodes, copies templates into the component's world and
 * switches children on or off. The path lookups all go through Walk, while CreateFromResources
 * hands LoadTemplateRoot's result to CreateFromTemplate. A miss passes along these chains as a
 * null pointer, so callers have to test what they get.
 */
#include "core/node_component.h"

#include "core/asset_bundle_manager.h"
#include "engine/assets/template.h"

namespace virir {

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::string& NodeComponent::LogHeader() {
  static const std::string header = StringExtensions::Yellow("[UI] ");
  return header;
}

const std::string& NodeComponent::ErrorHeader() {
  static const std::string header =
      StringExtensions::Red("[Er]") + StringExtensions::Yellow("[UI] ");
  return header;
}

// Handles one part per pass. From a node A with parent P, "../B" steps to P and then to P's child
// B, while "B/" ends in an empty part and so gives null.
Node* NodeComponent::Walk(Node* start, std::string_view path, bool report) {
  if (path.empty()) return start;
  Node* current = start;
  size_t pos = 0;
  while (true) {
    const size_t slash = path.find('/', pos);
    const std::string_view part =
        path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    // A miss does not end the loop: each later part lands here, so with `report` set one bad name
    // can send several messages. A name missing at the last part sends none from this walk.
    if (!current) {
      if (report) ErrorUI("オブジェクトがありません");
    } else if (part == "..") {
      if (!current->Parent()) {
        // At a root the rest of the path is ignored and the root is the answer.
        if (report) ErrorUI("親がありません");
        return current;
      }
      current = current->Parent();
    } else if (part.empty()) {
      if (report) ErrorUI("名前がありません");
      current = nullptr;
    } else {
      current = current->FindChild(part);
    }
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return current;
}

Node* NodeComponent::GetDeepChildObject(std::string_view child_name_path) const {
  return Walk(&GetNode(), child_name_path, true);
}

Node* NodeComponent::GetDeepChildObject(std::string_view child_name_path, bool active) const {
  Node* n = GetDeepChildObject(child_name_path);
  if (n) n->SetActive(active);
  return n;
}

Node* NodeComponent::GetDeepChildObject(Node* obj, std::string_view child_name_path) {
  return Walk(obj, child_name_path, true);
}

Node* NodeComponent::GetChildObject(std::string_view child_name) const {
  return GetNode().FindChild(child_name);
}

Node* NodeComponent::CreateFromTemplate(const Node* original, Node* parent,
                                        bool world_position_stays) {
  // Also covers a failed load, since CreateFromResources passes LoadTemplateRoot's null straight
  // in.
  if (!original) {
    Debug::LogError(ErrorHeader() + "オブジェクトがありません", this);
    return nullptr;
  }
  return GetNode().GetWorld().Instantiate(*original, parent, world_position_stays);
}

const Node* NodeComponent::LoadTemplateRoot(std::string_view path) {
  const auto t = AB::AssetBundleManager::LoadAsset<Template>(path);
  return t ? t->root.Get() : nullptr;
}

Node* NodeComponent::CreateFromResources(std::string_view path, Node* parent,
                                         bool world_position_stays) {
  return CreateFromTemplate(LoadTemplateRoot(path), parent, world_position_stays);
}

void NodeComponent::SetActiveChildren(bool active) {
  Node& node = GetNode();
  for (size_t i = 0; i < node.ChildCount(); ++i)
    if (Node* child = node.Child(i)) child->SetActive(active);
}

}  // namespace virir
