// The save points' batches written on a thread: the files and steps of the inline writer, the
// store's failure model across the hand-over, and no file operation beside a batch in flight.

#include "save/chara_records.h"
#include "save/save_store.h"
#include "save/system_records.h"
#include "save_env.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace virir {
namespace {

using Mode = SaveWriter::Mode;

// Every file below the storage root, temporary ones included, read past the scripted faults.
std::map<std::string, std::string> Take(const SaveEnv& env) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(env.dir.path()))
    if (e.is_regular_file()) {
      std::string rel = std::filesystem::relative(e.path(), env.dir.path()).string();
      out[rel] = env.Read(rel);
    }
  return out;
}

void NewGame(SaveStore& store) {
  store.FinishInit();
  store.RefleshAllSaveData(false, true, true);
  while (store.InitStep()) {
  }
}

// Stores a system record and two in-game ones, in the order the batch writes them.
void Play(SaveStore& store, const std::string& id, const std::string& name, int volume) {
  auto option = store.GetSaveData<Save::Option>();
  option->Config->VolumeBGM = volume;
  store.SetSaveData(option);
  auto scenario = store.GetSaveData<Save::Scenario>();
  scenario->ScenarioID = id;
  store.SetSaveData(scenario);
  auto tag = store.GetSaveData<Save::PlayerTag>();
  tag->FirstName = name;
  store.SetSaveData(tag);
}

// What a game started again on the folder reads.
struct Read {
  std::string id, name;
  int volume;
  bool operator==(const Read&) const = default;
};
Read ReadBack(SaveEnv& env) {
  env.Restart();
  SaveStore store;
  store.Open(*env.storage);
  store.FinishInit();
  return {store.GetSaveData<Save::Scenario>()->ScenarioID,
          store.GetSaveData<Save::PlayerTag>()->FirstName,
          store.GetSaveData<Save::Option>()->Config->VolumeBGM};
}

// Files whose operations off the test's thread wait while the test holds them: the writer's batch
// is surely in flight until Release.
class HeldFiles final : public Files {
 public:
  explicit HeldFiles(Files& disk) : disk_(disk) {}

  void Release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }

  std::string Root() const override { return disk_.Root(); }
  FileResult<std::string> Read(std::string_view p) override { return Hold(), disk_.Read(p); }
  FileError WriteFile(std::string_view p, std::string_view d) override {
    return Hold(), disk_.WriteFile(p, d);
  }
  FileError Sync(std::string_view p) override { return Hold(), disk_.Sync(p); }
  FileError Rename(std::string_view a, std::string_view b) override {
    return Hold(), disk_.Rename(a, b);
  }
  FileError Remove(std::string_view p) override { return Hold(), disk_.Remove(p); }
  FileResult<std::vector<std::string>> List(std::string_view p) override {
    return Hold(), disk_.List(p);
  }
  FileError MakeDir(std::string_view p) override { return Hold(), disk_.MakeDir(p); }
  FileResult<bool> Exists(std::string_view p) override { return Hold(), disk_.Exists(p); }
  FileResult<uint64_t> Size(std::string_view p) override { return Hold(), disk_.Size(p); }
  FileResult<std::chrono::system_clock::time_point> ModifiedTime(std::string_view p) override {
    return Hold(), disk_.ModifiedTime(p);
  }

 private:
  void Hold() {
    if (std::this_thread::get_id() == test_) return;
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !held_; });
  }

  Files& disk_;
  const std::thread::id test_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = true;
};

TEST(SaveWriter, ThreadedWritesTheSameFilesInTheSameStepsAsInline) {
  struct Run {
    std::map<std::string, std::string> files;
    uint64_t operations;
  };
  auto run = [](Mode mode) {
    SaveEnv env(mode);
    {
      SaveStore store;
      store.Open(*env.storage);
      NewGame(store);
      Play(store, "ev1_0101", "first", 1);
      store.SaveAll();
      Play(store, "ev1_0102", "second", 2);  // while the first batch may be on its way
      store.SaveAll();
    }  // the store and its storage go with the second batch in flight
    env.storage.reset();
    Run out{Take(env), env.files->OperationCount()};
    EXPECT_TRUE(env.log->Lines().empty());
    EXPECT_EQ(ReadBack(env), (Read{"ev1_0102", "second", 2}));
    return out;
  };
  Run inline_run = run(Mode::Inline);
  Run threaded = run(Mode::Thread);
  EXPECT_EQ(threaded.files, inline_run.files);
  EXPECT_EQ(threaded.operations, inline_run.operations);
}

