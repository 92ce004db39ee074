#pragma once
// Draws a camera's scene: toon-shaded meshes with GPU skinning and morph targets, each followed by
// its inverted-hull outline, then camera-facing particle quads. A mesh that cannot show in the
// camera's view is left out before its vertices cost anything.

#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"
#include "engine/render/render_types.h"
#include "engine/render/scene_draw_list.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace virir {

class GlSceneRenderer {
 public:
  GlSceneRenderer() = default;
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;
  ~GlSceneRenderer();

  std::optional<std::string> Init();
  /// Expects the target bound, and viewport and scissor on the camera's rectangle, whose size in
  /// logical units gives the aspect.
  void Draw(const SceneDrawList& scene, Vec2 viewport_size, GlResources& resources,
            FrameStats& stats);

 private:
  // The toon shader is built with only the code a draw needs: the lit surface or the flat hull,
  // each with or without the alpha cutout, sampling the second texture or not.
  static constexpr int kOutline = 1, kCutout = 2, kMixed = 4, kVariants = 8;
  // A software rasteriser transforms and bins every vertex on the calling thread and shades
  // nothing until the commands are flushed. Flushed every this many triangles, its threads shade
  // the nearer meshes while the farther ones are transformed; much smaller batches cost more in
  // waking the threads than they gain.
  static constexpr int64_t kFlushTriangles = 2000;
  struct MorphPick {
    int index[kMaxActiveMorphs] = {};
    float weight[kMaxActiveMorphs] = {};
    int count = 0;
  };
  // Whether any of the mesh may show in the camera's view: false only when the rest pose's sphere,
  // carried by every joint it may follow, grown by its morphs and its hull, lies wholly outside
  // one side of the view (a skinned vertex lies between the places its joints carry it).
  bool InView(const SceneDrawList& scene, const SceneDrawList::MeshItem& item, const GlMesh& mesh);
  // Makes the variant current, with the scene's camera and lights set on it once a draw.
  GlProgram& UseToon(const SceneDrawList& scene, int variant);
  // What the surface and its hull share: placement, skinning, morphs, texel and cutout.
  static void SetMeshUniforms(GlProgram& toon, const SceneDrawList::MeshItem& item,
                              const GlMesh& mesh, bool skinned, const MorphPick& morphs);
  void DrawMesh(const SceneDrawList& scene, const SceneDrawList::MeshItem& item, const GlMesh& mesh,
                GlResources& resources, FrameStats& stats);
  void DrawParticles(const SceneDrawList& scene, Vec2 viewport_size, GlResources& resources,
                     FrameStats& stats);

  GlProgram toon_[kVariants];
  Mat4 view_proj_{1};
  std::array<Vec4, 6> sides_{};  // of the view, in world space: inside where dot(xyz, p) + w >= 0
  int current_ = -1;             // the variant in use during a draw
  unsigned scene_set_ = 0;       // variants that have this draw's camera and lights
  GlProgram particles_;
  unsigned joint_buffer_ = 0;
  unsigned particle_vao_ = 0, particle_buffer_ = 0;
  std::vector<Mat4> joint_scratch_;
  std::vector<Vec4> sphere_scratch_;  // centre and radius, in world space
  struct Ordered {
    bool cutout;     // after the rest: a shader that may discard shades before it tests depth
    float distance;  // in front of the camera
    const SceneDrawList::MeshItem* item;
    const GlMesh* mesh;
  };
  std::vector<Ordered> order_;
  struct ParticleVertex {
    Vec3 pos;
    Vec2 uv;
    uint32_t color;
  };
  std::vector<ParticleVertex> particle_scratch_;
};

}  // namespace virir
