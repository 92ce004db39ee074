#pragma once
// A cylinder with round ends along one axis of its node: `height` from end to end, caps included
// (a height under twice the radius makes it a ball).

#include "engine/scene/field_traits.h"
#include "engine/scene3d/collider.h"

#include <string_view>

namespace virir {

enum class CapsuleAxis : uint8_t { X, Y, Z };
template <>
struct EnumNames<CapsuleAxis> {
  static constexpr std::string_view names[] = {"x", "y", "z"};
};

class CapsuleCollider : public Collider {
 public:
  CapsuleAxis axis = CapsuleAxis::Y;
  float radius = 0.5f;
  float height = 2;

  static void Describe(Fields<CapsuleCollider>& f);

 protected:
  std::optional<LocalHit> IntersectLocal(Vec3 origin, Vec3 direction) const override;
};

}  // namespace virir
