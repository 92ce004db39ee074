/*
 * Applies one of three stored looks to a node and its Light, or reads the current look back into a
 * setting. The light joins the controller when enabled, and the controller then calls back with
 * the time of day and the focus. Both end in LightCheck, which combines the two switches.
 */
#include "presentation/character/light_data.h"

#include "engine/scene/node.h"
#include "engine/scene/value.h"
#include "presentation/character/light_controller.h"

namespace virir {

bool FieldTraits<LightSetting>::Load(const Value& v, void* f, LoadContext& ctx) const {
  auto& s = *static_cast<LightSetting*>(f);
  if (!v.IsMap()) {
    ctx.Error(v, "a light setting is a map of Enable, Pos, Rot, Range, Color and Intensity");
    return false;
  }
  // A bad or unknown field makes the result false, but the loop goes on: {Range: 5, Foo: 1} still
  // sets Range and reports Foo. Fields left out keep their present values.
  bool ok = true;
  for (const auto& [key, value] : v.map) {
    if (key == "Enable")
      ok &= CodecFor<bool>().Load(value, &s.Enable, ctx);
    else if (key == "Pos")
      ok &= CodecFor<Vec3>().Load(value, &s.Pos, ctx);
    else if (key == "Rot")
      ok &= CodecFor<Vec3>().Load(value, &s.Rot, ctx);
    else if (key == "Range")
      ok &= CodecFor<float>().Load(value, &s.Range, ctx);
    else if (key == "Color")
      ok &= CodecFor<Color>().Load(value, &s.Color_, ctx);
    else if (key == "Intensity")
      ok &= CodecFor<float>().Load(value, &s.Intensity, ctx);
    else {
      ctx.Error(value, "a light setting has no field " + key);
      ok = false;
    }
  }
  return ok;
}

void LightData::Describe(Fields<LightData>& f) {
  f.Field("Morning", &LightData::Morning)
      .Field("Daytime", &LightData::Daytime)
      .Field("Night", &LightData::Night);
}

Light* LightData::GetLight() {
  if (!Light_) Light_.Reset(GetNode().Get<Light>());
  return Light_.Get();
}

void LightData::OnEnable() {
  if (LightController* c = LightController::Ins()) c->AddData(this);
}

void LightData::OnDisable() {
  // A light that goes after its controller has nothing to leave.
  if (LightController::HasInstance())
    if (LightController* c = LightController::Ins()) c->RemoveData(this);
}

void LightData::Load(const LightSetting& s) {
  isSetingEnabled = s.Enable;
  GetNode().SetLocalPosition(s.Pos);
  GetNode().SetLocalEuler(s.Rot);
  if (Light* l = GetLight()) {
    l->color = s.Color_;
    l->intensity = s.Intensity;
    l->range = s.Range;
  }
  LightCheck();
}

void LightData::Save(LightSetting& s) {
  // Without a Light, Enable is stored as false, and color, intensity and range keep their former
  // values.
  const Light* l = GetLight();
  s.Enable = l && l->Enabled();
  s.Pos = GetNode().LocalPosition();
  s.Rot = GetNode().LocalEuler();
  if (l) {
    s.Color_ = l->color;
    s.Intensity = l->intensity;
    s.Range = l->range;
  }
}

void LightData::LightCheck() {
  // An enabled setting on an unfocused screen gives off; when focus returns, the light comes back
  // without a reload.
  if (Light* l = GetLight()) l->SetEnabled(isSceneAcitve && isSetingEnabled);
}

}  // namespace virir
