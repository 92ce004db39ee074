#pragma once
// One thread that runs loading jobs in the order they were posted, for the asset store's
// prefetches. Started by the first job; its destructor finishes the job that is running, drops
// the ones still queued and joins.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace virir {

class LoadWorker {
 public:
  LoadWorker() = default;
  ~LoadWorker();
  LoadWorker(const LoadWorker&) = delete;
  LoadWorker& operator=(const LoadWorker&) = delete;

  /// Queues a job. It runs on the worker thread and must touch nothing that the posting thread
  /// uses meanwhile; it hands its result back through what it captured (a promise).
  void Post(std::function<void()> job);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace virir
