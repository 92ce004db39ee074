#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_vorbis.h"

#include <algorithm>
#include <cmath>

namespace virir {
namespace {

// Linear interpolation is enough for the few assets that are not authored at the mixer's rate.
std::vector<float> Resample(const std::vector<float>& in, int channels, int from_rate) {
  const int64_t in_frames = static_cast<int64_t>(in.size()) / channels;
  const double ratio = static_cast<double>(from_rate) / AudioClip::kSampleRate;
  const int64_t out_frames =
      std::max<int64_t>(1, std::llround(static_cast<double>(in_frames) / ratio));
  std::vector<float> out(static_cast<size_t>(out_frames * channels));
  for (int64_t i = 0; i < out_frames; ++i) {
    double source = static_cast<double>(i) * ratio;
    int64_t a = std::min<int64_t>(static_cast<int64_t>(source), in_frames - 1);
    int64_t b = std::min<int64_t>(a + 1, in_frames - 1);
    float t = static_cast<float>(source - static_cast<double>(a));
    for (int c = 0; c < channels; ++c) {
      float va = in[a * channels + c];
      float vb = in[b * channels + c];
      out[i * channels + c] = va + (vb - va) * t;
    }
  }
  return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      frames_(static_cast<int64_t>(samples_.size()) / channels) {}

AudioClip::Result AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                         int channels, int sample_rate) {
  Result result;
  if (channels != 1 && channels != 2) {
    result.error = name + ": has " + std::to_string(channels) +
                   " channels; only mono and stereo are supported";
    return result;
  }
  if (sample_rate <= 0) {
    result.error = name + ": sample rate " + std::to_string(sample_rate) + " is not valid";
    return result;
  }
  if (interleaved.empty() || interleaved.size() % channels != 0) {
    result.error = name + (interleaved.empty() ? ": has no samples"
                                               : ": sample count is not a whole number of frames");
    return result;
  }
  // One NaN would poison the mixer's limiter for good, so bad values become silence here.
  for (float& v : interleaved) {
    if (!std::isfinite(v)) v = 0;
  }
  if (sample_rate != kSampleRate) interleaved = Resample(interleaved, channels, sample_rate);
  result.clip = std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), std::move(interleaved), channels));
  return result;
}

AudioClip::Result AudioClip::FromOggVorbis(std::string name, std::span<const std::byte> bytes) {
  DecodedPcm pcm;
  std::string error;
  if (!DecodeOggVorbis(bytes, pcm, error)) return Result{nullptr, name + ": " + error};
  return FromSamples(std::move(name), std::move(pcm.interleaved), pcm.channels, pcm.sample_rate);
}

}  // namespace virir
