#pragma once
// A light for the toon shading. A directional light shines along its node's -Z; a point light
// shines from its node, out to `range` metres. Clips may drive its colour and intensity.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/fields.h"

#include <string_view>

namespace virir {

enum class LightType : uint8_t { Directional, Point };
template <>
struct EnumNames<LightType> {
  static constexpr std::string_view names[] = {"directional", "point"};
};

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;  // metres; point lights only

  static void Describe(Fields<Light>& f);

  /// The way the light travels, in world space (directional lights).
  Vec3 Direction() const;
};

}  // namespace virir
