#pragma once
// The index of a character model's mesh parts and skeleton joints by name, for the costume switch
// and for whatever hangs on a joint. The face model is indexed first, so a joint name that both
// skeletons have finds the face's joint; the face skeleton therefore moves with the body's.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace virir {

class ModelJointData : public NodeComponent {
 public:
  std::vector<Handle<Node>> Parts;
  std::unordered_map<std::string, int> PartsIndex;
  std::vector<Handle<Node>> Joint;
  std::unordered_map<std::string, int> JointIndex;

  static void Describe(Fields<ModelJointData>&) {}

  void Init();
  /// Builds the index first when it is not built.
  Node* getJoint(std::string_view name);
  /// Uses the index as it stands: nothing before Init.
  Node* getParts(std::string_view name) const;
  void Reset() { initflag_ = false; }
  bool IsInit() const { return initflag_; }

 protected:
  void OnCreate() override { Init(); }

 private:
  void AddParts(Node& root);
  void AddJoints(Node& joint);

  bool initflag_ = false;
};

}  // namespace virir
