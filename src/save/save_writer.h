#pragma once
// The disk work of a save point: a batch of whole files, written through FileBatch so that each is
// wholly old or wholly new after a failure at any step. The inline writer does the work inside
// Write; the threaded one on a thread of its own, so that the frame that saves does not wait for
// the disk. Either way one batch runs at a time, in the order they were handed over, and what it
// came to is kept until someone takes it.
//
// The writer logs nothing (the platform log belongs to the game's thread): the one who takes the
// outcome reports it.

#include "platform/files.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace virir {

class SaveWriter {
 public:
  enum class Mode { Inline, Thread };

  struct File {
    std::string path;
    std::string data;
  };
  struct Outcome {
    FileError error;
    size_t committed = 0;  // files in their place, counted from the first handed over
  };

  SaveWriter(Files& files, Mode mode);
  /// Finishes the batch in flight first.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  /// Waits for the batch in flight, then makes `folder` and writes `files` in their order. An
  /// outcome nobody took is dropped.
  void Write(std::string folder, std::vector<File> files);
  /// Returns once no batch is in flight; at once when none is.
  void Wait();
  /// What the last batch came to, once it has finished; each outcome is handed out once.
  std::optional<Outcome> TakeOutcome();

 private:
  struct Batch {
    std::string folder;
    std::vector<File> files;
  };
  static Outcome Run(Files& files, const Batch& batch);
  void Loop();

  Files& files_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Batch> batch_;  // handed over and not finished
  std::optional<Outcome> outcome_;
  bool stop_ = false;
  std::thread thread_;  // last, so that it starts after what it reads
};

}  // namespace virir
