#pragma once
// What the voice channel tells the lip sync of the scene: the name of each voice clip as it is
// handed to a source, and that the voices were stopped. The lip sync implements it; while none
// exists, voices play without a vowel track.

#include <string>

namespace virir {

class IVoiceSync {
 public:
  virtual ~IVoiceSync() = default;
  virtual void VoiceSet(const std::string& voice_name) = 0;
  virtual void VoiceClear() = 0;
};

}  // namespace virir
