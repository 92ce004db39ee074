#pragma once
// The stretch of a streamed clip that lies just ahead of a voice: a ring of a few hundred
// milliseconds that the stream worker fills by decoding and the audio thread drains. Frames enter
// the ring in the order they will play, from a requested position and round the loop if there is
// one, so the audio thread only copies.
//
// One thread asks and reads (the mixer, under its lock), one decodes (the worker); they meet in
// atomics alone, so neither waits for the other and reading never allocates.

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_vorbis_reader.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace virir {

class ClipStream {
 public:
  /// What the ring should hold: the frames from `position` on, wrapping from `loop_end` back to
  /// `loop_start` when `loop` is set, or ending at the clip's end.
  struct Request {
    int64_t position = 0;
    bool loop = false;
    int64_t loop_start = 0;
    int64_t loop_end = 0;
    bool operator==(const Request&) const = default;
  };

  /// About a third of a second: enough to ride out a busy frame, small beside the PCM it replaces.
  static constexpr int64_t kRingFrames = 16384;

  /// Allocates the ring; the decoder opens on the worker, at the first request.
  explicit ClipStream(std::shared_ptr<const AudioClip> clip);
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;

  const AudioClip& Clip() const { return *clip_; }

  // The reading side.

  /// Asks for `wanted` unless the ring already holds it from its next frame on; returns true
  /// when it asked, and the ring is then empty until the worker has served the request.
  bool Follow(const Request& wanted);
  /// Frames that can be read now; 0 until the worker has served the latest request.
  int64_t Available() const;
  /// True when the latest request has been served and decoding reached its end: no frames will
  /// come beyond Available().
  bool Exhausted() const;
  /// Adds `count` frames (at most Available()) at `scale` to `out`, interleaved stereo.
  void Read(float* out, int64_t count, float scale);
  /// Where the voice stands after what it read, so that the next Follow knows the ring is still
  /// in step.
  void StandsAt(int64_t position) { next_ = position; }

  // The decoding side.

  /// Serves a new request, then decodes into the free part of the ring. True when it did any work;
  /// false when the ring is full or decoding has ended.
  bool Fill();

 private:
  void Serve(uint64_t generation, const Request& r);
  bool LoadRequest(uint64_t& generation, Request& r) const;

  std::shared_ptr<const AudioClip> clip_;
  const int channels_;
  std::unique_ptr<float[]> ring_;

  // Written by the reader: a request, published as a sequence lock (odd while it is written).
  std::atomic<uint64_t> sequence_{0};
  std::atomic<int64_t> request_position_{0}, request_loop_start_{0}, request_loop_end_{0};
  std::atomic<bool> request_loop_{false};
  // The reader's own: the request it last made, and where the ring's next frame plays.
  Request asked_;
  bool has_asked_ = false;
  int64_t next_ = 0;

  // Written by the worker for the generation it serves; read_ is the reader's once served.
  std::atomic<uint64_t> served_{0};
  std::atomic<int64_t> written_{0};
  std::atomic<int64_t> read_{0};
  std::atomic<bool> ended_{false};

  // The worker's own.
  OggVorbisReader decoder_;
  bool broken_ = false;
  uint64_t serving_ = 0;
  Request request_;
  int64_t decode_at_ = 0;  // the clip frame that the decoder gives next
};

}  // namespace virir
