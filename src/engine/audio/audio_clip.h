#pragma once
// A sound at the mixer's rate, mono or stereo: held as float PCM, or, when it is long, as its
// Ogg Vorbis bytes, which a voice decodes a little ahead of where it plays. A clip never changes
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
  /// Ogg Vorbis at the mixer's rate that plays this long or longer is streamed, not decoded: a
  /// piece of music takes some 25 MB as PCM and a few hundred KB as a stream.
  static constexpr int64_t kStreamFromFrames = 10 * kSampleRate;

  /// Reads an Ogg Vorbis file held in memory; `name` is the file's name, used in errors. A file
  /// of `stream_from` frames or more at the mixer's rate keeps its bytes and is streamed (only its
  /// headers are checked here); any other is decoded whole.
  static Result FromOggVorbis(std::string name, std::span<const std::byte> bytes,
                              int64_t stream_from = kStreamFromFrames);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  /// Sample frames per channel.
  int64_t LengthSamples() const { return frames_; }
  double LengthSeconds() const { return static_cast<double>(frames_) / kSampleRate; }
  /// True when the clip keeps its encoded bytes instead of its samples.
  bool IsStreamed() const { return !encoded_.empty(); }
  /// The Ogg Vorbis file of a streamed clip; empty for any other.
  std::span<const std::byte> Encoded() const { return encoded_; }

  /// Interleaved, Channels() values per frame; empty for a streamed clip.
  std::span<const float> Samples() const { return samples_; }
  float At(int64_t frame, int channel) const { return samples_[frame * channels_ + channel]; }
  /// The first `frames` frames (at most the clip's), interleaved, decoded when the clip streams.
  /// For the game thread: a streamed clip is decoded here, at once.
  std::vector<float> DecodeHead(int64_t frames) const;

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels);
  AudioClip(std::string name, std::vector<std::byte> encoded, int channels, int64_t frames);

  std::string name_;
  std::vector<float> samples_;
  std::vector<std::byte> encoded_;
  int channels_;
  int64_t frames_;
};

}  // namespace virir
