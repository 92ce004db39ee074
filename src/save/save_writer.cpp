#include "save/save_writer.h"

#include "save/file_batch.h"

#include <utility>

namespace virir {

SaveWriter::SaveWriter(Files& files, Mode mode) : files_(files) {
  if (mode == Mode::Thread) thread_ = std::thread([this] { Loop(); });
}

SaveWriter::~SaveWriter() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SaveWriter::Write(std::string folder, std::vector<File> files) {
  Batch batch{std::move(folder), std::move(files)};
  if (!thread_.joinable()) {
    outcome_ = Run(files_, batch);
    return;
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !batch_; });
  outcome_.reset();
  batch_ = std::move(batch);
  lock.unlock();
  changed_.notify_all();
}

void SaveWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !batch_; });
}

std::optional<SaveWriter::Outcome> SaveWriter::TakeOutcome() {
  std::lock_guard lock(mutex_);
  if (batch_) return std::nullopt;
  return std::exchange(outcome_, std::nullopt);
}

SaveWriter::Outcome SaveWriter::Run(Files& files, const Batch& batch) {
  FileBatch staged(files);
  Outcome out;
  out.error = files.MakeDir(batch.folder);
  for (size_t i = 0; i < batch.files.size() && out.error.ok(); ++i)
    out.error = staged.Stage(batch.files[i].path, batch.files[i].data);
  if (out.error.ok()) out.error = staged.Commit();
  out.committed = staged.Committed();
  return out;  // the batch's leftover temporary files go with `staged`, on this thread
}

void SaveWriter::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A batch handed over before the stop is written first: the game quits on complete files.
    changed_.wait(lock, [this] { return stop_ || batch_; });
    if (!batch_) return;
    // Nobody else touches batch_ while it is set, so it is read without the lock.
    lock.unlock();
    Outcome done = Run(files_, *batch_);
    lock.lock();
    outcome_ = std::move(done);
    batch_.reset();
    changed_.notify_all();
  }
}

}  // namespace virir
