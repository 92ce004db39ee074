#pragma once
// A surface that UI elements below it are drawn on and pressed through. A root canvas sits over the
// logical screen (overlay) or on a plane in front of a camera (camera space), and sizes itself to
// it; a nested canvas is an ordinary element that may take a sort order of its own. Canvases draw
// by sort order, then in tree order. A disabled canvas stops drawing and input for everything
// below it, while its components go on running.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas_camera.h"

#include <vector>

namespace virir {

class World;

enum class CanvasMode : uint8_t { Overlay, Camera };

template <>
struct EnumNames<CanvasMode> {
  static constexpr std::string_view names[] = {"Overlay", "Camera"};
};

class Canvas : public Component {
 public:
  static void Describe(Fields<Canvas>& f);

  CanvasMode Mode() const { return mode_; }
  void SetMode(CanvasMode mode) {
    mode_ = mode;
    Changed();
  }
  int SortOrder() const { return sort_order_; }
  void SetSortOrder(int order) { sort_order_ = order; }
  /// A nested canvas with its own sorting draws as a canvas of its own, by its sort order, above
  /// or below others; without it, it draws in its place in the parent's tree.
  bool OverrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool on) { override_sorting_ = on; }
  /// Camera space: how far in front of the camera the plane lies, in metres.
  float PlaneDistance() const { return plane_distance_; }
  void SetPlaneDistance(float d) {
    plane_distance_ = d;
    Changed();
  }
  void SetCamera(CanvasCamera* camera) {
    camera_.Reset(camera);
    Changed();
  }

  /// No canvas above it.
  bool IsRoot() const;
  /// The root canvas above it, or itself.
  const Canvas& RootCanvas() const;
  /// Draws as a canvas of its own: a root, or a nested canvas with its own sorting.
  bool IsLayer() const { return IsRoot() || override_sorting_; }
  /// The camera that a camera-space root canvas uses, or none (then it acts as an overlay).
  CanvasCamera* Camera() const;
  /// Logical screen units per canvas unit, from the root's ScaleToScreen (1 without one).
  float ScaleFactor() const;
  /// True when neither this canvas nor one above it is disabled.
  bool EnabledInTree() const;

  /// How a root canvas places itself: its size in canvas units, and where its pivot lies.
  struct Placement {
    Vec2 size{0};
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float scale = 1;
  };
  Placement RootPlacement(Vec2 pivot) const;

  /// Maps a world point of this canvas's elements to the logical screen.
  Vec2 WorldToScreen(Vec3 world) const;
  /// The line through a screen point, in world space, pointing away from the viewer.
  struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};
    bool perspective = false;  // a hit must lie in front of the origin
  };
  Ray ScreenRay(Vec2 screen) const;

  /// The canvases that draw as layers, active and enabled in the tree, in drawing order: camera
  /// space before overlay, then by sort order, then in tree order.
  static std::vector<Canvas*> Layers(World& world);

 protected:
  void OnEnable() override { Changed(); }

 private:
  // A root canvas places its node; the nodes below follow at once.
  void Changed() const;

  CanvasMode mode_ = CanvasMode::Overlay;
  int sort_order_ = 0;
  bool override_sorting_ = false;
  float plane_distance_ = 10;
  Handle<CanvasCamera> camera_;
};

}  // namespace virir
