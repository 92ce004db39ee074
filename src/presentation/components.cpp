#include "presentation/components.h"

#include "engine/scene/registry.h"
#include "presentation/character/animator_delay_trigger.h"
#include "presentation/character/animator_event.h"
#include "presentation/character/animator_finish_event_trigger.h"
#include "presentation/character/animator_group.h"
#include "presentation/character/animator_switch.h"
#include "presentation/character/camera_animator.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/da_collider_set.h"
#include "presentation/character/light_controller.h"
#include "presentation/character/light_data.h"
#include "presentation/character/lip_controller.h"
#include "presentation/character/look_target_slider.h"
#include "presentation/character/model_joint_data.h"
#include "presentation/character/neck_rotator.h"
#include "presentation/character/player_controller.h"
#include "presentation/character/sub_joint.h"
#include "presentation/character/texture_blend_controller.h"
#include "presentation/character/voice_sync.h"

namespace virir {

namespace {
// The character models and what moves and lights them.
void RegisterCharacterComponents(ComponentRegistry& r) {
  r.Add<AnimatorDelayTrigger>("AnimatorDelayTrigger");
  r.Add<AnimatorEvent>("AnimatorEvent");
  r.Add<AnimatorFinishEventTrigger>("AnimatorFinishEventTrigger");
  r.Add<AnimatorGroup>("AnimatorGroup");
  r.Add<AnimatorSwitch>("AnimatorSwitch");
  r.Add<CameraAnimator>("CameraAnimator");
  r.Add<CostumeChange>("CostumeChange");
  r.Add<DAColliderSet>("DAColliderSet");
  r.Add<LightController>("LightController");
  r.Add<LightData>("LightData");
  r.Add<LipController>("LipController");
  r.Add<LookTargetSlider>("LookTargetSlider");
  r.Add<ModelJointData>("ModelJointData");
  r.Add<NeckRotator>("NeckRotator");
  r.Add<PlayerController>("PlayerController");
  r.Add<SubJoint>("SubJoint");
  r.Add<TextureBlendController>("TextureBlendController");
  r.Add<VoiceSync>("VoiceSync");
}
}  // namespace

// Content names a component by its class name.
void RegisterPresentationFolder(ComponentRegistry& r) { RegisterCharacterComponents(r); }

}  // namespace virir
