#pragma once
// How one light stands in one time of day. In content it is a map of its fields:
//   {Enable: true, Pos: [0, 3, 1], Rot: [50, -30, 0], Range: 10, Color: [1, 0.9, 0.8, 1],
//    Intensity: 1.1}

#include "engine/math.h"
#include "engine/scene/field_traits.h"

namespace virir {

struct LightSetting {
  bool Enable = true;
  Vec3 Pos{0};
  Vec3 Rot{0};  // degrees
  float Range = 10;
  Color Color_ = Color::White();
  float Intensity = 1;
};

template <>
struct FieldTraits<LightSetting> : ValueCodec<LightSetting> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
};

}  // namespace virir
