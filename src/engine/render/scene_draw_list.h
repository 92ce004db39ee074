#pragma once
// What a camera hands the renderer each frame: its lights, the meshes it sees with their toon
// materials, joint matrices and morph weights, and particle quads. Meshes are opaque (or cut
// out), drawn with depth test; particles follow, facing the camera, in the order given.

#include "engine/math.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"

#include <optional>
#include <span>
#include <vector>

namespace virir {

struct DirectionalLight {
  Vec3 direction{0, -1, 0};  // the way the light travels, world space
  Color color = Color::White();
  float intensity = 1;
};

/// Flat bands of light and shade, a rim, and an outline drawn as the mesh's back faces pushed out.
struct ToonMaterial {
  TextureHandle texture;   // none: white
  TextureHandle texture2;  // blended over the first by texture_mix
  float texture_mix = 0;   // 0: the first texture only, 1: the second only
  Color tint = Color::White();
  Color shade_color{0.72f, 0.66f, 0.82f, 1};  // multiplies the base colour where in shade
  int bands = 2;                              // 2: lit and shade; 3: a half-lit band between
  float shade_threshold = 0;                  // N.L (-1..1) below which the surface is in shade
  float lit_threshold = 0.5f;                 // three bands: N.L above which it is fully lit
  float band_softness = 0.02f;                // width of the step between bands, in N.L
  Color rim_color = Color::White();
  float rim_strength = 0;   // 0: no rim
  float rim_power = 4;      // higher: a thinner rim
  float outline_width = 0;  // metres; 0: no outline
  Color outline_color{0.11f, 0.14f, 0.25f, 1};
  float alpha_cutoff = 0;  // above 0: texels with less alpha are cut out (hair, lashes)
  bool double_sided = false;
};

struct MeshDraw {
  MeshHandle mesh;
  /// Mesh space to world. For a skinned mesh the joint matrices come first: a vertex goes to
  /// model * (sum of weight * joint matrix) * position, so joints given in world space take an
  /// identity model. Scale uniformly: normals are turned by the same matrix.
  Mat4 model{1};
  ToonMaterial material{};
};

struct Particle {
  Vec3 position{0};              // world
  Vec2 size{0.1f, 0.1f};         // metres
  float rotation = 0;            // radians, in the screen plane
  Rect uv{0, 0, 1, 1};           // as UiSprite::uv
  Color color = Color::White();  // straight alpha
};

enum class ParticleBlend : uint8_t { Alpha, Additive };

class SceneDrawList {
 public:
  struct MeshItem {
    MeshDraw draw;
    uint32_t joint_begin, joint_count;  // in Joints()
    uint32_t morph_begin, morph_count;  // in MorphWeights()
  };
  struct ParticleItem {
    TextureHandle texture;
    ParticleBlend blend;
    uint32_t begin, count;  // in Particles()
  };

  Camera camera;
  Color ambient{0.25f, 0.25f, 0.3f, 1};
  /// Clears the camera's viewport first; none draws over what is there. Depth is always cleared.
  std::optional<Color> clear_color;

  /// Lights past kMaxLights are ignored.
  void AddLight(const DirectionalLight& light);
  /// Joint matrices: at most kMaxJoints, the rest ignored. Morph weights: one per target of the
  /// mesh, in its order; the first kMaxActiveMorphs that are not zero apply.
  void AddMesh(const MeshDraw& draw, std::span<const Mat4> joints = {},
               std::span<const float> morph_weights = {});
  /// One draw: a group of particles sharing a texture (none: white squares) and a blend.
  void AddParticles(TextureHandle texture, ParticleBlend blend, std::span<const Particle> group);
  /// Drops lights, meshes and particles; keeps camera, ambient and clear colour.
  void Clear();

  std::span<const DirectionalLight> Lights() const { return lights_; }
  std::span<const MeshItem> Meshes() const { return meshes_; }
  std::span<const Mat4> Joints() const { return joints_; }
  std::span<const float> MorphWeights() const { return morph_weights_; }
  std::span<const ParticleItem> ParticleGroups() const { return particle_groups_; }
  std::span<const Particle> Particles() const { return particles_; }
  void AddToHash(class Hasher& h) const;

 private:
  std::vector<DirectionalLight> lights_;
  std::vector<MeshItem> meshes_;
  std::vector<Mat4> joints_;
  std::vector<float> morph_weights_;
  std::vector<ParticleItem> particle_groups_;
  std::vector<Particle> particles_;
};

}  // namespace virir
