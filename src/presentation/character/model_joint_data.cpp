/*
 * Builds two lists from the face and body models, mesh parts and joints, and then a map from each
 * name to its position in the list. The first node with a name wins, so the order of the calls in
 * Init decides what a shared name finds. getJoint starts the build when needed, while getParts
 * does not.
 */
#include "presentation/character/model_joint_data.h"

#include "core/platform_log.h"

#include <algorithm>

namespace virir {

void ModelJointData::Init() {
  // Set before the models are searched, so a failed build is not repeated, with its error, by each
  // getJoint; Reset or a direct Init tries again.
  initflag_ = true;
  Parts.clear();
  PartsIndex.clear();
  Joint.clear();
  JointIndex.clear();
  Node& node = GetNode();
  Node* face = node.FindChild("hm101");
  if (!face) face = node.FindChild("hm102");
  Node* body = node.FindChild("hm001");
  if (!body) body = node.FindChild("hm002");
  Node* face_null = face ? face->FindChild("null") : nullptr;
  Node* body_null = body ? body->FindChild("null") : nullptr;
  if (!face_null || !body_null) {
    PlatformLogError(node.Name() +
                     ": a character model needs hm101 or hm102 and hm001 or hm002, "
                     "each with a \"null\" joint; no part or joint can be found");
    return;
  }
  AddParts(*face);
  AddJoints(*face_null);
  AddParts(*body);
  AddJoints(*body_null);
  // The maps hold list positions, so they are filled once both lists are complete.
  for (size_t i = 0; i < Parts.size(); ++i) PartsIndex.emplace(Parts[i]->Name(), int(i));
  for (size_t i = 0; i < Joint.size(); ++i) JointIndex.emplace(Joint[i]->Name(), int(i));
}

void ModelJointData::AddParts(Node& root) {
  for (const auto& child : root.Children()) {
    // The skeleton root is indexed by AddJoints instead.
    if (child->Name() == "null") continue;
    if (std::none_of(Parts.begin(), Parts.end(),
                     [&](const Handle<Node>& p) { return p->Name() == child->Name(); }))
      Parts.emplace_back(child.get());
  }
}

// The root joint itself, then every active node below it, depth first.
void ModelJointData::AddJoints(Node& joint) {
  if (std::none_of(Joint.begin(), Joint.end(),
                   [&](const Handle<Node>& j) { return j->Name() == joint.Name(); }))
    Joint.emplace_back(&joint);
  // Children are visited even when the joint's own name was already taken: the body's "null" is
  // not added, but joints that just the body has are still found below it. An inactive child is
  // left out with its whole subtree.
  for (const auto& child : joint.Children())
    if (child->ActiveSelf()) AddJoints(*child);
}

Node* ModelJointData::getJoint(std::string_view name) {
  if (!initflag_) Init();
  if (name.empty()) return nullptr;
  auto it = JointIndex.find(std::string(name));
  return it == JointIndex.end() ? nullptr : Joint[size_t(it->second)].Get();
}

Node* ModelJointData::getParts(std::string_view name) const {
  auto it = PartsIndex.find(std::string(name));
  if (it == PartsIndex.end()) {
    ErrorUI("no part ", name);
    return nullptr;
  }
  return Parts[size_t(it->second)].Get();
}

}  // namespace virir
