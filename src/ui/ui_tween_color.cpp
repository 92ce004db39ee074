/*
 * Runs a tween from 0 to 1 once the component starts and turns each step into a colour of the
 * element's image.
 */
#include "ui/ui_tween_color.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"

namespace virir {

void UITweenColor::Describe(Fields<UITweenColor>& f) {
  f.Field("RGBA0", &UITweenColor::RGBA0)
      .Field("RGBA1", &UITweenColor::RGBA1)
      .Field("colTime", &UITweenColor::colTime)
      .Field("colDelay", &UITweenColor::colDelay)
      .Field("colEaseType", &UITweenColor::colEaseType)
      .Field("colLoop", &UITweenColor::colLoop);
}

void UITweenColor::OnStart() {
  Tweens::Of(GetNode().GetWorld())
      .Value(*this, {.from = 0,
                     .to = 1,
                     .time = colTime,
                     .delay = colDelay,
                     .ease = Ease::Linear,
                     .loop = colLoop ? TweenLoop::PingPong : TweenLoop::None,
                     .on_update = [this](float t) {
                       // Looked up at each step, so an element without an image is passed over.
                       if (UiImage* image = GetNode().Get<UiImage>())
                         image->SetColor(Color::Lerp(RGBA0, RGBA1, EaseTween(colEaseType, t)));
                     }});
}

}  // namespace virir
