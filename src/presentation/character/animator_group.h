#pragma once
// Drives a character's body model and face model as one: both run the same controller of four
// layers, every play or cross-fade goes to both, and a body motion brings its hair companion
// ("<state>_h") on the Hair layer. It remembers the last state asked of each layer, pins both
// skeleton roots in place, and swaps the controller's placeholder clips for the real ones by name.
//
// The model under its node (docs/characters.md has the whole layout):
//   hm001 | hm002    body root, with its animator; its child "null" is the skeleton's root
//   hm101 | hm102    face root, likewise
//   other children of each root are mesh parts, named as the costume table names them

#include "core/node_component.h"
#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "presentation/character/override_controller.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class AnimatorGroup : public NodeComponent {
 public:
  enum class Layer : int { Body = 0, Hair = 1, Face = 2, Lip = 3, Num_ = 4 };
  static constexpr std::string_view ResourcePath = "Animations/";

  std::shared_ptr<const AnimatorController> AnimatorController_;
  bool IsFixNullPosition = true;
  bool IsReplayOnSameMotion = false;

  static void Describe(Fields<AnimatorGroup>& f);

  void Play(std::string_view stateName, int layer, float normalizedTime);
  void Play(std::string_view stateName, int layer);
  /// `transitionDuration` is a fraction of the state being left.
  void CrossFade(std::string_view stateName, float transitionDuration, int layer,
                 float normalizedTime);
  void CrossFade(std::string_view stateName, float transitionDuration, int layer);
  /// `transitionSec` in seconds, converted for each animator by its current state's length.
  void CrossFadeInSec(std::string_view stateName, float transitionSec, int layer,
                      float normalizedTime);
  void CrossFadeInSec(std::string_view stateName, float transitionSec, int layer);
  void SetLipLayer(bool value);

  /// Puts the real clips of the named motions into both animators; every layer keeps its state
  /// and time. Names the controller lacks, or whose clip is missing, are dropped.
  void SetAnimation(const std::vector<std::string>& motions);
  void SetAnimationAll();

  Animator* BodyAnimator() const { return BodyAnimator_.Get(); }
  Animator* FaceAnimator() const { return FaceAnimator_.Get(); }
  Node* BodyRoot() const { return BodyRoot_.Get(); }
  Node* FaceRoot() const { return FaceRoot_.Get(); }
  Node* BodyNull() const { return BodyNull_.Get(); }
  Node* FaceNull() const { return FaceNull_.Get(); }
  Vec3 DefaultNULLPostion() const { return DefaultNULLPostion_; }
  const std::string& CurrentBodyMotionName() const { return Current_[0]; }
  const std::string& CurrentHairMotionName() const { return Current_[1]; }
  const std::string& CurrentFaceMotionName() const { return Current_[2]; }
  const std::string& CurrentLipMotionName() const { return Current_[3]; }
  /// The last state asked of `layer`; "" outside 0 to 3.
  const std::string& CurrentMotionName(int layer) const;
  const std::vector<std::string>& SetMotionNameList() const { return SetMotionNameList_; }
  const OverrideController* GetOverrideController() const { return OverrideController_.get(); }

 protected:
  void OnCreate() override;
  void OnLate() override;

 private:
  enum class Kind { Play, CrossFade, CrossFadeInSec };
  struct Call {
    Kind kind;
    float duration = 0;
    std::optional<float> time;
  };
  // The same-motion rule, then the request to both animators; on the Body layer, the hair.
  void Request(std::string_view stateName, int layer, Call call);
  void Send(std::string_view stateName, int layer, const Call& call);
  void Send(Animator* anim, std::string_view stateName, int layer, const Call& call);

  Handle<Node> BodyRoot_, FaceRoot_, BodyNull_, FaceNull_;
  Handle<Animator> BodyAnimator_, FaceAnimator_;
  Vec3 DefaultNULLPostion_{0};
  std::array<std::string, 4> Current_;
  std::vector<std::string> SetMotionNameList_;
  std::unique_ptr<OverrideController> OverrideController_;
};

}  // namespace virir
