/*
 * Moves one decoration upwards and, if the scene asks for it, shifts its colour every frame. The
 * wrap at the top and the end of a fade both go through SetPosition, which draws a new x and adds
 * a further turn. OnStart has to run before the first update, because it sets the height limit and
 * the final speed.
 */
#include "phone/ui_virir_os_bg_particle.h"

#include "engine/scene/random.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/ui_image.h"

namespace virir {

void UIVirirOsBgParticle::OnStart() {
  Random& rng = GetNode().GetWorld().Rng();
  const Node* parent = GetNode().Find(parentPath_);
  const ScaleToScreen* scaler = parent ? parent->Get<ScaleToScreen>() : nullptr;
  // With the fallback of 1920 the limit is 1920 / 2 + 100 = 1060, so y runs from -1060 to 1060.
  parentHeight_ = (scaler ? scaler->ReferenceResolution().y : 1920.f) / 2 + 100;
  velocity_ += rng.Range(-velocityRange_, velocityRange_);
  SetPosition(rng.Range(-parentHeight_, parentHeight_));
  if (!alphaFix_) SetAlpha(-1);
}

void UIVirirOsBgParticle::OnUpdate() {
  const float dt = GetNode().GetWorld().GetTime().delta;
  Vec3 p = GetNode().LocalPosition();
  p.y += velocity_ * dt;
  GetNode().SetLocalPosition(p);
  if (p.y > parentHeight_) SetPosition(-parentHeight_);  // in again at the bottom
  if (!alphaAnimation_) return;
  UiImage* image = image_.Get();
  if (!image) return;
  // With the default rate of -0.15 the restart comes as soon as the opacity drops below 0.2.
  if (Opacity() + colorVelocity_.a < 0.05f) {
    SetAlpha(1);
    SetPosition(GetNode().GetWorld().Rng().Range(-parentHeight_, parentHeight_));
    return;
  }
  Color c = image->GetColor();
  c.r += colorVelocity_.r * dt, c.g += colorVelocity_.g * dt;
  c.b += colorVelocity_.b * dt, c.a += colorVelocity_.a * dt;
  image->SetColor(c);
}

void UIVirirOsBgParticle::SetPosition(float y) {
  Random& rng = GetNode().GetWorld().Rng();
  GetNode().SetLocalPosition(Vec3(rng.Range(-dispersion_, dispersion_), y, 0));
  Vec3 euler = GetNode().LocalEuler();
  euler.z += float(rng.Range(0, 360));
  GetNode().SetLocalEuler(euler);
}

void UIVirirOsBgParticle::SetAlpha(float a) {
  UiImage* image = image_.Get();
  if (!image) return;
  if (a < 0) a = GetNode().GetWorld().Rng().Range(alphaMin_, alphaMax_);
  Color c = image->GetColor();
  c.a = a;
  image->SetColor(c);
}

float UIVirirOsBgParticle::Opacity() const {
  const UiImage* image = image_.Get();
  return image ? image->GetColor().a : 0;
}

}  // namespace virir
