#include "presentation/character/neck_rotator.h"

#include "engine/scene/node.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace virir {

void NeckRotator::Describe(Fields<NeckRotator>& f) {
  f.Field("_joint", &NeckRotator::joint)
      .Field("Target", &NeckRotator::Target)
      .Field("Speed", &NeckRotator::Speed);
}

// Nodes look along their -Z, so the look rotation points -Z at the target with world up as up.
void NeckRotator::OnLate() {
  Node* j = joint.Get();
  const Node* target = Target.Get();
  if (!j || !target) return;
  const Vec3 to = target->WorldPosition() - j->WorldPosition();
  if (glm::length(to) < 1e-6f) return;
  const Vec3 dir = glm::normalize(to);
  Vec3 up{0, 1, 0};
  if (std::abs(glm::dot(dir, up)) > 0.9999f) up = Vec3{0, 0, 1};
  const Quat look = glm::quatLookAt(dir, up);
  j->SetWorldRotation(glm::slerp(j->WorldRotation(), look, std::clamp(Speed, 0.0f, 1.0f)));
}

}  // namespace virir
