#pragma once
// Scales one element up, keeping its shape, until it covers the whole root canvas (a full-screen
// picture on a taller screen), and optionally its direct children with it. It does nothing until
// told to fill, and re-fits only when the canvas changes size.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class UiRect;

namespace app {

class SetNativeResolution : public Component {
 public:
  static void Describe(Fields<SetNativeResolution>& f);

  void Fill();
  bool ForceFill() const { return ForceFill_; }
  void SetForceFill(bool on) { ForceFill_ = on; }
  bool AffectsToChildren() const { return AffectsToChildren_; }
  void SetAffectsToChildren(bool on) { AffectsToChildren_ = on; }

 protected:
  void OnCreate() override { Fill(); }
  void OnUpdate() override { Fill(); }

 private:
  bool ForceFill_ = false;
  bool AffectsToChildren_ = false;
  Handle<UiRect> RootCanvasT_;
  Vec2 LatestRootSize_{-1, -1};
};

}  // namespace app
}  // namespace virir
