/*
 * Takes both world rotations apart into Euler angles, replaces x, and z too for Axis::xz, and
 * writes the result back; without a base joint the node is left alone.
 */
#include "presentation/character/sub_joint.h"

#include "engine/scene/node.h"

namespace virir {

void SubJoint::Describe(Fields<SubJoint>& f) {
  f.Field("BaseJoint", &SubJoint::BaseJoint).Field("type", &SubJoint::type);
}

void SubJoint::OnLate() {
  const Node* base = BaseJoint.Get();
  if (!base) return;
  const Vec3 from = QuatToEuler(base->WorldRotation());
  Vec3 own = QuatToEuler(GetNode().WorldRotation());
  own.x = from.x;
  if (type == Axis::xz) own.z = from.z;
  GetNode().SetWorldRotation(EulerToQuat(own));
}

}  // namespace virir
