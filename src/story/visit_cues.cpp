/*
 * Turns the picture, effect, eye and special-term requests of a visit into scene objects and
 * animator triggers. Templates go through CreateCue, which gives the new node the plain name that
 * SetEventImage and SetEffect later compare to learn what is showing. The instances sit in the
 * controller's handles, one picture and one effect at a time, so a new one replaces the former. A
 * missing layer ends a step quietly, while a missing template or room-light animator is reported.
 */
#include "story/visit_cues.h"

#include "core/platform_log.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/scene3d/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/player_controller.h"
#include "story/visit_controller.h"
#include "ui/corner_button.h"
#include "ui/text_replace.h"

namespace virir {

using State = VisitController::State;

VisitCues::VisitCues(VisitController& controller) : controller_(controller) {}

// While rows are executing, a failure is reported against the current row; in other states it is
// logged with the visit's ID. Callers put the null result into a handle, which then simply stays
// empty.
Node* VisitCues::CreateCue(std::string_view folder, const std::string& name, Node* parent) {
  const std::string path = std::string(folder) + name;
  Node* made = controller_.CreateFromResources(path, parent, false);
  if (!made) {
    const std::string what = "no template \"" + path + "\"";
    if (controller_.CurrentState() == State::ExecuteExcel)
      controller_.ReportRow(controller_.ProgressIndex, what);
    else
      PlatformLogError("Visitation: visit " + controller_.CurrentMenkaiID + ": " + what);
    return nullptr;
  }
  // Must be the bare name without the folder, because rows are matched against it later.
  made->SetName(name);
  return made;
}

void VisitCues::Remove(Handle<Node>& node) {
  if (node) controller_.GetNode().GetWorld().Destroy(node.Get());
  node.Reset();
}

// --- eye fades ---------------------------------------------------------------------------------

void VisitCues::CreateEyeFade() {
  Node* layer = controller_.EFFECTLAYER_CAM.Get();
  if (controller_.Eyefade || !layer) return;
  const std::string_view path = VisitController::EyeFadePath;
  // The constant holds folder and name in one string, cut after the last slash: "a/b/Fade" gives
  // "a/b/" and "Fade". Without a slash, npos + 1 wraps to 0 and the whole text becomes the name.
  const size_t slash = path.rfind('/');
  Node* made = CreateCue(path.substr(0, slash + 1), std::string(path.substr(slash + 1)), layer);
  if (made) controller_.Eyefade.Reset(made->GetInChildren<Animator>(true));
}

void VisitCues::setCanvasDist() {
  Node* layer = controller_.EFFECTLAYER_CAM.Get();
  if (Canvas* canvas = layer ? layer->Get<Canvas>() : nullptr) canvas->SetPlaneDistance(0.3f);
}

// CreateEyeFade keeps an existing fade, so a closing and the opening after it play on the same
// animator.
void VisitCues::ExecEyeFadeOut() {
  CreateEyeFade();
  setCanvasDist();
  if (Animator* eyes = controller_.Eyefade.Get()) eyes->Play("Close");
}

void VisitCues::ExecEyeFadeIn() {
  CreateEyeFade();
  setCanvasDist();
  if (Animator* eyes = controller_.Eyefade.Get()) eyes->Play("Open");
}

// --- event pictures ----------------------------------------------------------------------------

void VisitCues::SetEventImage(const std::string& name) {
  if (name.empty()) {
    DeleteEventImage();
    return;
  }
  if (controller_.EventImage) {
    // The same name on consecutive rows keeps the instance, so its animation does not start over.
    // After a failed load the handle is empty, and the next row with that name tries again.
    if (controller_.EventImage->Name() == name) return;
    DeleteEventImage();
  }
  CreateEventImage(name);
}

void VisitCues::CreateEventImage(const std::string& name) {
  Node* layer = controller_.EFFECTLAYER_OV.Get();
  if (!layer) return;
  controller_.EventImage.Reset(CreateCue(VisitController::EventImagePath, name, layer));
  if (!controller_.EventImage) return;
  // The picture shows at once, even while the eyes are closed.
  if (Animator* eyes = controller_.Eyefade.Get()) {
    controller_.GetNode().GetWorld().Destroy(&eyes->GetNode());
    // With the handle empty, the next eye fade builds a fresh instance.
    controller_.Eyefade.Reset();
  }
}

void VisitCues::DeleteEventImage() { Remove(controller_.EventImage); }

// --- effects -----------------------------------------------------------------------------------

void VisitCues::RemoveEffect() { Remove(controller_.EffectObject); }

void VisitCues::SetEffect(const std::string& effecttype, int effectnum) {
  constexpr std::string_view init = VisitController::EffectINITprefix;
  // Searched for anywhere in the text, since an init or end prefix may stand in front of it. Star
  // effects branch off here because they hang in the room and not on the camera layer.
  if (effecttype.find("Stars0") != std::string::npos) {
    SetStarEffect(effecttype, effectnum);
    return;
  }
  if (effectnum == -1 && effecttype.starts_with(init)) {
    // The old effect goes first, so it is gone even when the layer is missing or the new template
    // fails to load.
    RemoveEffect();
    if (Node* layer = controller_.EFFECTLAYER_CAM.Get())
      controller_.EffectObject.Reset(
          CreateCue(VisitController::EffectPath, effecttype.substr(init.size()), layer));
    return;
  }
  if (effectnum == -1 && effecttype.starts_with(VisitController::EffectENDprefix)) {
    RemoveEffect();
    return;
  }
  Node* effect = controller_.EffectObject.Get();
  // A step acts on the loaded effect only if its name matches exactly; otherwise the row changes
  // nothing.
  if (!effect || effect->Name() != effecttype) return;
  Animator* anim = effect->GetInChildren<Animator>(true);
  if (!anim) return;
  const std::string num = std::to_string(effectnum);
  if (effecttype.starts_with("Frosted")) {
    // Touch interaction 8300 sets "Frosted02" on the loaded effect; clearing it here keeps a still
    // pending trigger from competing with step 3.
    if (effecttype == "Frosted00" && effectnum == 3) anim->ResetTrigger("Frosted02");
    // The number completes the trigger name: "Frosted00" with 2 fires "Frosted02", while
    // "Frosted30" with 1 fires "Frosted21".
    const bool second = effecttype == "Frosted30" || effecttype == "Frosted31";
    anim->SetTrigger((second ? "Frosted2" : "Frosted0") + num);
  } else if (effecttype.starts_with("GlassBreak")) {
    anim->SetTrigger("GlassBreak0" + num);
  }
}

void VisitCues::SetStarEffect(const std::string& effecttype, int effectnum) {
  constexpr std::string_view init = VisitController::EffectINITprefix;
  if (effecttype.starts_with(init)) {
    RemoveEffect();
    if (Node* room = controller_.BackGroundModel.Get())
      controller_.EffectObject.Reset(
          CreateCue(VisitController::EffectPath, effecttype.substr(init.size()), room));
    return;
  }
  if (effecttype.starts_with(VisitController::EffectENDprefix)) {
    RemoveEffect();
    return;
  }
  // Number 2 is the one step a star effect has: it starts the particles of the loaded instance.
  if (effectnum == 2 && controller_.EffectObject)
    if (auto* particles = controller_.EffectObject->GetInChildren<ParticleEmitter>(true))
      particles->Play();
}

// --- special terms -----------------------------------------------------------------------------

Animator* VisitCues::LightAnimator() {
  // The light is looked up from the parent of the controller's node. A failed lookup is not
  // remembered, so each later light term searches and reports again.
  if (!lightaniamtor_) {
    Node* parent = controller_.GetNode().Parent();
    Node* light = parent ? parent->Find("Directional light") : nullptr;
    if (light) lightaniamtor_.Reset(light->Get<Animator>());
    if (!lightaniamtor_)
      controller_.ReportRow(controller_.ProgressIndex,
                            "the scene's \"Directional light\" has no animator to switch");
  }
  return lightaniamtor_.Get();
}

void VisitCues::ExecSpecialBranchSPTerm(const std::string& Term) {
  if (Term.empty()) return;
  if (Term == "light_off" || Term == "light_on" || Term == "light_tika") {
    // The term itself is the trigger name, so the light's animator needs triggers spelled exactly
    // like these three terms.
    if (Animator* light = LightAnimator()) light->SetTrigger(Term);
    return;
  }
  if (Term == "hm001_off" || Term == "hm001_on") {
    if (PlayerController* player = controller_.PlayerController_.Get())
      if (CostumeChange* costume = player->Costume()) costume->SetVisible(Term == "hm001_on");
    return;
  }
  if (Term == "canOpenMenu" || Term == "cantOpenMenu") {
    if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(Term == "canOpenMenu");
    return;
  }
  // The name choices; each setter checks the number itself.
  TextReplace* names = TextReplace::Ins();
  if (!names) return;
  // Accepts the prefix plus exactly one digit from 1 to `last`: with "zududiN_" and '6',
  // "zududiN_3" passes, but "zududiN_7" and "zududiN_12" do not. Terms that match no group are
  // ignored.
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
