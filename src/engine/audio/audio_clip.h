#pragma once
// A sound held in memory as float PCM at the mixer's rate, mono or stereo. A clip never changes
// once built, so voices share it and the audio thread reads it without a lock.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace virir {

class AudioClip {
 public:
  /// Every clip is stored at this rate; other rates are resampled when the clip is built.
  static constexpr int kSampleRate = 48000;

  /// A clip, or an error that names the clip and says what is wrong with it.
  struct Result {
    std::shared_ptr<const AudioClip> clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
  };

  /// Builds a clip from interleaved samples (1 or 2 channels) at `sample_rate`.
  static Result FromSamples(std::string name, std::vector<float> interleaved, int channels,
                            int sample_rate = kSampleRate);
  /// Decodes a whole Ogg Vorbis file held in memory; `name` is the file's name, used in errors.
  static Result FromOggVorbis(std::string name, std::span<const std::byte> bytes);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  /// Sample frames per channel.
  int64_t LengthSamples() const { return frames_; }
  double LengthSeconds() const { return static_cast<double>(frames_) / kSampleRate; }
  /// Interleaved, Channels() values per frame.
  std::span<const float> Samples() const { return samples_; }
  float At(int64_t frame, int channel) const { return samples_[frame * channels_ + channel]; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels);

  std::string name_;
  std::vector<float> samples_;
  int channels_;
  int64_t frames_;
};

}  // namespace virir
