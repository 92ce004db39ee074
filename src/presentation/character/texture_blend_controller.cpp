/*
 * Drives the texture mix of a mesh's first material along a curve, timed by a named body motion. A
 * request sets the textures, fills the curve's holes and waits; updates then watch the body
 * animator until it plays that motion. From the next frame on, the motion's normalised time picks
 * a segment of the curve and the mix is interpolated inside it. When the motion ends or gives way
 * to another, the mix is left at the curve's last value.
 */
#include "presentation/character/texture_blend_controller.h"

#include "core/asset_bundle_manager.h"
#include "core/platform_log.h"
#include "presentation/character/animator_group.h"
#include "presentation/character/player_controller.h"

#include <algorithm>
#include <cmath>

namespace virir {

namespace {
constexpr int kBody = int(AnimatorGroup::Layer::Body);
}

void TextureBlendController::Describe(Fields<TextureBlendController>& f) {
  f.Field("BlendMesh", &TextureBlendController::BlendMesh)
      .Field("Parent", &TextureBlendController::Parent)
      .Field("DisableRim", &TextureBlendController::DisableRim);
}

void TextureBlendController::OnStart() {
  // Without a Parent that has an animator group, IsPlaying stays false and a request never leaves
  // the waiting step.
  if (Node* p = Parent.Get()) {
    Group_.Reset(p->Get<AnimatorGroup>());
    Player_.Reset(p->Get<PlayerController>());
  }
}

Material* TextureBlendController::TargetMaterial() {
  SkinnedMesh* mesh = BlendMesh.Get();
  if (!mesh || mesh->materials.empty()) return nullptr;
  return &mesh->materials.front();
}

void TextureBlendController::FillHoles(std::vector<float>& rate) {
  const int n = int(rate.size());
  int prev = -1;  // the last given entry
  for (int i = 0; i < n; ++i) {
    // An exact comparison: only -1 itself is a hole, any other number is a given value.
    if (rate[size_t(i)] == kHole) continue;
    if (prev < 0) {
      std::fill(rate.begin(), rate.begin() + i, rate[size_t(i)]);
    } else if (i - prev > 1) {
      // For {0, -1, -1, 0.6} the step is 0.6 / 3 = 0.2, so the holes become 0.2 and 0.4.
      const float vs = rate[size_t(prev)], ve = rate[size_t(i)];
      for (int k = 1; k < i - prev; ++k)
        rate[size_t(prev + k)] = vs + (ve - vs) / float(i - prev) * float(k);
    }
    prev = i;
  }
  if (prev < 0)
    std::fill(rate.begin(), rate.end(), 0.0f);
  else
    std::fill(rate.begin() + prev + 1, rate.end(), rate[size_t(prev)]);
}

void TextureBlendController::Request(std::string_view baseTexName, std::string_view addTexName,
                                     std::vector<float> rate, std::string_view face,
                                     std::string_view body) {
  if (Material* m = TargetMaterial()) {
    m->texture = AB::AssetBundleManager::LoadAsset<Texture>("Textures/" + std::string(baseTexName));
    m->texture2 = AB::AssetBundleManager::LoadAsset<Texture>("Textures/" + std::string(addTexName));
  }
  if (rate.size() < 2) {
    PlatformLogError(GetNode().Name() +
                     ": a texture blend needs a curve of two points or more, "
                     "for motion \"" +
                     std::string(body) + "\"");
    IsActive_ = false;
    return;
  }
  // Must come before the first two points are read, or a hole's -1 would be used as a blend
  // factor.
  FillHoles(rate);
  Rate_ = std::move(rate);
  CurrentHokan_ = StartBlendRate_ = Rate_[0];
  GoalBlendRate_ = Rate_[1];
  MotionLength_ = 0;
  HokanStartLength_ = 0;
  // Blend computes an index of at least 1, so its first call sees a change and sets up the first
  // segment before HokanRate_ is used.
  RateIndex_ = 0;
  MotionNameBody_ = std::string(body);
  MotionNameFace_ = std::string(face);
  IsActive_ = true;
  Update_ = Step::Wait;
}

void TextureBlendController::OnUpdate() {
  if (IsActive_) {
    if (Update_ == Step::Wait) {
      if (IsPlaying()) Update_ = Step::Blend;  // blends from the next frame on
    } else {
      Blend();
    }
  }
  if (DisableRim != DisableRimOld_) {
    DisableRimOld_ = DisableRim;
    if (Material* m = TargetMaterial()) {
      // Read once, before the first change; reading it again while the rim is disabled would store
      // 0 and lose the material's own value.
      if (!RimStrength_) RimStrength_ = m->rim_strength;
      m->rim_strength = DisableRim ? 0 : *RimStrength_;
    }
  }
}

void TextureBlendController::Blend() {
  const float t = MotionTime();
  const int last = int(Rate_.size()) - 1;
  // The point that closes the current tenth, capped at the last one: a time of 0.34 gives
  // trunc(3.4) + 1 = 4.
  const int a = std::min(int(std::trunc(t * 10)) + 1, last);
  MotionLength_ = t;
  if (a != RateIndex_) {
    // A long frame can skip points, so the segment may span several tenths. Going from point 2 to
    // 4 gives a rate of 10 / 2 = 5 and a start of 0.2; at time 0.34 the mix is (0.34 - 0.2) * 5 =
    // 0.7 of the way.
    HokanRate_ = 10.0f / float(a - RateIndex_);
    HokanStartLength_ = float(RateIndex_) * 0.1f;
    StartBlendRate_ = CurrentHokan_ = Rate_[size_t(RateIndex_)];
    GoalBlendRate_ = Rate_[size_t(a)];
    RateIndex_ = a;
  }
  if (IsMotionEnded()) {
    IsActive_ = false;
    // Jumps to the final value, also when another motion cut this one short in mid-curve.
    CurrentHokan_ = GoalBlendRate_ = Rate_.back();
  } else {
    const float u = std::clamp((MotionLength_ - HokanStartLength_) * HokanRate_, 0.0f, 1.0f);
    CurrentHokan_ = StartBlendRate_ + (GoalBlendRate_ - StartBlendRate_) * u;
  }
  if (Material* m = TargetMaterial()) m->texture_mix = CurrentHokan_;
}

bool TextureBlendController::IsPlaying() const {
  const AnimatorGroup* group = Group_.Get();
  const Animator* anim = group ? group->BodyAnimator() : nullptr;
  if (!anim) return false;
  const std::string full = "Body." + MotionNameBody_;
  // During a transition the incoming state decides: a motion fading in already counts as playing,
  // one fading out no longer does.
  if (anim->IsInTransition(kBody)) return anim->NextState(kBody).IsName(full);
  return anim->CurrentState(kBody).IsName(full);
}

float TextureBlendController::MotionTime() const {
  const AnimatorGroup* group = Group_.Get();
  const Animator* anim = group ? group->BodyAnimator() : nullptr;
  if (!anim) return 0;
  const std::string full = "Body." + MotionNameBody_;
  const AnimStateInfo current = anim->CurrentState(kBody);
  // While the motion fades in, its own time is found in the next state; the current state still
  // gives the time of the motion before it.
  if (!current.IsName(full) && anim->IsInTransition(kBody)) {
    const AnimStateInfo next = anim->NextState(kBody);
    if (next.IsName(full)) return next.normalized_time;
  }
  return current.normalized_time;
}

bool TextureBlendController::IsMotionEnded() const {
  if (!IsPlaying() || MotionTime() >= 1) return true;
  const PlayerController* player = Player_.Get();
  // The player can end a motion through its facial part while the body state is still short of 1.
  return player && player->IsMotionEnd;
}

}  // namespace virir