TEST(SaveWriter, AFailureInFlightMarksItsRecordsAgainForTheNextSavePoint) {
  SaveEnv env(Mode::Thread);
  SaveStore store;
  store.Open(*env.storage);
  NewGame(store);
  Play(store, "ev1_0101", "old", 1);
  store.SaveAll();
  env.storage->Writer().Wait();
  Play(store, "ev1_0102", "new", 2);
  // The batch makes the folder, writes and syncs three files, then renames them: the second
  // rename fails, so only the system record's file is in place.
  env.files->FailAt(env.files->OperationCount() + 9, ScriptedFiles::Fault::Error);
  store.SaveAll();
  auto option = store.GetSaveData<Save::Option>();
  option->Config->VolumeBGM = 3;  // stored again while the batch may still be in flight
  store.SetSaveData(option);

  // A read waits for the batch; the next frame's poll takes its failure.
  EXPECT_EQ(store.ScenarioData()->ScenarioID, "ev1_0101");
  store.PollWrite();
  EXPECT_TRUE(env.files->FaultMet());
  EXPECT_TRUE(env.log->FirstError());
  EXPECT_TRUE(store.IsPendingSave());
  EXPECT_TRUE(store.GetSaveData<Save::Option>()->IsUpdate);
  EXPECT_TRUE(store.GetSaveData<Save::Scenario>()->IsUpdate);
  EXPECT_TRUE(store.GetSaveData<Save::PlayerTag>()->IsUpdate);
  {
    SaveEnv now;  // the folder as a start would find it at this moment
    std::filesystem::copy(env.dir.path() + "/storage", now.dir.path() + "/storage");
    EXPECT_EQ(ReadBack(now), (Read{"ev1_0101", "old", 2}));
  }

  store.SaveAll();
  env.storage->Writer().Wait();
  store.PollWrite();
  EXPECT_FALSE(store.IsPendingSave());
  EXPECT_EQ(ReadBack(env), (Read{"ev1_0102", "new", 3}));
}

TEST(SaveWriter, ARecordSavedAloneGoesThroughTheWriterAndIsMarkedAgainIfItFails) {
  SaveEnv env(Mode::Thread);
  SaveStore store;
  store.Open(*env.storage);
  NewGame(store);
  store.SaveAll();
  auto option = store.GetSaveData<Save::Option>();
  option->Config->VolumeBGM = 5;
  store.SetSaveData(option);
  env.storage->Writer().Wait();
  // The batch of one makes the folder, then writes the temporary file: that write fails.
  env.files->FailAt(env.files->OperationCount() + 2, ScriptedFiles::Fault::Error);
  store.Save<Save::Option>("");
  env.storage->Writer().Wait();
  store.PollWrite();
  EXPECT_TRUE(env.files->FaultMet());
  EXPECT_TRUE(env.log->FirstError());
  EXPECT_TRUE(store.GetSaveData<Save::Option>()->IsUpdate);

  store.Save<Save::Option>("");
  env.storage->Writer().Wait();
  store.PollWrite();
  EXPECT_FALSE(store.GetSaveData<Save::Option>()->IsUpdate);
  EXPECT_EQ(ReadBack(env).volume, 5);
}

TEST(SaveWriter, ReadsAndTheEndWaitForTheBatchInFlight) {
  SaveEnv env;
  {
    SaveStore store;
    store.Open(*env.storage);
    NewGame(store);
    store.SaveAll();
  }
  for (bool read_first : {true, false}) {
    SCOPED_TRACE(read_first ? "a read" : "the end");
    HeldFiles held(*env.files);
    {
      Storage storage(held, *env.log, Cipher::Build(), Mode::Thread);
      SaveStore store;
      store.Open(storage);
      store.FinishInit();
      const std::string id = read_first ? "ev1_0201" : "ev1_0202";
      Play(store, id, "held", 4);
      store.SaveAll();
      EXPECT_FALSE(store.IsPendingSave());  // written, as far as the game can tell
      // Nothing is marked: the next save point hands over nothing and does not wait.
      EXPECT_TRUE(store.SaveAll());
      store.PollWrite();
      held.Release();
      if (read_first) {
        EXPECT_EQ(store.ScenarioData()->ScenarioID, id);
      }
    }
    EXPECT_TRUE(env.log->Lines().empty());
    EXPECT_EQ(ReadBack(env), (Read{read_first ? "ev1_0201" : "ev1_0202", "held", 4}));
  }
}

}  // namespace
}  // namespace virir
