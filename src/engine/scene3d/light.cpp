/*
 * Names a light's fields for content and turns its node's world rotation into the direction the
 * light travels.
 */
#include "engine/scene3d/light.h"

#include "engine/scene/node.h"

namespace virir {

void Light::Describe(Fields<Light>& f) {
  f.Field("lightType", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range);
}

Vec3 Light::Direction() const { return glm::normalize(GetNode().WorldRotation() * Vec3(0, 0, -1)); }

}  // namespace virir
