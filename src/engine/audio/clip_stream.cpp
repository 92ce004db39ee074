/*
 * Passes decoded frames from a worker thread to the mixer through a ring, using atomics only. The
 * reader publishes a request with Follow; the worker picks it up in Fill, resets the ring, seeks
 * and decodes block by block, while Available and Read let the reader drain it. Requests are
 * numbered by generation, and the reader treats the ring as empty until the generation served
 * matches the one it asked for last. The written and read counts rise without wrapping, and their
 * difference is the number of frames waiting.
 */
#include "engine/audio/clip_stream.h"

#include <algorithm>
#include <string>

namespace virir {

// The clip must not be null. The channel count and ring size depend on clip_ and channels_ being
// declared in this order.
ClipStream::ClipStream(std::shared_ptr<const AudioClip> clip)
    : clip_(std::move(clip)),
      channels_(clip_->Channels()),
      ring_(std::make_unique<float[]>(static_cast<size_t>(kRingFrames * channels_))) {}

// The last request, moved on to where the ring's next frame plays, is what the ring already holds.
// After a request at 0, reading 512 frames and StandsAt(512), a wish for 512 is in step; one for
// 0, or with another loop setting, asks anew.
bool ClipStream::Follow(const Request& wanted) {
  Request in_step = asked_;
  in_step.position = next_;
  if (has_asked_ && wanted == in_step) return false;
  // A sequence lock: the worker takes the request only when the count is even and unchanged
  // across its read.
  const uint64_t s = sequence_.load(std::memory_order_relaxed);
  // The odd count marks the fields as being written. The fence after it keeps a worker that sees a
  // new field from still finding the old count on its second look.
  sequence_.store(s + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  request_position_.store(wanted.position, std::memory_order_relaxed);
  request_loop_.store(wanted.loop, std::memory_order_relaxed);
  request_loop_start_.store(wanted.loop_start, std::memory_order_relaxed);
  request_loop_end_.store(wanted.loop_end, std::memory_order_relaxed);
  // Half of the even count is the generation: the first request takes it from 0 to 2, which is
  // generation 1. Generation 0 thus means that nothing was ever asked.
  sequence_.store(s + 2, std::memory_order_release);
  asked_ = wanted;
  next_ = wanted.position;
  has_asked_ = true;
  return true;
}

int64_t ClipStream::Available() const {
  // A relaxed load is enough, as only the reading thread changes this count. The acquire on
  // served_ makes the counts that Serve reset visible before they are used.
  const uint64_t generation = sequence_.load(std::memory_order_relaxed) / 2;
  if (served_.load(std::memory_order_acquire) != generation) return 0;
  return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed);
}

// Frames may still be waiting when this is true. Because ended_ is set after the last written_, a
// call to Available made after this one counts them all.
bool ClipStream::Exhausted() const {
  const uint64_t generation = sequence_.load(std::memory_order_relaxed) / 2;
  return served_.load(std::memory_order_acquire) == generation &&
         ended_.load(std::memory_order_acquire);
}

void ClipStream::Read(float* out, int64_t count, float scale) {
  // When fewer frames are ready than asked for, the rest of `out` is left as it was.
  const int64_t n = std::clamp<int64_t>(count, 0, Available());
  const int64_t from = read_.load(std::memory_order_relaxed);
  for (int64_t i = 0; i < n; ++i) {
    const float* frame = &ring_[static_cast<size_t>(((from + i) % kRingFrames) * channels_)];
    out[2 * i] += frame[0] * scale;
    out[2 * i + 1] += frame[channels_ - 1] * scale;  // a mono frame goes to both sides
  }
  // Gives the slots back to the worker, so it must follow the copying; earlier, the worker could
  // overwrite frames still being read.
  read_.store(from + n, std::memory_order_release);
}

bool ClipStream::LoadRequest(uint64_t& generation, Request& r) const {
  const uint64_t before = sequence_.load(std::memory_order_acquire);
  if (before & 1) return false;  // being written; the reader wakes the worker when it is done
  r.position = request_position_.load(std::memory_order_relaxed);
  r.loop = request_loop_.load(std::memory_order_relaxed);
  r.loop_start = request_loop_start_.load(std::memory_order_relaxed);
  r.loop_end = request_loop_end_.load(std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_acquire);
  // A changed count means the fields may mix two requests. They are dropped, and a later Fill
  // tries again.
  if (sequence_.load(std::memory_order_relaxed) != before) return false;
  generation = before / 2;
  return true;
}

void ClipStream::Serve(uint64_t generation, const Request& r) {
  // The reader asked for this generation and reads nothing until it is served, so the ring may
  // be emptied here.
  written_.store(0, std::memory_order_relaxed);
  read_.store(0, std::memory_order_relaxed);
  ended_.store(false, std::memory_order_relaxed);
  request_ = r;
  serving_ = generation;
  // The decoder is opened once and kept for later requests. A failure is remembered, so a bad
  // stream is not opened again each time.
  if (!decoder_.IsOpen() && !broken_) {
    std::string error;
    broken_ = !decoder_.Open(clip_->Encoded(), error);
  }
  decode_at_ = std::clamp<int64_t>(r.position, 0, clip_->LengthSamples());
  if (broken_ || !decoder_.Seek(decode_at_)) ended_.store(true, std::memory_order_relaxed);
  // Stored last, so that a reader who sees this generation also sees the reset counts. A failed
  // open or seek is served too, as an ended stream, so the reader is not left waiting for it.
  served_.store(generation, std::memory_order_release);
}

bool ClipStream::Fill() {
  // One block a call, so that a worker with several streams takes turns among them.
  constexpr int64_t kBlock = 4096;
  uint64_t generation = 0;
  Request r;
  bool worked = false;
  if (LoadRequest(generation, r) && generation != serving_) {
    Serve(generation, r);
    worked = true;
  }
  if (serving_ == 0 || ended_.load(std::memory_order_relaxed)) return worked;

  // A loop with an empty region counts as no loop here and plays to the clip's end.
  const bool loops = request_.loop && request_.loop_end > request_.loop_start;
  const int64_t end = loops ? request_.loop_end : clip_->LengthSamples();
  // A request that starts at or beyond the loop's end also lands here and goes on from loop_start.
  if (decode_at_ >= end) {
    if (!loops) {
      ended_.store(true, std::memory_order_release);
      return true;
    }
    decode_at_ = request_.loop_start;
    if (!decoder_.Seek(decode_at_)) {
      ended_.store(true, std::memory_order_release);
      return true;
    }
  }
  const int64_t written = written_.load(std::memory_order_relaxed);
  const int64_t space = kRingFrames - (written - read_.load(std::memory_order_acquire));
  const int64_t slot = written % kRingFrames;
  // Limited by free space, the ring's physical end, the end of the clip or loop, and the block
  // size. With 16000 written and 12000 read, 12384 frames are free but only 384 fit before the
  // ring's end; the next call carries on at slot 0.
  const int64_t want = std::min({space, kRingFrames - slot, end - decode_at_, kBlock});
  // Only a full ring gets here, since the other three limits are above 0. A request served in this
  // same call still counts as work.
  if (want <= 0) return worked;
  int64_t got = 0;
  const auto result = decoder_.Read(&ring_[static_cast<size_t>(slot * channels_)], want, got);
  if (result != OggVorbisReader::ReadResult::Frames) {
    // A file that ends before its stated length or is damaged part way ends its sound there.
    ended_.store(true, std::memory_order_release);
    return true;
  }
  decode_at_ += got;
  // Publishes the frames only once their samples are in the ring; the release pairs with the
  // acquire in Available.
  written_.store(written + got, std::memory_order_release);
  return true;
}

}  // namespace virir
