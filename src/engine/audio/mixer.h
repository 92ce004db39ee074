#pragma once
// The engine's audio mixer: groups of voices summed into one stereo stream at 48 kHz through a
// master limiter. Either an audio device pulls buffers from Mix on its own thread, or, with no
// device, the frame loop calls Advance so that sounds still run out on frame time.
//
// Groups are built and voices made on the game thread; Mix may run on any one other thread.

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_group.h"

#include <cstdint>
#include <memory>
#include <string>

namespace virir {

class MixerCore;

class Mixer {
 public:
  static constexpr int kSampleRate = AudioClip::kSampleRate;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// The root group, named "Master". Add children with MixerGroup::AddChild.
  MixerGroup& Master();
  /// The first group of that name in tree order, or none.
  MixerGroup* FindGroup(const std::string& name);

  /// Fills `frames` of interleaved stereo and moves every voice on by as much. Called by the
  /// audio device's thread.
  void Mix(float* stereo, int64_t frames);
  /// Moves every voice on by frame time without producing sound; does nothing while a device
  /// drives the mixer, so the frame loop may call it every frame.
  void Advance(double seconds);

  /// Holds all output and every position, as in the background; nothing ends. Resuming goes on
  /// from the same sample.
  void SetPaused(bool paused);
  bool IsPaused() const;

  /// Waits until every playing streamed clip has decoded what it plays next. A device never
  /// waits (a late stream is silent for a moment); an offline render calls this before each
  /// block, so that it hears every sample.
  void AwaitStreams();
  /// Streamed clips being decoded for this mixer, ended ones until the worker lets them go.
  size_t OpenStreams() const;

  /// Set by the device glue while a device pulls from Mix.
  void SetDeviceDriven(bool driven);
  bool IsDeviceDriven() const;

 private:
  friend class AudioVoice;
  std::shared_ptr<MixerCore> core_;
};

}  // namespace virir
