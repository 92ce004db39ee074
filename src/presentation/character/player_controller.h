#pragma once
// The character of a visit: plays the body and facial motions that the visit hands it through
// the model's animator group, with short cross-fades after a motion's natural end and longer ones
// when a motion is cut short, keeps motions that wait for the playing one to end, and tells the
// visit when a motion has ended. It also switches the eyes, rests the mouth and hides the model.

#include "core/node_component.h"
#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/scene3d/mesh_renderer.h"
#include "presentation/character/animator_group.h"
#include "presentation/character/motion_data.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class CostumeChange;

class PlayerController : public NodeComponent {
 public:
  using MotionData = virir::MotionData;
  /// Unused by the game; kept because event rows are read into it.
  struct TextureBlend {
    std::string Base, Sub;
    float Value[11] = {};
  };

  static constexpr float NormalBodyHokanPercent = 2;
  static constexpr float NormalFacialHokanPercent = 5;
  static constexpr float DefalutBodyHokanPercent = MotionData::DefalutBodyHokanPercent;
  static constexpr float SkipFacialHokanPercent = 5;

  bool IsMotionEnd = false;
  bool IsNoSkipMotion = false;
  bool isBodyFirstPlay = false;
  bool NonCrossFadeBody = false;

  static void Describe(Fields<PlayerController>& f);

  void RequestAnimation(const MotionData& data);
  void RequestAnimation(std::string body, std::string facial, float hokan);
  void QueueAnimation(const MotionData& data);
  void QueueAnimation(std::string body, std::string facial, float hokan);
  void SetEyeAnimation(const std::string& id);
  void InitLipMotion();
  void SetDraw(bool p);

  CostumeChange* Costume() const;
  AnimatorGroup* AnimGroup();
  const std::string& EyeAnimNo() const { return EyeAnimNo_; }
  bool IsPlayed() const { return IsPlayed_; }
  const MotionData& PlayingMotion() const { return PlayingMotion_; }
  size_t QueueCount() const { return QueueMotion_.size(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void PlayRequest();
  void PlayQueueMotion(bool motionend);
  bool IsEnd();
  /// The state exists on that layer of the body or face animator.
  bool IsKnown(std::string_view layer_name, int layer, const std::string& state) const;
  Animator* Eye(Handle<Animator>& eye, std::string_view name);

  Handle<CostumeChange> Costume_;
  Handle<AnimatorGroup> AnimGroup_;
  Handle<Animator> EyeL_, EyeR_;
  std::string EyeAnimNo_;
  MotionData ReqMotion_;
  std::deque<MotionData> QueueMotion_;
  MotionData PlayingMotion_;
  bool FirstMotionSet_ = false;
  bool IsPlayed_ = false;
  bool IsHidden_ = false;
  std::vector<Handle<MeshRenderer>> modelrenderer_;
};

}  // namespace virir
