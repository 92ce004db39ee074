#pragma once
// Draws a camera's scene: toon-shaded meshes with GPU skinning and morph targets, each followed by
// its inverted-hull outline, then camera-facing particle quads.

#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"
#include "engine/render/render_types.h"
#include "engine/render/scene_draw_list.h"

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
  void DrawMesh(const SceneDrawList& scene, const SceneDrawList::MeshItem& item, const GlMesh& mesh,
                GlResources& resources, FrameStats& stats);
  void DrawParticles(const SceneDrawList& scene, Vec2 viewport_size, GlResources& resources,
                     FrameStats& stats);

  GlProgram toon_;
  GlProgram particles_;
  unsigned joint_buffer_ = 0;
  unsigned particle_vao_ = 0, particle_buffer_ = 0;
  std::vector<Mat4> joint_scratch_;
  struct ParticleVertex {
    Vec3 pos;
    Vec2 uv;
    uint32_t color;
  };
  std::vector<ParticleVertex> particle_scratch_;
};

}  // namespace virir
