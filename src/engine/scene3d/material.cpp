/*
 * Reads a material from a content map, one key at a time, writing each part straight into the
 * target. Parts that the map leaves out keep the value they had. A bad or unknown part makes the
 * result false but does not stop the loop, so one load can report several errors.
 */
#include "engine/scene3d/material.h"

#include <string_view>
#include <typeindex>

namespace virir {

bool FieldTraits<Material>::Load(const Value& v, void* f, LoadContext& ctx) const {
  auto& m = *static_cast<Material*>(f);
  if (!v.IsMap()) {
    ctx.Error(v, "a material is a map of its parts");
    return false;
  }
  bool ok = true;
  for (const auto& [key, value] : v.map) {
    auto texture = [&](std::shared_ptr<const Texture>& out) {
      // An explicit null clears the texture, whereas leaving the key out keeps it. The static cast
      // relies on asking for the asset by the Texture type.
      out = value.IsNull()
                ? nullptr
                : std::static_pointer_cast<const Texture>(ctx.LoadAsset(typeid(Texture), value));
    };
    // With &= the load runs even when an earlier part has failed.
    auto number = [&](float& out) { ok &= CodecFor<float>().Load(value, &out, ctx); };
    auto color = [&](Color& out) { ok &= CodecFor<Color>().Load(value, &out, ctx); };
    if (key == "name")
      ok &= CodecFor<std::string>().Load(value, &m.name, ctx);
    else if (key == "texture")
      texture(m.texture);
    else if (key == "texture2")
      texture(m.texture2);
    else if (key == "mix")
      number(m.texture_mix);
    else if (key == "tint")
      color(m.tint);
    else if (key == "shadeColor")
      color(m.shade_color);
    else if (key == "rimColor")
      color(m.rim_color);
    else if (key == "rimStrength")
      number(m.rim_strength);
    else if (key == "rimPower")
      number(m.rim_power);
    else if (key == "outlineWidth")
      number(m.outline_width);
    else if (key == "outlineColor")
      color(m.outline_color);
    else if (key == "alphaCutoff")
      number(m.alpha_cutoff);
    else if (key == "doubleSided")
      ok &= CodecFor<bool>().Load(value, &m.double_sided, ctx);
    else {
      ctx.Error(value, "unknown material part \"" + key + "\"");
      ok = false;
    }
  }
  return ok;
}

}  // namespace virir
