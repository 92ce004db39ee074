/*
 * Runs one sound row on one audio source through the states Idle, Start, Play, Controll, Stop and
 * End. SetData stores the row and either raises a play request, which Idle picks up in its update,
 * or enters Controll or Stop directly. The lambdas in SetupStates do the rest: they fade with a
 * shared timer and start volume, watch for the clip running out and run the stored callback.
 * OnCreate registers the states before it enters Idle, and a row can run only after that.
 */
#include "presentation/sound/sound_controller_base.h"

#include "core/asset_bundle_manager.h"
#include "core/utility.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <sstream>

namespace virir {

void SoundControllerBase::OnCreate() {
  Source();
  SetupStates();
  Enter(State::Idle);
}

// Looks on the node first and adds an audio source only when there is none, then keeps the pointer
// for later calls.
AudioSource& SoundControllerBase::Source() {
  if (!Source_) {
    Source_ = GetNode().Get<AudioSource>();
    if (!Source_) Source_ = GetNode().Add<AudioSource>();
  }
  return *Source_;
}

float SoundControllerBase::Volume() { return Source().volume; }

// While paused the whole machine stands still: fade timers do not advance, and a paused clip is
// not taken for one that has run out.
void SoundControllerBase::OnUpdate() {
  if (!IsPaused_) StateMachine_.UpdateState();
}

void SoundControllerBase::SetData(const SoundData_BaseClass& data, Callback end,
                                  std::shared_ptr<const AudioClip> custom_clip) {
  // A refused row leaves CurrentData_ and the stored callbacks untouched. IsIdle is already false
  // while a Play waits for its first update, so a second Play in the same frame is refused too.
  if ((data.command == SoundCommand::Play && !IsIdle()) ||
      (data.command == SoundCommand::Stop && IsEndState())) {
    if (end) end();
    return;
  }
  if (data.command == SoundCommand::Play) {
    IsSetCustomClip_ = false;
    if (custom_clip) {
      PutClip(std::move(custom_clip));
      IsSetCustomClip_ = true;
    }
    // Taken at the hand-over, not when the sound starts at the next frame: a group stop in the
    // same frame must already find this source.
    soundGroupTag_ = SoundData_BaseClass::GroupTag(data.soundGroup);
  }
  // Stored before the state changes, because the enter steps of Controll and Stop read the fade
  // settings from it.
  CurrentData_ = data;
  IsPlayRequest_ = false;
  switch (data.command) {
    case SoundCommand::Play:
      IsPlayRequest_ = true;
      break;
    case SoundCommand::Control:
      Enter(State::Controll);
      break;
    case SoundCommand::Stop:
      Enter(State::Stop);
      break;
  }
  // The new callback is stored after the state change, so an exit step run by Enter does not meet
  // it.
  switch (data.end) {
    case SoundEndCondition::VolEnd:
      VolEndFunc_ = std::move(end);
      break;
    case SoundEndCondition::PlayEnd:
      PlayEndFunc_ = std::move(end);
      break;
    // There is nothing to wait for, so the callback runs here, before a Play row has made any
    // sound.
    case SoundEndCondition::None:
      if (end) end();
      break;
  }
}

void SoundControllerBase::Pause() {
  if (IsNonPausable_ || IsPaused_) return;
  IsPaused_ = true;
  Source().Pause();
}

void SoundControllerBase::Resume() {
  if (!IsPaused_) return;
  IsPaused_ = false;
  Source().UnPause();
}

// The resume lets a request made during the sound pause start: an idle source frozen by the pause
// does not update, so it would not pick up its row until the pause ended.
void SoundControllerBase::SetPausable(bool non_pausable) {
  IsNonPausable_ = non_pausable;
  Resume();
}

bool SoundControllerBase::LoadClip(const std::string& path) {
  // A row without a name plays nothing; it is no missing asset.
  auto clip =
      CurrentData_.name.empty() ? nullptr : AB::AssetBundleManager::LoadAsset<AudioClip>(path);
  // On a miss this takes the old clip off the source, so an earlier sound cannot play in place of
  // the missing one.
  Source().SetClip(clip);
  ClipPath_ = clip ? path : std::string();
  return clip != nullptr;
}

void SoundControllerBase::PutClip(std::shared_ptr<const AudioClip> clip, std::string path) {
  Source().SetClip(std::move(clip));
  ClipPath_ = std::move(path);
}

float SoundControllerBase::FadeRate() const {
  // A fade of no length jumps to its target, or it would never end.
  if (Timer_.LimitTime() <= 0) return 1;
  return std::clamp(Timer_.TimeRate(), 0.f, 1.f);
}

// The start volume is the one read on entering the state, so a fade that takes over from another
// goes on from the loudness reached. From 0.8 towards 0.2, a rate of 0.5 gives 0.5.
void SoundControllerBase::SetFadeVolume() {
  Source().SetVolume(StartVolume_ + (CurrentData_.volValue - StartVolume_) * FadeRate());
}

bool SoundControllerBase::CheckPlayEnd() {
  if (Source().IsPlaying()) return false;
  if (CurrentData_.end == SoundEndCondition::PlayEnd && PlayEndFunc_) {
    // Moved out and emptied before the call: the callback may store a new one through SetData,
    // which clearing afterwards would lose.
    Callback f = std::move(PlayEndFunc_);
    PlayEndFunc_ = nullptr;
    f();
  }
  // The callback may have handed this source a new row already.
  if (CurrentState() == State::Start || CurrentState() == State::Play) Enter(State::Stop);
  return true;
}

// Called on leaving Start, Controll and Stop, the states that change the volume. The first
// matching exit uses the callback up, so the later Stop of the same row does not run it again.
void SoundControllerBase::VolEndStep() {
  if (CurrentData_.end == SoundEndCondition::VolEnd && VolEndFunc_) {
    Callback f = std::move(VolEndFunc_);
    VolEndFunc_ = nullptr;
    f();
  }
}

void SoundControllerBase::StartSound() {
  // The result is not looked at: a row without a clip passes through the same states, and
  // CheckPlayEnd ends it once the source reports that it is not playing.
  SetResource();
  AudioSource& s = Source();
  s.SetLoop(CurrentData_.loop);
  ApplyLoopPoints();
  soundGroupTag_ = SoundData_BaseClass::GroupTag(CurrentData_.soundGroup);
  // A fade-in begins at silence, and the Start state reads this 0 back as its start volume.
  if (CurrentData_.volType == SoundVolumeControlType::Fade)
    s.SetVolume(0);
  else
    s.SetVolume(CurrentData_.volValue == 0 ? 1 : CurrentData_.volValue);
  s.Play();
}

// A looping clip from the asset store may come with its loop points, "NAME.loop.txt" beside it:
// what lies before loop_start plays once, and playback that reaches loop_end goes on from
// loop_start. Without the file the whole clip loops.
void SoundControllerBase::ApplyLoopPoints() {
  AudioSource& s = Source();
  // Cleared first, because the source is reused and would otherwise keep the region of an earlier
  // clip.
  s.SetLoopRegion(0, 0);
  if (!CurrentData_.loop || ClipPath_.empty()) return;
  Assets* store = Assets::Of(GetNode().GetWorld());
  if (!store) return;
  const auto text = store->ReadFile(ClipPath_ + ".loop.txt");
  if (!text) return;
  std::istringstream in(*text);
  std::string key;
  int64_t value = 0, start = -1, end = -1;
  while (in >> key >> value) {
    if (key == "loop_start:") start = value;
    if (key == "loop_end:") end = value;
  }
  // "loop_start: 1000 loop_end: 5000" sets the region 1000 to 5000. With one key missing its value
  // stays -1, the test fails and the whole clip loops.
  if (start >= 0 && end > start) s.SetLoopRegion(start, end);
}

// A Play row runs Idle, Start and Play, then Stop, End and back to Idle when the clip runs out. A
// Control row passes through Controll to Play, and a Stop row joins at Stop.
void SoundControllerBase::SetupStates() {
  StateMachine_.Add(State::Idle, {.update =
                                      [this] {
                                        if (IsPlayRequest_) Enter(State::Start);
                                      },
                                  .exit = [this] { IsPlayRequest_ = false; }});
  StateMachine_.Add(State::Start, {.enter =
                                       [this] {
                                         StartSound();
                                         IsFade_ =
                                             CurrentData_.volType == SoundVolumeControlType::Fade;
                                         StartVolume_ = Volume();
                                         Timer_.ResetTime(IsFade_ ? CurrentData_.volTime : 0);
                                       },
                                   .update =
                                       [this] {
                                         Timer_.Update();
                                         if (IsFade_) SetFadeVolume();
                                         // A clip shorter than its fade-in ends here. The return
                                         // keeps the line below from replacing the state that
                                         // CheckPlayEnd or its callback has chosen.
                                         if (CheckPlayEnd()) return;
                                         if (!IsFade_ || FadeRate() >= 1) Enter(State::Play);
                                       },
                                   .exit =
                                       [this] {
                                         VolEndStep();
                                         IsFade_ = false;
                                       }});
  StateMachine_.Add(State::Play, {.update = [this] { CheckPlayEnd(); }});
  StateMachine_.Add(State::Controll, {.enter =
                                          [this] {
                                            StartVolume_ = Volume();
                                            Timer_.ResetTime(CurrentData_.volTime);
                                            // A Control takes the fade path whatever its volType;
                                            // with a volTime of 0 the rate is 1 and the next
                                            // update sets the target volume.
                                            IsFade_ = true;
                                          },
                                      .update =
                                          [this] {
                                            Timer_.Update();
                                            SetFadeVolume();
                                            if (FadeRate() >= 1) Enter(State::Play);
                                          },
                                      .exit =
                                          [this] {
                                            VolEndStep();
                                            IsFade_ = false;
                                          }});
  StateMachine_.Add(State::Stop, {.enter =
                                      [this] {
                                        IsFade_ =
                                            CurrentData_.volType == SoundVolumeControlType::Fade;
                                        StartVolume_ = Volume();
                                        Timer_.ResetTime(IsFade_ ? CurrentData_.volTime : 0);
                                      },
                                  .update =
                                      [this] {
                                        Timer_.Update();
                                        if (IsFade_)
                                          SetFadeVolume();
                                        else
                                          Source().SetVolume(0);
                                        if (!IsFade_ || FadeRate() >= 1) Enter(State::End);
                                      },
                                  .exit =
                                      [this] {
                                        VolEndStep();
                                        // Runs while IsEnd_ still holds its value, since End
                                        // resets it later.
                                        RequestNextVoice();
                                      }});
  StateMachine_.Add(State::End, {.update = [this] {
                      AudioSource& s = Source();
                      s.Stop();
                      IsSetCustomClip_ = false;
                      s.SetClip(nullptr);
                      ClipPath_.clear();
                      // Callbacks still stored are dropped without being run, so the PlayEnd
                      // callback of a sound that was stopped early is not called.
                      PlayEndFunc_ = nullptr;
                      VolEndFunc_ = nullptr;
                      IsPlayRequest_ = false;
                      IsFade_ = false;
                      IsPaused_ = false;
                      StartVolume_ = 0;
                      Enter(State::Idle);
                      IsEnd_ = false;
                    }});
}

}  // namespace virir
