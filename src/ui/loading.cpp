/*
 * Shows or hides a loading window and sizes its gauge by comparing public fields with the values
 * last applied. OnCreate measures the gauge and hides the window; after that callers just set
 * fields, which take effect at the next update. Without the gauge parts the window still switches
 * on and off.
 */
#include "ui/loading.h"

#include "core/platform_log.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace virir {

void Loading::Describe(Fields<Loading>& f) {
  f.Field("isActive", &Loading::isActive)
      .Field("useGauge", &Loading::useGauge)
      .Field("progress", &Loading::progress)
      .Field("GaugeWidth", &Loading::GaugeWidth);
}

void Loading::OnCreate() {
  Node* gauge = GetDeepChildObject("LoadGauge/GaugeContainer");
  UiRect* fill = GetSafeDeepChildComponent<UiRect>("LoadGauge/GaugeContainer/Gauge");
  UiRect* bg = GetSafeDeepChildComponent<UiRect>("LoadGauge/GaugeContainer/GaugeBg");
  if (!gauge || !fill || !bg) {
    PlatformLogError("ゲージのオブジェクトが見つからない");
    // Hidden all the same: a window left showing until its first use would cover the screen.
    DispSwitch(false);
    return;
  }
  gauge_.Reset(gauge);
  gaugeRect_.Reset(fill);
  // Measured before both widths are overwritten: a fill of 220 over a background of 200 gives a
  // glow of 20.
  gaugeGlowWidth_ = fill->SizeDelta().x - bg->SizeDelta().x;
  fill->SetSizeDelta({0, fill->SizeDelta().y});
  bg->SetSizeDelta({GaugeWidth, bg->SizeDelta().y});
  const Vec2 at = fill->AnchoredPosition();
  // Moves the fill left by half its full width, for example to -110 for a gauge of 200 and a glow
  // of 20.
  fill->SetAnchoredPosition({-(GaugeWidth + gaugeGlowWidth_) / 2, at.y});
  gauge->SetActive(false);
  DispSwitch(false);
  ready_ = true;
}

void Loading::DispSwitch(bool value) {
  for (size_t i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i)->SetActive(value);
}

void Loading::OnUpdate() {
  if (isActive != OldisActive_) {
    OldisActive_ = isActive;
    DispSwitch(isActive);
  }
  if (!ready_) return;
  if (useGauge != OlduseGauge_) {
    OlduseGauge_ = useGauge;
    if (Node* g = gauge_.Get()) g->SetActive(useGauge);
  }
  if (isActive && useGauge)
    if (UiRect* fill = gaugeRect_.Get()) fill->SetSizeDelta({FillWidth(), fill->SizeDelta().y});
}

float Loading::FillWidth() const {
  const float p = std::clamp(progress, 0.f, 1.f);
  // Half progress on that gauge gives 200 * 0.5 + 20 = 120. Zero is handled apart, so the glow
  // does not show on an empty gauge.
  return p > 0 ? std::max(GaugeWidth * p + gaugeGlowWidth_, 0.f) : 0;
}

}  // namespace virir
