/*
 * Tells the component registry which type stands behind each name for the sound and character
 * components. One entry point runs two local groups; in each line the type argument gives the
 * class and the string gives the name that content uses for it. A new component needs its header
 * included above and a line in the group it belongs to.
 */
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
#include "presentation/sound/audio_clip_pool.h"
#include "presentation/sound/bgm_controller.h"
#include "presentation/sound/event_se_receiver.h"
#include "presentation/sound/on_click_se.h"
#include "presentation/sound/play_se.h"
#include "presentation/sound/se_controller.h"
#include "presentation/sound/sound_man.h"
#include "presentation/sound/sound_man_service.h"
#include "presentation/sound/sound_mixer.h"
#include "presentation/sound/voice_controller.h"

namespace virir {

namespace {
// The character models and what moves and lights them.
void RegisterCharacterComponents(ComponentRegistry& r) {
  // The compiler does not compare the string with the type. Renaming a class therefore means
  // changing the string and the content that uses it together, or keeping the old string on
  // purpose.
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
  // Blends only where its Parent node also carries an AnimatorGroup; a PlayerController there is
  // optional and adds a second way to notice the motion's end.
  r.Add<TextureBlendController>("TextureBlendController");
  // Asks for SoundMan at each update and stays inactive without one, so it relies on the sound
  // group at run time, not on the order of these lines.
  r.Add<VoiceSync>("VoiceSync");
}

// Sound: the resident manager with its mixer and clip pool, its sources, and the small components
// that let templates play effects.
void RegisterSoundComponents(ComponentRegistry& r) {
  r.Add<SoundMixer>("SoundMixer");
  r.Add<AudioClipPool>("AudioClipPool");
  r.Add<SoundMan>("SoundMan");
  r.Add<SoundManService>("SoundManService");
  r.Add<BGMController>("BGMController");
  r.Add<SEController>("SEController");
  r.Add<VoiceController>("VoiceController");
  r.Add<OnClickSE>("OnClickSE");
  // Its Describe also registers a handler named "EventSe", the name by which an animation event
  // reaches it.
  r.Add<EventSeReceiver>("EventSeReceiver");
  r.Add<PlaySE>("PlaySE");
}
}  // namespace

// Content names a component by its class name.
void RegisterPresentationFolder(ComponentRegistry& r) {
  // The two groups have no name in common, so neither call can affect which type a name of the
  // other stands for.
  RegisterSoundComponents(r);
  RegisterCharacterComponents(r);
}

}  // namespace virir
