#pragma once
// The look of one part of a mesh: two textures blended by a mix, a tint, toon shading with a shade
// colour, a rim and an outline. A model's file gives each part its material; every renderer holds
// copies of its own, so the game can blend a blush in or swap a costume on one character only.

#include "engine/assets/asset.h"
#include "engine/math.h"
#include "engine/scene/field_traits.h"

#include <memory>
#include <string>

namespace virir {

struct Material {
  std::string name;                           // as in the model file
  std::shared_ptr<const Texture> texture;     // none: white
  std::shared_ptr<const Texture> texture2;    // blended over the first by texture_mix
  float texture_mix = 0;                      // 0: the first texture only, 1: the second only
  Color tint = Color::White();                // multiplies the textures (the base colour)
  Color shade_color{0.72f, 0.66f, 0.82f, 1};  // multiplies the base colour where in shade
  Color rim_color = Color::White();
  float rim_strength = 0;   // 0: no rim
  float rim_power = 4;      // higher: a thinner rim
  float outline_width = 0;  // metres; 0: no outline
  Color outline_color{0.11f, 0.14f, 0.25f, 1};
  float alpha_cutoff = 0;  // above 0: texels with less alpha are cut out
  bool double_sided = false;
};

/// In content a material is a map of its parts: {texture: Textures/Skin, mix: 0.5, tint:
/// "#FFE0E0"}.
template <>
struct FieldTraits<Material> : ValueCodec<Material> {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override;
};

}  // namespace virir
