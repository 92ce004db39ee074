/*
 * Looks up a renderer's materials by name, mesh part or animated property. The pointers handed out
 * lead into the materials vector, so they hold only until it reallocates or drops entries.
 */
#include "engine/scene3d/mesh_renderer.h"

namespace virir {

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
  f.Field("mesh", &MeshRenderer::mesh).Field("materials", &MeshRenderer::materials);
}

Material* MeshRenderer::FindMaterial(std::string_view name) {
  for (Material& m : materials)
    if (m.name == name) return &m;
  return nullptr;
}

const Material* MeshRenderer::MaterialOf(size_t part) const {
  if (materials.empty()) return nullptr;
  // With 2 materials, part 5 gives min(5, 1) = 1, the last.
  return &materials[std::min(part, materials.size() - 1)];
}

float* MeshRenderer::AnimatedFloat(std::string_view property) {
  if (property == "mix") return materials.empty() ? nullptr : &materials[0].texture_mix;
  if (property.starts_with("mix:")) {
    Material* m = FindMaterial(property.substr(4));
    return m ? &m->texture_mix : nullptr;
  }
  return nullptr;
}

}  // namespace virir
