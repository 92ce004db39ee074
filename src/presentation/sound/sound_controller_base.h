#pragma once
// One sound source of the sound manager's pools: a node with an audio source and this controller,
// which runs one row at a time through a small state machine. It starts the clip at its next
// frame, fades it in, changes its volume, fades it out and stops it, and runs the request's end
// callback at the moment the row's end condition names. Subclasses say where clips come from.

#include "core/state_machine.h"
#include "flow/game_timer.h"
#include "flow/i_non_pause.h"
#include "presentation/sound/sound_data.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <functional>
#include <memory>
#include <string>

namespace virir {

class AudioSource;

class SoundControllerBase : public Component, public INonPause {
 public:
  enum class State : int { Idle = 0, Start = 1, Play = 2, Controll = 3, Stop = 4, End = 5 };
  using Callback = std::function<void()>;

  static void Describe(Fields<SoundControllerBase>&) {}

  /// Gives the source a row to run. A Play on a source that is not idle, or a Stop on one that is
  /// already ending, is refused: its end callback runs at once. A Control is never refused.
  void SetData(const SoundData_BaseClass& data, Callback end,
               std::shared_ptr<const AudioClip> custom_clip = nullptr);

  void Pause();
  void Resume();
  /// Marks the source as one that the sound pause leaves alone (or not), then resumes it.
  void SetPausable(bool non_pausable);

  bool IsIdle() const { return CurrentState() == State::Idle && !IsPlayRequest_; }
  bool IsEndState() const { return CurrentState() == State::Stop || CurrentState() == State::End; }
  /// Neither idle nor ending.
  bool IsBusy() const { return !IsIdle() && !IsEndState(); }
  State CurrentState() const { return StateMachine_.CurrentState(); }
  const std::string& CurrentName() const { return CurrentData_.name; }
  int StopID() const { return CurrentData_.StopID; }
  const std::string& SoundDataTag() const { return CurrentData_.soundGroup; }
  const SoundData_BaseClass& CurrentData() const { return CurrentData_; }
  const std::string& soundGroupTag() const { return soundGroupTag_; }
  SoundDefineType SoundType() const { return SoundType_; }
  void SetSoundType(SoundDefineType type) { SoundType_ = type; }
  bool IsPlayRequest() const { return IsPlayRequest_; }
  bool IsPaused() const { return IsPaused_; }
  bool IsNonPausable() const { return IsNonPausable_; }

  AudioSource& Source();
  /// The audio source's volume now, 0..1.
  float Volume();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

  /// Puts the clip of the current row on the audio source; false when there is none.
  virtual bool SetResource() = 0;
  /// Called as the source leaves Stop; the voice channel goes on with its list here.
  virtual void RequestNextVoice() {}

  /// Loads `path` as the source's clip and remembers it for the loop points; false on a miss.
  bool LoadClip(const std::string& path);
  /// Puts a clip that came from a cache; `path` is the asset it was loaded from, whose loop points
  /// it keeps (none for a clip made in memory).
  void PutClip(std::shared_ptr<const AudioClip> clip, std::string path = {});

  SoundData_BaseClass CurrentData_;
  bool IsSetCustomClip_ = false;
  bool IsEnd_ = false;  // a voice stop: the source must not go on with the list

 private:
  void SetupStates();
  void StartSound();
  void ApplyLoopPoints();
  /// The fade's fraction 0..1; a fade time of 0 or less is over at once.
  float FadeRate() const;
  void SetFadeVolume();
  /// The clip has run out: the PlayEnd callback, then Stop. True when it had.
  bool CheckPlayEnd();
  void VolEndStep();
  void Enter(State s) { StateMachine_.SetState(s); }

  std::string soundGroupTag_;
  SoundDefineType SoundType_ = SoundDefineType::None_;
  AudioSource* Source_ = nullptr;
  StateMachine<State> StateMachine_;
  Callback PlayEndFunc_;
  Callback VolEndFunc_;
  GameTimer Timer_;
  float StartVolume_ = 0;
  bool IsFade_ = false;
  bool IsPaused_ = false;
  bool IsPlayRequest_ = false;
  bool IsNonPausable_ = false;
  std::string ClipPath_;  // the asset the clip came from; empty for a custom or cached clip
};

}  // namespace virir
