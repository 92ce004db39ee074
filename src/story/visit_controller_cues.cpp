// What surrounds the character during a visit: the player's eyes closing and opening, event
// pictures over the room, effects in front of the camera or in the room, the room light, the
// character's visibility, the corner buttons and the name choices of special terms.

#include "core/platform_log.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene3d/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/player_controller.h"
#include "story/visit_controller.h"
#include "ui/corner_button.h"
#include "ui/text_replace.h"

namespace virir {

// The name given here is what SetEventImage and SetEffect later compare with a row's column to
// recognise what is already up. A failed load is reported with the row's line only in
// ExecuteExcel, as ProgressIndex says nothing useful in other states; callers then get null and
// their handle stays empty.
Node* VisitController::CreateCue(std::string_view folder, const std::string& name, Node* parent) {
  const std::string path = std::string(folder) + name;
  Node* made = CreateFromResources(path, parent, false);
  if (!made) {
    const std::string what = "no template \"" + path + "\"";
    if (StateMachine_.CurrentState() == State::ExecuteExcel)
      ReportRow(ProgressIndex, what);
    else
      PlatformLogError("Visitation: visit " + CurrentMenkaiID + ": " + what);
    return nullptr;
  }
  made->SetName(name);
  return made;
}

// --- eye fades ---------------------------------------------------------------------------------

void VisitController::CreateEyeFade() {
  // The overlay is kept between fades, so closing and opening play on the same animator; once
  // CreateEventImage has destroyed it, the next fade builds a new one.
  if (Eyefade) return;
  if (!EFFECTLAYER_CAM) return;
  const std::string_view path = EyeFadePath;
  // The slash stays with the folder because CreateCue joins the two parts without a separator:
  // "Prefabs/Effects/EyeFade" gives "Prefabs/Effects/" and "EyeFade".
  const size_t slash = path.rfind('/');
  Node* made = CreateCue(path.substr(0, slash + 1), std::string(path.substr(slash + 1)),
                         EFFECTLAYER_CAM.Get());
  if (made) Eyefade.Reset(made->GetInChildren<Animator>(true));
}

void VisitController::setCanvasDist() {
  if (!EFFECTLAYER_CAM) return;
  if (Canvas* canvas = EFFECTLAYER_CAM->Get<Canvas>()) canvas->SetPlaneDistance(0.3f);
}

// Fading out means closing the eyes. Without an overlay nothing plays, and the row's FadeEnd check
// passes at once.
void VisitController::ExecEyeFadeOut() {
  CreateEyeFade();
  setCanvasDist();
  if (Eyefade) Eyefade->Play("Close");
}

void VisitController::ExecEyeFadeIn() {
  CreateEyeFade();
  setCanvasDist();
  if (Eyefade) Eyefade->Play("Open");
}

// --- event pictures ----------------------------------------------------------------------------

void VisitController::SetEventImage(const std::string& name) {
  // The interpreter passes this column for each row that reaches the step, so a picture stays only
  // while consecutive rows name it; the first row with an empty name takes it away.
  if (name.empty()) {
    DeleteEventImage();
    return;
  }
  if (EventImage) {
    if (EventImage->Name() == name) return;
    DeleteEventImage();
  }
  CreateEventImage(name);
}

void VisitController::CreateEventImage(const std::string& name) {
  if (!EFFECTLAYER_OV) return;
  EventImage.Reset(CreateCue(EventImagePath, name, EFFECTLAYER_OV.Get()));
  if (!EventImage) return;
  // The picture shows at once, even while the eyes are closed.
  if (Eyefade) {
    // Emptying the handle also releases a row that is waiting for the eyes, since its check in
    // SetEndCommandFadeEnd passes when there is no overlay.
    GetNode().GetWorld().Destroy(&Eyefade->GetNode());
    Eyefade.Reset();
  }
}

void VisitController::DeleteEventImage() {
  if (EventImage) GetNode().GetWorld().Destroy(EventImage.Get());
  EventImage.Reset();
}

// --- effects -----------------------------------------------------------------------------------

void VisitController::RemoveEffect() {
  if (EffectObject) GetNode().GetWorld().Destroy(EffectObject.Get());
  EffectObject.Reset();
}

// An effect's life spans several rows: "INIT_Frosted00" with -1 creates the node "Frosted00",
// "Frosted00" with 1 then fires the trigger "Frosted01" on it, and an "END_" row with -1 removes
// whatever effect is up, without reading the name after the prefix.
void VisitController::SetEffect(const std::string& effecttype, int effectnum) {
  // Tested before the prefixes and anywhere in the string, so that "INIT_Stars0" types also go to
  // the star handler, which hangs its effect in the room instead of on the camera layer.
  if (effecttype.find("Stars0") != std::string::npos) {
    SetStarEffect(effecttype, effectnum);
    return;
  }
  if (effectnum == -1 && effecttype.starts_with(EffectINITprefix)) {
    // EffectObject holds a single effect, so the old one goes first, even if the new one then
    // can't be made.
    RemoveEffect();
    if (EFFECTLAYER_CAM)
      EffectObject.Reset(
          CreateCue(EffectPath, effecttype.substr(EffectINITprefix.size()), EFFECTLAYER_CAM.Get()));
    return;
  }
  if (effectnum == -1 && effecttype.starts_with(EffectENDprefix)) {
    RemoveEffect();
    return;
  }
  // A numbered step reaches only the effect created under exactly this name; for another name the
  // row changes nothing.
  if (!EffectObject || EffectObject->Name() != effecttype) return;
  Animator* anim = EffectObject->GetInChildren<Animator>(true);
  if (!anim) return;
  const std::string num = std::to_string(effectnum);
  if (effecttype.starts_with("Frosted")) {
    // Step 3 withdraws the trigger of step 2 before setting its own, so that an unused "Frosted02"
    // is not left pending beside "Frosted03".
    if (effecttype == "Frosted00" && effectnum == 3) anim->ResetTrigger("Frosted02");
    // These two types share the "Frosted2" family of triggers: "Frosted31" with 1 fires
    // "Frosted21".
    const bool second = effecttype == "Frosted30" || effecttype == "Frosted31";
    anim->SetTrigger((second ? "Frosted2" : "Frosted0") + num);
  } else if (effecttype.starts_with("GlassBreak")) {
    anim->SetTrigger("GlassBreak0" + num);
  }
}

// Unlike in SetEffect, the prefixes count here whatever the number is. A row without a prefix acts
// only with the number 2, which plays the emitter of the current effect.
void VisitController::SetStarEffect(const std::string& effecttype, int effectnum) {
  if (effecttype.starts_with(EffectINITprefix)) {
    RemoveEffect();
    if (BackGroundModel)
      EffectObject.Reset(
          CreateCue(EffectPath, effecttype.substr(EffectINITprefix.size()), BackGroundModel.Get()));
    return;
  }
  if (effecttype.starts_with(EffectENDprefix)) {
    RemoveEffect();
    return;
  }
  if (effectnum == 2 && EffectObject)
    if (ParticleEmitter* particles = EffectObject->GetInChildren<ParticleEmitter>(true))
      particles->Play();
}

// --- special terms -----------------------------------------------------------------------------

Animator* VisitController::LightAnimator() {
  // The light is looked up on first need and then kept. A failed search leaves the handle empty,
  // so the next light term searches, and reports, again.
  if (!lightaniamtor_) {
    Node* parent = GetNode().Parent();
    Node* light = parent ? parent->Find("Directional light") : nullptr;
    if (light) lightaniamtor_.Reset(light->Get<Animator>());
    if (!lightaniamtor_)
      ReportRow(ProgressIndex, "the scene's \"Directional light\" has no animator to switch");
  }
  return lightaniamtor_.Get();
}

void VisitController::ExecSpecialBranchSPTerm(const std::string& Term) {
  if (Term.empty()) return;
  if (Term == "light_off" || Term == "light_on" || Term == "light_tika") {
    // The term itself is the trigger's name, so a new light term needs a trigger of the same name
    // in the animator as well as an entry in the test above.
    if (Animator* light = LightAnimator()) light->SetTrigger(Term);
    return;
  }
  if (Term == "hm001_off" || Term == "hm001_on") {
    if (PlayerController_)
      if (CostumeChange* costume = PlayerController_->Costume())
        costume->SetVisible(Term == "hm001_on");
    return;
  }
  if (Term == "canOpenMenu" || Term == "cantOpenMenu") {
    if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(Term == "canOpenMenu");
    return;
  }
  // The name choices; each setter checks the number itself.
  TextReplace* names = TextReplace::Ins();
  if (!names) return;
  // Accepts the prefix plus exactly one digit from 1 to last: "zududiN_6" passes, while
  // "zududiN_7" and "zududiN_12" do not. A term that matches nothing is passed over silently.
  auto numbered = [&](std::string_view prefix, char last) {
    return Term.size() == prefix.size() + 1 && Term.starts_with(prefix) && Term.back() >= '1' &&
           Term.back() <= last;
  };
  if (numbered("zududiN_", '6'))
    names->SetZududiName(Term);
  else if (numbered("duvN_", '5'))
    names->SetDuvName(Term);
  else if (numbered("PL_H_", '4') || numbered("PL_A_", '4'))
    names->SetAndSavePlayerNameH(Term);
}

}  // namespace virir
