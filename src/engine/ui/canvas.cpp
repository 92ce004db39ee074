/*
 * Works out where a canvas lies, how it maps to the logical screen and in which order canvases
 * draw. Camera and scale are read from the root canvas, so a nested canvas answers as its root
 * does. Without a camera, world x and y are logical screen coordinates; with one, points go
 * through its matrices. Changes that affect placement are passed to the node's UiRect, while
 * Layers reads sorting afresh on each call.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/ui_rect.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace virir {

void Canvas::Describe(Fields<Canvas>& f) {
  f.Field("mode", &Canvas::mode_)
      .Field("sortOrder", &Canvas::sort_order_)
      .Field("overrideSorting", &Canvas::override_sorting_)
      .Field("planeDistance", &Canvas::plane_distance_)
      .Field("camera", &Canvas::camera_);
  f.Handler("SetSortOrder", &Canvas::SetSortOrder);
}

void Canvas::Changed() const {
  if (const UiRect* r = GetNode().Get<UiRect>()) r->SyncNodes();
}

bool Canvas::IsRoot() const {
  const Node* parent = GetNode().Parent();
  return !parent || !parent->GetInParent<Canvas>();
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* root = this;
  // Goes on to the top instead of stopping at the first canvas found, so the outermost one wins.
  for (const Node* n = GetNode().Parent(); n; n = n->Parent())
    if (const Canvas* c = n->Get<Canvas>()) root = c;
  return *root;
}

CanvasCamera* Canvas::Camera() const {
  const Canvas& root = RootCanvas();
  return root.mode_ == CanvasMode::Camera ? root.camera_.Get() : nullptr;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = RootCanvas();
  const ScaleToScreen* scaler = root.GetNode().Get<ScaleToScreen>();
  if (!scaler || !scaler->Enabled()) return 1;
  const CanvasCamera* camera = root.Camera();
  return scaler->ScaleFor(camera ? camera->Viewport().Size()
                                 : root.GetNode().GetWorld().GetInput().screen_size);
}

// One disabled canvas on the way up is enough for false, including another one on the same node.
bool Canvas::EnabledInTree() const {
  for (const Node* n = &GetNode(); n; n = n->Parent()) {
    std::vector<Canvas*> here;
    n->GetAll<Canvas>(here);
    for (const Canvas* c : here)
      if (!c->Enabled()) return false;
  }
  return true;
}

Canvas::Placement Canvas::RootPlacement(Vec2 pivot) const {
  Placement p;
  p.scale = ScaleFactor();
  const CanvasCamera* camera = Camera();
  if (!camera) {
    const Vec2 screen = GetNode().GetWorld().GetInput().screen_size;
    // A 1920x1080 screen at scale 1.5 gives a canvas of 1280x720 units; the position stays in
    // screen units, so a centre pivot lies at (960, 540).
    p.size = screen / p.scale;
    p.position = Vec3(pivot * screen, 0);
    return p;
  }
  // A plane square to the view at the plane distance, filling the viewport.
  const Rect viewport = camera->Viewport();
  p.size = viewport.Size() / p.scale;
  const Mat4 proj = camera->ProjectionMatrix();
  // The last matrix element is 1 in an orthographic projection and 0 in a perspective one.
  const bool ortho = proj[3][3] == 1;
  // In perspective the visible height grows with distance; in orthographic it does not. With a 60
  // degree vertical field of view proj[1][1] is about 1.732, so at distance 10 the plane is about
  // 11.55 high.
  const float visible_height = (ortho ? 2.0f : 2.0f * plane_distance_) / proj[1][1];
  const float world_per_unit = p.size.y != 0 ? visible_height / p.size.y : 1;
  const Mat4 camera_to_world = glm::inverse(camera->ViewMatrix());
  const Vec2 from_centre = (pivot - Vec2(0.5f)) * p.size * world_per_unit;
  p.position = Vec3(camera_to_world * Vec4(from_centre, -plane_distance_, 1));
  glm::mat3 axes(camera_to_world);
  // quat_cast expects a pure rotation, so any scale in the camera's matrix has to be taken out of
  // the axes first.
  for (int i = 0; i < 3; ++i) axes[i] = glm::normalize(axes[i]);
  p.rotation = glm::quat_cast(axes);
  // Until here the scale was screen units per canvas unit, needed for the size; the node itself
  // needs world units per canvas unit.
  p.scale = world_per_unit;
  return p;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const CanvasCamera* camera = Camera();
  if (!camera) return Vec2(world);
  const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(world, 1);
  if (clip.w <= 1e-6f) return Vec2(-1e9f);  // behind the camera: nowhere on screen
  const Vec2 ndc = Vec2(clip) / clip.w;
  const Rect vp = camera->Viewport();
  return vp.Min() + (ndc * 0.5f + Vec2(0.5f)) * vp.Size();
}

Canvas::Ray Canvas::ScreenRay(Vec2 screen) const {
  const CanvasCamera* camera = Camera();
  if (!camera) return Ray{Vec3(screen, 0), Vec3(0, 0, 1), false};
  const Rect vp = camera->Viewport();
  // Undoes the last step of WorldToScreen: in a viewport 1920 wide starting at 0, x = 480 becomes
  // -0.5.
  const Vec2 ndc = (screen - vp.Min()) / vp.Size() * 2.0f - Vec2(1);
  const Mat4 inv = glm::inverse(camera->ProjectionMatrix() * camera->ViewMatrix());
  // The same screen point at depth -1 and 1, on the near and far planes. Both need the division by
  // w before their difference is a direction.
  Vec4 near = inv * Vec4(ndc, -1, 1), far = inv * Vec4(ndc, 1, 1);
  near /= near.w;
  far /= far.w;
  return Ray{Vec3(near), glm::normalize(Vec3(far - near)), true};
}

std::vector<Canvas*> Canvas::Layers(World& world) {
  static TreeList<Canvas> all;
  std::vector<Canvas*> layers;
  for (Canvas* c : all.Of(world))
    if (c->IsActiveAndEnabled() && c->IsLayer() && c->EnabledInTree()) layers.push_back(c);
  // The sort has to be stable: canvases with equal sort orders keep the order in which the list
  // gave them.
  std::stable_sort(layers.begin(), layers.end(), [](const Canvas* a, const Canvas* b) {
    const bool a_overlay = !a->Camera(), b_overlay = !b->Camera();
    // When just one of the two is an overlay, a goes first exactly if b is that one.
    if (a_overlay != b_overlay) return b_overlay;
    return a->sort_order_ < b->sort_order_;
  });
  return layers;
}

}  // namespace virir
