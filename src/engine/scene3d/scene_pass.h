#pragma once
// What one camera hands the renderer each frame: its projection, the lights, the meshes it sees
// with their materials, joint matrices and morph weights, and particles as camera-facing quads.
// Plain data that points into the world's models and components; it is valid until the world
// steps again.

#include "engine/assets/asset.h"
#include "engine/math.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/material.h"
#include "engine/scene3d/model.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace virir {

struct PassCamera {
  Mat4 view{1};        // world to camera
  Mat4 projection{1};  // camera to clip space, for the aspect of `viewport`
  Vec3 position{0};    // world
  float fov_y_degrees = 60;
  float near_plane = 0.1f;
  float far_plane = 100;
  Rect viewport{0, 0, 1, 1};  // fractions of the logical screen, origin lower left
};

struct PassLight {
  LightType type = LightType::Directional;
  Vec3 direction{0, 0, -1};  // the way the light travels (directional)
  Vec3 position{0};          // point lights
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
};

struct PassMesh {
  const ModelPrimitive* mesh = nullptr;
  std::weak_ptr<const ModelMesh> owner;  // expires when the part's memory goes
  const Material* material = nullptr;    // never null
  /// Mesh space to world. A skinned mesh's joint matrices are in world space already, and its
  /// model matrix is the identity: a vertex goes to model * (sum of weight * joint) * position.
  Mat4 model{1};
  uint32_t joint_begin = 0, joint_count = 0;  // in CameraPass::joints
  uint32_t morph_begin = 0, morph_count = 0;  // in CameraPass::morph_weights, one per target
};

/// A camera-facing square of `size` metres around `position`.
struct PassParticle {
  Vec3 position{0};  // world
  Vec2 size{0.1f, 0.1f};
  Color color = Color::White();  // straight alpha
};

struct PassParticleGroup {
  const Texture* texture = nullptr;  // none: white squares
  uint32_t begin = 0, count = 0;     // in CameraPass::particles
};

struct CameraPass {
  PassCamera camera;
  float depth = 0;  // the camera's: where its picture goes among the other cameras and canvases
  // Nothing of it shows this frame: the back end only makes ready the meshes and pictures that it
  // would draw, so that they are there when it shows. Such a pass has no pose and no particles.
  bool hidden = false;
  std::optional<Color> clear_color;  // none: draw over what is there
  bool clear_depth = true;
  std::vector<PassLight> lights;
  std::vector<PassMesh> meshes;
  std::vector<Mat4> joints;
  std::vector<float> morph_weights;
  std::vector<PassParticleGroup> particle_groups;
  std::vector<PassParticle> particles;
};

}  // namespace virir
