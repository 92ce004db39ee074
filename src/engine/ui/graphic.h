#pragma once
// The base of everything a canvas draws and the pointer can hit: a colour, a raycast-target
// flag, and the quads it shows in the element's own space. Controls tint it and toggles fade it;
// both are kept apart from the authored colour, so that code reading the colour reads what was set.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_frame.h"

#include <vector>

namespace virir {

class UiRect;

/// What a graphic may need while it builds its quads.
struct GraphicContext {
  float raster_scale = 1;  // real screen pixels per unit of the element's own space
};

class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& f);

  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  /// Whether the pointer stops at this graphic (and reaches the handlers above it).
  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool on) { raycast_target_ = on; }

  /// The tint of a control's transition, multiplied over the colour.
  Color Tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  /// Extra opacity, for a toggle's check mark.
  float Fade() const { return fade_; }
  void SetFade(float f) { fade_ = f; }
  /// Colour, tint and fade together.
  Color DrawColor() const;

  UiRect* GetRect() const;

  /// Appends the quads it shows, in the element's own space, with DrawColor() (the draw system
  /// adds the groups' opacity and maps them to the screen).
  virtual void Build(std::vector<UiFrame::Quad>& out, const GraphicContext& ctx) = 0;
  /// Whether a point in the element's own space hits it: inside the rectangle, by default.
  virtual bool HitsLocalPoint(Vec2 local) const;

 protected:
  Color color_ = Color::White();
  bool raycast_target_ = true;
  Color tint_ = Color::White();
  float fade_ = 1;
};

}  // namespace virir
