/*
 * Post and the destructor change the queue and stop flag under mutex_, then wake the thread, which
 * rechecks both.
 */
#include "engine/assets/load_worker.h"

namespace virir {

LoadWorker::~LoadWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // A promise owned only by a dropped job breaks, so its future throws instead of waiting
    // forever.
    jobs_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void LoadWorker::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void LoadWorker::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs unlocked, so Post never waits for a long job.
    job();
  }
}

}  // namespace virir
