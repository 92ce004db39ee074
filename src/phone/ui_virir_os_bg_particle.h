#pragma once
// One floating decoration of the phone home's background: it rises at its own speed from a random
// place, turned by a random angle, and comes in again at the bottom when it has left the top; it
// may fade out as it goes and start again at full opacity.

#include "core/node_component.h"
#include "engine/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_image.h"

#include <string>

namespace virir {

class UIVirirOsBgParticle : public NodeComponent {
 public:
  static void Describe(Fields<UIVirirOsBgParticle>& f) {
    f.Field("_dispersion", &UIVirirOsBgParticle::dispersion_)
        .Field("_velocity", &UIVirirOsBgParticle::velocity_)
        .Field("_velocityRange", &UIVirirOsBgParticle::velocityRange_)
        .Field("_alphaFix", &UIVirirOsBgParticle::alphaFix_)
        .Field("_alphaMin", &UIVirirOsBgParticle::alphaMin_)
        .Field("_alphaMax", &UIVirirOsBgParticle::alphaMax_)
        .Field("_alphaAnimation", &UIVirirOsBgParticle::alphaAnimation_)
        .Field("_colorVelocity", &UIVirirOsBgParticle::colorVelocity_)
        .Field("_parentPath", &UIVirirOsBgParticle::parentPath_)
        .Field("_image", &UIVirirOsBgParticle::image_);
  }

  float ParentHeight() const { return parentHeight_; }
  float Velocity() const { return velocity_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// At height y, with a new x and a further turn.
  void SetPosition(float y);
  /// A negative opacity draws one between the two limits.
  void SetAlpha(float a);
  float Opacity() const;

  float dispersion_ = 80;
  float velocity_ = 1;  // units a second, before the change at start
  float velocityRange_ = 1;
  bool alphaFix_ = false;
  float alphaMin_ = 0.05f, alphaMax_ = 1;
  bool alphaAnimation_ = false;
  Color colorVelocity_{0, 0, 0, -0.15f};  // a second
  std::string parentPath_ = "/MainMenu";
  float parentHeight_ = 0;
  Handle<UiImage> image_;
};

}  // namespace virir
