#include "engine/audio/stream_worker.h"

#include <chrono>

namespace virir {

StreamWorker::~StreamWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<ClipStream> StreamWorker::Open(std::shared_ptr<const AudioClip> clip) {
  auto stream = std::make_shared<ClipStream>(std::move(clip));
  {
    std::lock_guard lock(mutex_);
    streams_.push_back(stream);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  return stream;
}

void StreamWorker::Wake() {
  // The flag alone would do, as the worker looks at it every few milliseconds; the notify
  // (without the lock) only spares that wait.
  woken_.store(true, std::memory_order_release);
  wake_.notify_one();
}

void StreamWorker::AwaitFilled() {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) return;
  // A pass that began before this call may have missed the latest requests.
  const uint64_t after = passes_ + 1;
  woken_.store(true, std::memory_order_release);
  wake_.notify_one();
  idle_.wait(lock, [&] { return idle_after_ >= after || stop_; });
}

size_t StreamWorker::StreamCount() {
  std::lock_guard lock(mutex_);
  return streams_.size();
}

void StreamWorker::Run() {
  std::vector<std::shared_ptr<ClipStream>> turn;
  std::unique_lock lock(mutex_);
  while (!stop_) {
    const uint64_t pass = ++passes_;
    woken_.store(false, std::memory_order_relaxed);
    // Streams that only this worker still holds are done with.
    std::erase_if(streams_,
                  [](const std::shared_ptr<ClipStream>& s) { return s.use_count() == 1; });
    turn = streams_;
    lock.unlock();
    bool worked = false;
    for (bool more = true; more;) {
      more = false;
      for (const auto& stream : turn) more = stream->Fill() || more;
      worked = worked || more;
      if (woken_.load(std::memory_order_acquire)) break;  // a new stream or request: look again
    }
    turn.clear();
    lock.lock();
    if (worked || woken_.load(std::memory_order_acquire)) continue;
    idle_after_ = pass;
    idle_.notify_all();
    // The audio thread drains a ring in about a third of a second; a look every 20 ms
    // keeps it topped up even if a wake is missed.
    wake_.wait_for(lock, std::chrono::milliseconds(20),
                   [&] { return stop_ || woken_.load(std::memory_order_acquire); });
  }
  idle_.notify_all();
}

}  // namespace virir
