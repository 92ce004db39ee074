#pragma once
// What the lip sync asks of the sound manager's voice playback: whether a voice list is playing.
// The sound manager implements it; while there is none, no voice plays.

namespace virir {

class IVoicePlayback {
 public:
  virtual ~IVoicePlayback() = default;
  virtual bool IsPlayVoice() const = 0;
};

}  // namespace virir
