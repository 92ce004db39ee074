#pragma once
// Makes a joint copy the world angles of another after each frame's animation: its x (or x and
// z), keeping its own others. For a joint that follows the body's bend without its own curves.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class SubJoint : public Component {
 public:
  enum class Axis : int { x = 0, xz = 1 };

  Handle<Node> BaseJoint;
  Axis type = Axis::x;

  static void Describe(Fields<SubJoint>& f);

 protected:
  void OnLate() override;
};

template <>
struct EnumNames<SubJoint::Axis> {
  static constexpr std::string_view names[] = {"x", "xz"};
};

}  // namespace virir
