// Writing and loading all 23 save records of a game in progress, against the floor that the disk
// sets: writing, syncing and renaming 23 plain files of the same sizes.
//   Goal: writing within 2 x the floor; loading under 5 ms.

#include "platform/desktop_files.h"
#include "platform/scripted_log.h"
#include "save/chara_records.h"
#include "save/cipher.h"
#include "save/save_store.h"
#include "save/system_records.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace virir {
namespace {

class Folder {
 public:
  Folder() {
    // Beside the build, on the disk the game would write to, not a RAM disk.
    std::string pattern = (std::filesystem::current_path() / "virir-save-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A game some way in: a back log, topics, flags and counters with content.
void Fill(SaveStore& store) {
  store.RefleshAllSaveData(true, true, false);
  while (store.InitStep()) {
  }
  auto log = store.GetSaveData<Save::BackLog>();
  for (int i = 0; i < 100; ++i) {
    saved::BackLogManager::BackLoginfo line;
    line.Name = "祖杜迪";
    line.Body = "今天的風很大，窗外的海看起來像一整片玻璃。";
    log->List->push_back(line);
  }
  store.SetSaveData(log);
  auto topics = store.GetSaveData<Save::TopicData>();
  for (int i = 0; i < 60; ++i) topics->TopicList->push_back("topic_" + std::to_string(i));
  store.SetSaveData(topics);
  auto flags = store.GetSaveData<Save::PlayerFlag>();
  for (int i = 0; i < 600; i += 3) flags->Flag->SetFlag(i, true);
  store.SetSaveData(flags);
  auto scenario = store.GetSaveData<Save::Scenario>();
  scenario->ScenarioID = "ev1_0341";
  for (int i = 0; i < 300; ++i) (*scenario->ScenarioFlags)[0].SetCount(i, 2);
  store.SetSaveData(scenario);
}

void MarkAll(SaveStore& store) {
  for (SaveDictionaryBase* d : {static_cast<SaveDictionaryBase*>(store.System()),
                                static_cast<SaveDictionaryBase*>(store.InGame())})
    for (SaveSet& set : d->Sets()) set.SaveData->IsUpdate = true;
  store.SetSaveData(store.GetSaveData<Save::Allowance>());
}

void SaveAllRecords(benchmark::State& state) {
  Folder folder;
  DesktopFiles files(folder.path());
  ScriptedLog log;
  Storage storage(files, log, Cipher::Build());
  SaveStore store;
  store.Open(storage);
  Fill(store);
  for (auto _ : state) {
    MarkAll(store);
    if (!store.SaveAll()) state.SkipWithError("a save failed");
  }
}
BENCHMARK(SaveAllRecords)->Unit(benchmark::kMillisecond);

// The floor: the same 23 files' bytes, each written to a temporary file, synced and renamed.
void WriteSyncRename23Files(benchmark::State& state) {
  Folder folder;
  DesktopFiles files(folder.path());
  ScriptedLog log;
  Storage storage(files, log, Cipher::Build());
  {
    SaveStore store;
    store.Open(storage);
    Fill(store);
    MarkAll(store);
    store.SaveAll();
  }
  std::vector<std::pair<std::string, std::string>> contents;
  for (const std::string& name : files.List("storage").value)
    contents.emplace_back("plain/" + name, files.Read("storage/" + name).value);
  files.MakeDir("plain");
  for (auto _ : state) {
    for (const auto& [path, data] : contents) {
      files.WriteFile(path + ".tmp", data);
      files.Sync(path + ".tmp");
      files.Rename(path + ".tmp", path);
    }
  }
  state.counters["files"] = double(contents.size());
}
BENCHMARK(WriteSyncRename23Files)->Unit(benchmark::kMillisecond);

void LoadAllRecords(benchmark::State& state) {
  Folder folder;
  DesktopFiles files(folder.path());
  ScriptedLog log;
  Storage storage(files, log, Cipher::Build());
  {
    SaveStore store;
    store.Open(storage);
    Fill(store);
    MarkAll(store);
    store.SaveAll();
  }
  for (auto _ : state) {
    SaveStore store;
    store.Open(storage);
    store.FinishInit();
    benchmark::DoNotOptimize(store.GetSaveData<Save::BackLog>());
  }
}
BENCHMARK(LoadAllRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace virir
