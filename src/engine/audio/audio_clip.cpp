/*
 * Clips are built by two routes that meet in the private constructors. Raw samples are checked,
 * cleaned of non-finite values and brought to 48 kHz; Ogg Vorbis bytes are either copied as they
 * are for streaming, or decoded whole and sent down the raw-sample route. A refusal comes back as
 * a Result with a null clip and a message that starts with the clip's name. Afterwards the
 * presence of encoded bytes is what tells a streamed clip from a PCM one, and DecodeHead gives
 * samples for both.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_vorbis_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace virir {
namespace {

// Linear interpolation is enough for the few assets that are not authored at the mixer's rate.
std::vector<float> Resample(const std::vector<float>& in, int channels, int from_rate) {
  // The caller has already refused empty input and partial frames, so this is at least 1 and
  // in_frames - 1 is a valid index below.
  const int64_t in_frames = static_cast<int64_t>(in.size()) / channels;
  // Input frames per output frame. From 24000 Hz it is 0.5, so 100 frames become 200, and output
  // frame 3 reads at 1.5, halfway between input frames 1 and 2.
  const double ratio = static_cast<double>(from_rate) / AudioClip::kSampleRate;
  // The lower bound keeps very short sounds alive: one frame at 192000 Hz would round from 0.25 to
  // no frames at all.
  const int64_t out_frames =
      std::max<int64_t>(1, std::llround(static_cast<double>(in_frames) / ratio));
  std::vector<float> out(static_cast<size_t>(out_frames * channels));
  for (int64_t i = 0; i < out_frames; ++i) {
    double source = static_cast<double>(i) * ratio;
    // Both neighbours stop at the last input frame, so the tail holds its value instead of reading
    // past the end: at 99.5 of 100 frames, a and b are both 99.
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

// Decodes from where `reader` stands to the end, or `frames` frames; false with `error` set when
// the data is damaged.
bool DecodeAll(OggVorbisReader& reader, int64_t frames, std::vector<float>& out,
               std::string& error) {
  const int channels = reader.Channels();
  // The length only sizes the reservation. Taking the smaller value also keeps a `frames` of
  // INT64_MAX out of the multiplication, which would overflow.
  if (reader.LengthFrames() > 0)
    out.reserve(static_cast<size_t>(std::min(frames, reader.LengthFrames()) * channels));
  float block[4096 * 2];
  for (int64_t done = 0; done < frames;) {
    int64_t got = 0;
    const auto result = reader.Read(block, std::min<int64_t>(4096, frames - done), got);
    // Running out before `frames` is still a success with a shorter `out`; DecodeHead pads the
    // difference.
    if (result == OggVorbisReader::ReadResult::End) break;
    if (result == OggVorbisReader::ReadResult::Damaged) {
      error = "damaged audio data (a page is missing or corrupt, or the format changes part way)";
      return false;
    }
    out.insert(out.end(), block, block + got * channels);
    done += got;
  }
  return true;
}

}  // namespace

// The frame count is taken from samples_, since the parameter has been moved from by then. That
// relies on samples_ being declared before frames_.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      frames_(static_cast<int64_t>(samples_.size()) / channels) {}

// The length must be passed in, because the encoded bytes do not give it by their size. They must
// not be empty, or IsStreamed would report a PCM clip.
AudioClip::AudioClip(std::string name, std::vector<std::byte> encoded, int channels, int64_t frames)
    : name_(std::move(name)), encoded_(std::move(encoded)), channels_(channels), frames_(frames) {}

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
  // The channel count is known to be 1 or 2 here, so the remainder is well defined; five values in
  // stereo are refused.
  if (interleaved.empty() || interleaved.size() % channels != 0) {
    result.error = name + (interleaved.empty() ? ": has no samples"
                                               : ": sample count is not a whole number of frames");
    return result;
  }
  // One NaN would poison the mixer's limiter for good, so bad values become silence here.
  for (float& v : interleaved) {
    if (!std::isfinite(v)) v = 0;
  }
  // Resampling comes after the cleaning, as interpolation would spread one bad value into the
  // output frames around it.
  if (sample_rate != kSampleRate) interleaved = Resample(interleaved, channels, sample_rate);
  result.clip = std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), std::move(interleaved), channels));
  return result;
}

AudioClip::Result AudioClip::FromOggVorbis(std::string name, std::span<const std::byte> bytes,
                                           int64_t stream_from) {
  OggVorbisReader reader;
  std::string error;
  if (!reader.Open(bytes, error)) return Result{nullptr, name + ": " + error};
  const int64_t length = reader.LengthFrames();
  // Streaming needs an exact length (where a clip ends, where a loop may wrap) and no resampling.
  if (reader.SampleRate() == kSampleRate && length > 0 && length >= stream_from) {
    Result result;
    // The bytes are copied, so the caller's buffer need not outlive this call.
    result.clip = std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::vector<std::byte>(bytes.begin(), bytes.end()),
                      reader.Channels(), length));
    return result;
  }
  // Short files, files at another rate and files of unknown length are decoded in full, so damage
  // anywhere in them is reported now.
  std::vector<float> pcm;
  if (!DecodeAll(reader, INT64_MAX, pcm, error)) return Result{nullptr, name + ": " + error};
  if (pcm.empty()) return Result{nullptr, name + ": contains no audio"};
  return FromSamples(std::move(name), std::move(pcm), reader.Channels(), reader.SampleRate());
}

std::vector<float> AudioClip::DecodeHead(int64_t frames) const {
  frames = std::clamp<int64_t>(frames, 0, frames_);
  if (!IsStreamed()) return {samples_.begin(), samples_.begin() + frames * channels_};
  std::vector<float> out;
  OggVorbisReader reader;
  std::string error;
  // The file was read once when the clip was made; a fault now leaves silence, not a shorter clip.
  if (!reader.Open(encoded_, error) || !DecodeAll(reader, frames, out, error)) out.clear();
  // Pads a short decode, or the empty result of a failed one, so that callers get the clamped
  // frame count either way.
  out.resize(static_cast<size_t>(frames * channels_), 0.0f);
  return out;
}

}  // namespace virir
