/*
 * Plays motions on the body and face layers, one request at a time. A request is merely stored;
 * the frame update starts it once neither layer is in a transition, then watches for the motion's
 * end. At the end it tells the listener and moves the front of the queue into the request slot,
 * from where a later update starts it. A new request empties the queue, so a sequence is built by
 * requesting the first motion and queueing the rest after it.
 */
#include "presentation/character/player_controller.h"

#include "core/find_service.h"
#include "core/platform_log.h"
#include "presentation/character/animator_extension.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/i_motion_end_listener.h"

namespace virir {

namespace {
constexpr int kBody = int(AnimatorGroup::Layer::Body);
constexpr int kFace = int(AnimatorGroup::Layer::Face);
constexpr int kLip = int(AnimatorGroup::Layer::Lip);
}  // namespace

void PlayerController::Describe(Fields<PlayerController>& f) {
  f.Field("isBodyFirstPlay", &PlayerController::isBodyFirstPlay)
      .Field("NonCrossFadeBody", &PlayerController::NonCrossFadeBody);
}

void PlayerController::OnCreate() {
  GetNode().KeepAcrossLoads();
  Costume_.Reset(GetNode().Get<CostumeChange>());
}

CostumeChange* PlayerController::Costume() const { return Costume_.Get(); }

AnimatorGroup* PlayerController::AnimGroup() {
  if (!AnimGroup_) AnimGroup_.Reset(GetNode().Get<AnimatorGroup>());
  return AnimGroup_.Get();
}

void PlayerController::RequestAnimation(const MotionData& data) {
  // Overwrites a request that has not started yet, so of two requests made before the next start
  // the later one plays.
  ReqMotion_ = data;
  IsMotionEnd = false;
  QueueMotion_.clear();
}
void PlayerController::RequestAnimation(std::string body, std::string facial, float hokan) {
  RequestAnimation(MotionData(std::move(body), std::move(facial), hokan));
}
// Queueing starts nothing by itself: the queue is read when a started motion ends, so on an idle
// controller the entry waits until some request has played through.
void PlayerController::QueueAnimation(const MotionData& data) { QueueMotion_.push_back(data); }
void PlayerController::QueueAnimation(std::string body, std::string facial, float hokan) {
  QueueAnimation(MotionData(std::move(body), std::move(facial), hokan));
}

void PlayerController::OnUpdate() {
  AnimatorGroup* group = AnimGroup();
  if (!group) return;
  const Animator* body = group->BodyAnimator();
  const Animator* face = group->FaceAnimator();
  const bool in_transition =
      (body && body->IsInTransition(kBody)) || (face && face->IsInTransition(kFace));
  // During a transition the request stays stored and the end check below goes on for the motion
  // already playing.
  if (ReqMotion_.IsExistData() && !in_transition) {
    PlayRequest();
    IsPlayed_ = true;
    IsMotionEnd = false;
    return;
  }
  IsMotionEnd = IsEnd();
  // IsEnd can stay true for many frames while a finished state holds. IsPlayed_ makes the end
  // count once, since it is set again only when the next motion starts.
  if (IsMotionEnd && IsPlayed_) {
    IsPlayed_ = false;
    // Told before the queue is looked at, so a request made inside this call is already in place
    // below and has emptied the queue. PlayingMotion_ still names the motion that ended.
    if (auto* visit = FindService<IMotionEndListener>()) visit->OnMotionEnd(PlayingMotion_);
    // A request that waits for a transition to end is newer than anything queued.
    if (!ReqMotion_.IsExistData()) PlayQueueMotion(true);
  }
}

// Expects a group and a stored request; OnUpdate has checked both before it calls this.
void PlayerController::PlayRequest() {
  AnimatorGroup* group = AnimGroup();
  float body_percent = ReqMotion_.BodyHokan;
  float face_percent = SkipFacialHokanPercent;
  if (IsNoSkipMotion) {
    body_percent = NormalBodyHokanPercent;
    face_percent = NormalFacialHokanPercent;
  }
  // Percent to fraction: after a natural end the body fades over 2 * 0.01 = 0.02, otherwise over
  // the request's own BodyHokan; the face gets 5 * 0.01 = 0.05 either way.
  float body_duration = body_percent * 0.01f;
  float face_duration = face_percent * 0.01f;
  if (!FirstMotionSet_) {
    body_duration = face_duration = 0;  // the first motion of the model's life cuts in
    FirstMotionSet_ = true;
  }
  IsNoSkipMotion = false;
  IsMotionEnd = false;
  const Animator* body = group->BodyAnimator();
  const Animator* face = group->FaceAnimator();
  // An empty name leaves its layer and its entry in PlayingMotion_ as they were, so after a
  // face-only request IsEnd goes on judging the earlier body motion.
  if (!ReqMotion_.Body.empty()) {
    // An unknown state is logged but still handed to the group and recorded as playing; IsEnd has
    // its own rule for such a part.
    if (!IsKnown("Body", kBody, ReqMotion_.Body) && body)
      PlatformLogError(GetNode().Name() + ": no body motion \"" + ReqMotion_.Body + "\"");
    // Both flags are used up by one body motion. NonCrossFadeBody wins when both are set, and
    // isBodyFirstPlay then stays set for the next one.
    if (NonCrossFadeBody) {
      group->Play(ReqMotion_.Body, kBody, 0);
      NonCrossFadeBody = false;
    } else if (isBodyFirstPlay) {
      group->CrossFade(ReqMotion_.Body, body_duration, kBody, 0);
      isBodyFirstPlay = false;
    } else {
      group->CrossFade(ReqMotion_.Body, body_duration, kBody);
    }
    PlayingMotion_.Body = ReqMotion_.Body;
  }
  if (!ReqMotion_.Facial.empty()) {
    if (!IsKnown("Face", kFace, ReqMotion_.Facial) && face)
      PlatformLogError(GetNode().Name() + ": no facial motion \"" + ReqMotion_.Facial + "\"");
    group->CrossFade(ReqMotion_.Facial, face_duration, kFace, 0);
    PlayingMotion_.Facial = ReqMotion_.Facial;
  }
  // Cleared last because the names are read above. A request left standing would make OnUpdate
  // start it again instead of reaching the end check.
  ReqMotion_.Clear();
}

void PlayerController::PlayQueueMotion(bool motionend) {
  if (QueueMotion_.empty()) return;
  // Read by the PlayRequest of a later update, where true picks the short body fade of a natural
  // end.
  IsNoSkipMotion = motionend;
  ReqMotion_ = QueueMotion_.front();
  QueueMotion_.pop_front();
  // With a motion queued, IsMotionEnd is thus true during the listener's call but false again once
  // the update is over.
  IsMotionEnd = false;
}

bool PlayerController::IsKnown(std::string_view layer_name, int layer,
                               const std::string& state) const {
  // Takes the handle as it is, since AnimGroup(), which fills it, is not const; OnUpdate has
  // called that first.
  const AnimatorGroup* group = AnimGroup_.Get();
  if (!group) return false;
  const Animator* anim = layer == kBody ? group->BodyAnimator() : group->FaceAnimator();
  return anim && anim->HasState(layer, NameHash(std::string(layer_name) + "." + state));
}

// Whichever part ends first ends the motion. A part the controller lacks can never end by itself,
// so it counts as ended unless a known part that does not loop is left to end the motion.
bool PlayerController::IsEnd() {
  const AnimatorGroup* group = AnimGroup_.Get();
  const Animator* body = group->BodyAnimator();
  const Animator* face = group->FaceAnimator();
  bool known_left = false;
  bool unknown = false;
  auto part = [&](const Animator* anim, std::string_view layer_name, int layer,
                  const std::string& name) {
    // Empty and looping parts touch neither flag. A looping body with an unknown face therefore
    // ends at once (unknown true, known_left false), while a known body that does not loop keeps
    // the motion going until its own time reaches 1.
    if (name.empty() || MotionData::IsLoopState(name)) return false;
    if (!IsKnown(layer_name, layer, name)) {
      unknown = true;
      return false;
    }
    known_left = true;
    const AnimStateInfo info = anim->CurrentState(layer);
    // The name must match too: early in a fade the current state can still be the previous motion,
    // whose time of 1 or more must not end the new one.
    return info.IsName(std::string(layer_name) + "." + name) && info.normalized_time >= 1;
  };
  if (part(body, "Body", kBody, PlayingMotion_.Body)) return true;
  if (part(face, "Face", kFace, PlayingMotion_.Facial)) return true;
  return unknown && !known_left;
}

Animator* PlayerController::Eye(Handle<Animator>& eye, std::string_view name) {
  // Searched under two possible parents on first use and then kept; while nothing is found, each
  // call searches again.
  if (!eye) {
    Node* n = GetDeepChildObject("hm101/he0300/" + std::string(name));
    if (!n) n = GetDeepChildObject("hm102/he0300/" + std::string(name));
    if (n) eye.Reset(n->Get<Animator>());
  }
  return eye.Get();
}

void PlayerController::SetEyeAnimation(const std::string& id) {
  // Asking for the current id again does not restart the eyes. An id of "01" plays "meL_eye01" and
  // "meR_eye01".
  if (id == EyeAnimNo_) return;
  if (Animator* l = Eye(EyeL_, "meL")) l->Play("meL_eye" + id, 0);
  if (Animator* r = Eye(EyeR_, "meR")) r->Play("meR_eye" + id, 0);
  EyeAnimNo_ = id;
}

void PlayerController::InitLipMotion() {
  AnimatorGroup* group = AnimGroup();
  if (!group) return;
  if (Animator* face = group->FaceAnimator()) AnimatorExtension::SetNormalizeTime(*face, 1, kLip);
}

// Hidden once, the recorded renderers are what showing brings back; hiding again while hidden
// would record nothing and leave the model invisible for good.
void PlayerController::SetDraw(bool p) {
  if (!p) {
    if (IsHidden_) return;
    IsHidden_ = true;
    modelrenderer_.clear();
    std::vector<MeshRenderer*> all;
    GetNode().GetAllInChildren(all, true);
    for (MeshRenderer* r : all) {
      // Renderers that were already off are not recorded, so showing the model does not switch on
      // parts that were off before it was hidden.
      if (!r->Enabled()) continue;
      modelrenderer_.emplace_back(r);
      r->SetEnabled(false);
    }
    return;
  }
  IsHidden_ = false;
  // A handle whose renderer is gone by now gives null and is passed over. Showing a model that is
  // not hidden finds an empty list and changes nothing.
  for (auto& h : modelrenderer_)
    if (MeshRenderer* r = h.Get()) r->SetEnabled(true);
  modelrenderer_.clear();
}

}  // namespace virir
