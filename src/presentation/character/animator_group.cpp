/*
 * Finds the two model roots at creation, sets the shared controller on them, and turns each play
 * or cross-fade into a Call that passes through Request and then Send to the face and body
 * animators. Request records the name for each layer in Current_, which the same-motion rule and
 * SetAnimation rely on. SetAnimation saves names and times, swaps clips through an
 * OverrideController and plays the layers again. Roots and joints that were not found stay as
 * empty handles and are skipped, so a partial model still runs.
 */
#include "presentation/character/animator_group.h"

#include "core/platform_log.h"
#include "flow/animation_loader.h"
#include "presentation/character/animator_extension.h"

#include <algorithm>

namespace virir {

namespace {
constexpr std::string_view kHairSuffix = "_h";

// When both children exist the first name wins; null means that neither does.
Node* FirstChild(Node& parent, std::string_view a, std::string_view b) {
  if (Node* n = parent.FindChild(a)) return n;
  return parent.FindChild(b);
}
}  // namespace

void AnimatorGroup::Describe(Fields<AnimatorGroup>& f) {
  f.Field("AnimatorController", &AnimatorGroup::AnimatorController_)
      .Field("IsFixNullPosition", &AnimatorGroup::IsFixNullPosition)
      .Field("IsReplayOnSameMotion", &AnimatorGroup::IsReplayOnSameMotion);
}

void AnimatorGroup::OnCreate() {
  Node& node = GetNode();
  BodyRoot_.Reset(FirstChild(node, "hm001", "hm002"));
  FaceRoot_.Reset(FirstChild(node, "hm101", "hm102"));
  if (!BodyRoot_ || !FaceRoot_)
    PlatformLogError(node.Name() +
                     ": a character model needs a body root (hm001 or hm002) and "
                     "a face root (hm101 or hm102)");
  // Each root runs the shared controller. A model placed from its file carries no animator yet.
  auto animator_of = [this](Node* root) -> Animator* {
    if (!root) return nullptr;
    Animator* anim = root->Get<Animator>();
    if (!anim) anim = root->Add<Animator>();
    if (AnimatorController_ && anim->controller != AnimatorController_) {
      anim->controller = AnimatorController_;
      anim->ApplyRequests();
    }
    return anim;
  };
  // A template that names no controller keeps the one its body model already runs.
  if (!AnimatorController_ && BodyRoot_)
    if (const Animator* a = BodyRoot_->Get<Animator>()) AnimatorController_ = a->controller;
  // The controller is settled before either call, so one taken over from the body's animator
  // reaches the face as well.
  BodyAnimator_.Reset(animator_of(BodyRoot_.Get()));
  FaceAnimator_.Reset(animator_of(FaceRoot_.Get()));
  if (Node* b = BodyRoot_.Get()) BodyNull_.Reset(b->FindChild("null"));
  if (Node* f = FaceRoot_.Get()) FaceNull_.Reset(f->FindChild("null"));
  if (BodyRoot_ && !BodyNull_)
    PlatformLogError(node.Name() + "/" + BodyRoot_->Name() + ": no \"null\" joint");
  if (FaceRoot_ && !FaceNull_)
    PlatformLogError(node.Name() + "/" + FaceRoot_->Name() + ": no \"null\" joint");
  // Both joints are later pinned to this one position, the body's as it was placed. The face's own
  // position is not kept.
  if (Node* n = BodyNull_.Get()) DefaultNULLPostion_ = n->LocalPosition();
  for (std::string& s : Current_) s.clear();
}

// The animators have run by now, so the pin holds against this frame's motion.
void AnimatorGroup::OnLate() {
  if (!IsFixNullPosition) return;
  if (Node* n = BodyNull_.Get()) n->SetLocalPosition(DefaultNULLPostion_);
  if (Node* n = FaceNull_.Get()) n->SetLocalPosition(DefaultNULLPostion_);
}

const std::string& AnimatorGroup::CurrentMotionName(int layer) const {
  static const std::string kNone;
  // The empty string is static, so the returned reference stays valid for a layer such as -1 or 4.
  return layer >= 0 && layer < int(Current_.size()) ? Current_[size_t(layer)] : kNone;
}

void AnimatorGroup::Play(std::string_view stateName, int layer, float normalizedTime) {
  Request(stateName, layer, {Kind::Play, 0, normalizedTime});
}
void AnimatorGroup::Play(std::string_view stateName, int layer) {
  Request(stateName, layer, {Kind::Play, 0, std::nullopt});
}
void AnimatorGroup::CrossFade(std::string_view stateName, float transitionDuration, int layer,
                              float normalizedTime) {
  Request(stateName, layer, {Kind::CrossFade, transitionDuration, normalizedTime});
}
void AnimatorGroup::CrossFade(std::string_view stateName, float transitionDuration, int layer) {
  Request(stateName, layer, {Kind::CrossFade, transitionDuration, std::nullopt});
}
void AnimatorGroup::CrossFadeInSec(std::string_view stateName, float transitionSec, int layer,
                                   float normalizedTime) {
  Request(stateName, layer, {Kind::CrossFadeInSec, transitionSec, normalizedTime});
}
void AnimatorGroup::CrossFadeInSec(std::string_view stateName, float transitionSec, int layer) {
  Request(stateName, layer, {Kind::CrossFadeInSec, transitionSec, std::nullopt});
}

// The name is stored before the animators are asked, so Current_ holds what was requested, not
// what an animator accepted. A layer outside 0 to 3 is still sent on, but not recorded.
void AnimatorGroup::Request(std::string_view stateName, int layer, Call call) {
  if (layer >= 0 && layer < int(Current_.size())) {
    std::string& current = Current_[size_t(layer)];
    // A request for the state the layer already shows restarts it from its beginning.
    if (IsReplayOnSameMotion && current == stateName)
      call.time = 0;
    else
      current = std::string(stateName);
  }
  Send(stateName, layer, call);
  // The hair gets the call as changed above, so a body restart restarts the hair too: with
  // IsReplayOnSameMotion set and "walk" asked twice, the second request sends "walk" on layer 0
  // and "walk_h" on layer 1, both at time 0. A body request therefore replaces whatever was asked
  // of the Hair layer before. The nested request is for Hair, not Body, so it goes no deeper.
  if (layer == int(Layer::Body)) {
    const std::string hair = std::string(stateName) + std::string(kHairSuffix);
    Request(hair, int(Layer::Hair), call);
  }
}

void AnimatorGroup::Send(std::string_view stateName, int layer, const Call& call) {
  Send(FaceAnimator_.Get(), stateName, layer, call);
  Send(BodyAnimator_.Get(), stateName, layer, call);
}

void AnimatorGroup::Send(Animator* anim, std::string_view stateName, int layer, const Call& call) {
  // Lets a model with just one of its roots play on that one.
  if (!anim) return;
  switch (call.kind) {
    case Kind::Play:
      anim->Play(stateName, layer, call.time);
      break;
    case Kind::CrossFade:
      anim->CrossFade(stateName, call.duration, layer, call.time);
      break;
    case Kind::CrossFadeInSec:
      AnimatorExtension::CrossFadeInSec(*anim, stateName, call.duration, layer, call.time);
      break;
  }
}

void AnimatorGroup::SetLipLayer(bool value) {
  // Changes the weight on the face alone; requests for the Lip layer are still recorded and sent
  // to both animators while the weight is 0.
  if (Animator* face = FaceAnimator_.Get()) face->SetLayerWeight(int(Layer::Lip), value ? 1 : 0);
}

void AnimatorGroup::SetAnimation(const std::vector<std::string>& motions) {
  // 1. What each layer plays, so that it goes on where it was.
  std::array<std::pair<std::string, float>, 4> saved;
  for (int layer = 0; layer < int(Layer::Num_); ++layer) {
    const Animator* body = BodyAnimator_.Get();
    // The body's time stands for both models, so the face is put back at the body's time too;
    // without a body the time is 0.
    saved[size_t(layer)] = {Current_[size_t(layer)],
                            body ? AnimatorExtension::NormalizeTime(*body, layer) : 0};
    // Forgetting the name keeps the same-motion rule from matching when the body is played again
    // below. With IsReplayOnSameMotion set and the body at 0.4 of "walk", a name left here would
    // turn that 0.4 into 0.
    Current_[size_t(layer)].clear();
  }
  // Built once, from the controller held at that moment, and then kept, so later calls work on the
  // same object.
  if (!OverrideController_)
    OverrideController_ = std::make_unique<OverrideController>(AnimatorController_);
  // 2. The controller's clips that the list names, once each, in the controller's order.
  SetMotionNameList_.clear();
  for (const std::string& name : OverrideController_->ClipNames())
    if (std::find(motions.begin(), motions.end(), name) != motions.end())
      SetMotionNameList_.push_back(name);
  for (const std::string& name : SetMotionNameList_)
    if (auto clip = AnimationLoader::Load(name)) OverrideController_->Replace(name, clip);
  // Comes after the loop, so each animator is handed the finished set of clips, and before the
  // replay, which then sets names and times on the updated animators.
  if (Animator* face = FaceAnimator_.Get()) OverrideController_->ApplyTo(*face);
  if (Animator* body = BodyAnimator_.Get()) OverrideController_->ApplyTo(*body);
  // 3. Back where they were; the body entry restarts its hair, then the hair takes its own time.
  for (int layer = 0; layer < int(Layer::Num_); ++layer) {
    const auto& [name, time] = saved[size_t(layer)];
    // A layer that was never asked for a state has an empty name and gets no request of its own.
    if (!name.empty()) Play(name, layer, time);
  }
}

void AnimatorGroup::SetAnimationAll() {
  // Needed before the call because the names come from it; SetAnimation then finds it in place and
  // builds no second one.
  if (!OverrideController_)
    OverrideController_ = std::make_unique<OverrideController>(AnimatorController_);
  SetAnimation(OverrideController_->ClipNames());
}

}  // namespace virir
