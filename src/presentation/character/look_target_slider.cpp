#include "presentation/character/look_target_slider.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/scene3d/scene_camera.h"

#include <glm/geometric.hpp>

namespace virir {

// The main camera is the first active one, in tree order.
void LookTargetSlider::OnUpdate() {
  World& world = GetNode().GetWorld();
  const SceneCamera* camera = world.FindFirst<SceneCamera>();
  if (!camera) return;
  const Ray ray = camera->ScreenToRay(world.GetInput().Position());
  const Vec3 forward = camera->GetNode().WorldRotation() * Vec3{0, 0, -1};
  // The point on the ray whose distance along the camera's view is `depth`.
  const float along = glm::dot(ray.direction, forward);
  if (along <= 1e-6f) return;
  GetNode().SetWorldPosition(ray.origin + ray.direction * (depth / along));
}

}  // namespace virir
