#pragma once
// The thread that decodes streamed clips ahead of the mixer: it keeps every open stream's ring
// full, and lets a stream go once nothing but itself holds it. So the audio thread never decodes,
// and never frees a stream either (the worker always holds one reference more).

#include "engine/audio/clip_stream.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace virir {

class StreamWorker {
 public:
  StreamWorker() = default;
  ~StreamWorker();
  StreamWorker(const StreamWorker&) = delete;
  StreamWorker& operator=(const StreamWorker&) = delete;

  /// A stream of `clip` that the worker fills from now on; starts the thread the first time. For
  /// the game thread.
  std::shared_ptr<ClipStream> Open(std::shared_ptr<const AudioClip> clip);
  /// Tells the worker that a stream has a new request. Never blocks: safe on the audio thread.
  void Wake();
  /// Waits until every stream has served its latest request and filled its ring or reached its
  /// end, as an offline render needs before each block.
  void AwaitFilled();
  /// Streams the worker holds, whether or not anything else still does.
  size_t StreamCount();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<std::shared_ptr<ClipStream>> streams_;
  std::atomic<bool> woken_{false};
  bool stop_ = false;
  uint64_t passes_ = 0;      // passes begun
  uint64_t idle_after_ = 0;  // the last pass that found nothing to do
  std::thread thread_;
};

}  // namespace virir
