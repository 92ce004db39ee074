/*
 * Drives the width and height of the element's rectangle, not a scale factor, with a tween from 0
 * to 1.
 */
#include "ui/ui_tween_scale.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace virir {

void UITweenScale::Describe(Fields<UITweenScale>& f) {
  f.Field("WH0", &UITweenScale::WH0)
      .Field("WH1", &UITweenScale::WH1)
      .Field("scaleTime", &UITweenScale::scaleTime)
      .Field("scaleDelay", &UITweenScale::scaleDelay)
      .Field("scaleEaseType", &UITweenScale::scaleEaseType)
      .Field("isLoop", &UITweenScale::isLoop)
      .Field("PingPong", &UITweenScale::PingPong);
}

void UITweenScale::OnStart() {
  // No tween is made in this case, so not even WH0 is applied.
  if (!isLoop) return;
  Tweens::Of(GetNode().GetWorld())
      .Value(*this, {.from = 0,
                     .to = 1,
                     .time = scaleTime,
                     .delay = scaleDelay,
                     .ease = Ease::Linear,
                     .loop = PingPong ? TweenLoop::PingPong : TweenLoop::Loop,
                     .on_update = [this](float t) {
                       // From 100 x 100 to 120 x 140, an eased value of 0.5 gives 110 x 120.
                       // Nothing clamps here, so an ease that overshoots 1 goes past WH1.
                       if (UiRect* r = GetNode().Get<UiRect>())
                         r->SetSize(WH0 + (WH1 - WH0) * EaseTween(scaleEaseType, t));
                     }});
}

}  // namespace virir
