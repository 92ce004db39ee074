// Fails every file operation of a save, a backup, a restore and an unpack in turn, with each kind
// of fault, and checks what the next start finds. The failure model:
//   - after a save, every record file holds its old or its new value;
//   - after a backup, the episode's backup is listed and each of its files is old or new;
//   - after a restore, each live file is old or new, the backup is untouched, and restoring again
//     succeeds;
//   - after an unpack, the files are the pack's whole set, or every earlier file is back.
// A run whose operation reports success must have left the new state whole.

#include "save/chara_records.h"
#include "save/save_data_pack_module.h"
#include "save/save_store.h"
#include "save/system_records.h"
#include "save_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace virir {
namespace {

using Fault = ScriptedFiles::Fault;
using Snapshot = std::map<std::string, std::string>;

// Every file below the storage root but temporary ones, read past the scripted faults.
Snapshot Take(const SaveEnv& env, const std::string& below = "storage") {
  Snapshot out;
  std::filesystem::path root = env.dir.path() + "/" + below;
  if (!std::filesystem::exists(root)) return out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::string rel = std::filesystem::relative(e.path(), root).string();
    if (Storage::IsTempFile(rel)) continue;
    out[rel] = env.Read(below + "/" + rel);
  }
  return out;
}

void NewGame(SaveStore& store) {
  store.RefleshAllSaveData(false, true, true);
  while (store.InitStep()) {
  }
}

// Changes three records of the store: two in-game, one system.
void Play(SaveStore& store, const std::string& id, const std::string& name, int volume) {
  auto scenario = store.GetSaveData<Save::Scenario>();
  scenario->ScenarioID = id;
  scenario->ScenarioFlags->at(0).SetCount(3, 2);
  store.SetSaveData(scenario);
  auto tag = store.GetSaveData<Save::PlayerTag>();
  tag->FirstName = name;
  store.SetSaveData(tag);
  auto option = store.GetSaveData<Save::Option>();
  option->Config->VolumeBGM = volume;
  store.SetSaveData(option);
}

enum class Op { Save, Backup, Restore, Unpack };

struct Scenario {
  Op op;
  const char* name;
};

// The old state on disk, made once per operation; each trial starts from a copy of it.
struct Prepared {
  SaveEnv env;
  std::string blob;  // the pack to unpack: another player's newer saves

  explicit Prepared(Op op) {
    SaveStore store;
    store.Open(*env.storage);
    NewGame(store);
    Play(store, "ev1_0101", "old", 1);
    store.SaveAll();
    if (op == Op::Backup) store.CreateEpisodeBackup();  // the previous backup of this episode
    if (op == Op::Restore) {
      Play(store, "ev1_0202", "new", 2);  // backed up, never written to the live files
      store.CreateEpisodeBackup();
    }
    if (op == Op::Unpack) {
      SaveEnv other;
      SaveStore source;
      source.Open(*other.storage);
      NewGame(source);
      Play(source, "ev1_0303", "new", 2);
      source.SaveAll();
      source.CreateEpisodeBackup();
      blob = *source.SaveDataPack();
      store.CreateEpisodeBackup();  // an old backup folder that the pack does not hold
    }
  }
};

// A game started on a copy of the prepared files, about to do the operation.
struct Trial {
  SaveEnv env;
  SaveStore store;
  Op op;
  const Prepared& from;

  Trial(Op o, const Prepared& p) : op(o), from(p) {
    std::filesystem::copy(p.env.dir.path() + "/storage", env.dir.path() + "/storage",
                          std::filesystem::copy_options::recursive);
    env.Restart();
    store.Open(*env.storage);
    store.FinishInit();
    if (op == Op::Save || op == Op::Backup) Play(store, "ev1_0102", "new", 2);
  }

  bool Do() {
    switch (op) {
      case Op::Save:
        return store.SaveAll();
      case Op::Backup:
        return store.CreateEpisodeBackup();
      case Op::Restore: {
        auto b = store.Backups().GetBackUp(UIDef::Episode::EP2, UIDef::Chara::Zududi);
        return b && store.Backups().RestoreFromBackup(&*b);
      }
      case Op::Unpack:
        return store.SaveDataUnPack(from.blob);
    }
    return false;
  }
};

// The state the operation leaves when nothing fails.
Snapshot Expected(Op op, const Prepared& p) {
  Trial run(op, p);
  EXPECT_TRUE(run.Do());
  return Take(run.env);
}

TEST(SaveFailures, EveryOperationSurvivesAFailureAtEachStep) {
  const Scenario scenarios[] = {
      {Op::Save, "save"}, {Op::Backup, "backup"}, {Op::Restore, "restore"}, {Op::Unpack, "unpack"}};
  for (const Scenario& s : scenarios) {
    Prepared prepared(s.op);
    Snapshot after = Expected(s.op, prepared);
    for (Fault fault : {Fault::Error, Fault::DiskFull, Fault::Kill}) {
      for (uint64_t n = 1;; ++n) {
        SCOPED_TRACE(std::string(s.name) + " fault " + std::to_string(int(fault)) + " at " +
                     std::to_string(n));
        Trial run(s.op, prepared);
        Snapshot before = Take(run.env);
        run.env.files->FailAt(run.env.files->OperationCount() + n, fault);
        bool ok = run.Do();
        bool met = run.env.files->FaultMet();

        // The next start: the repair runs before any store reads the root.
        run.env.Restart();
        ASSERT_TRUE(SaveDataPackModule::Repair(*run.env.storage));
        SaveStore next;
        next.Open(*run.env.storage);
        next.FinishInit();
        if (s.op == Op::Backup) {
          auto listed = next.Backups().GetBackUp(UIDef::Episode::EP1, UIDef::Chara::Zududi);
          EXPECT_TRUE(listed);
        }
        Snapshot now = Take(run.env);
        if (ok) {
          EXPECT_EQ(now, after);
        }
        if (s.op == Op::Unpack) {
          bool whole = now == after;
          bool back = true;
          for (const auto& [path, text] : before)
            back = back && now.count(path) && now[path] == text;
          EXPECT_TRUE(whole || back);
        } else {
          for (const auto& [path, text] : now) {
            bool old_value = before.count(path) && before[path] == text;
            bool new_value = after.count(path) && after[path] == text;
            EXPECT_TRUE(old_value || new_value) << path;
          }
        }
        if (s.op == Op::Restore) {
          for (const auto& [path, text] : before)
            if (path.rfind("_Zududi_EP2_/", 0) == 0) {
              EXPECT_EQ(now[path], text) << path;
            }
          auto b = next.Backups().GetBackUp(UIDef::Episode::EP2, UIDef::Chara::Zududi);
          ASSERT_TRUE(b);
          EXPECT_TRUE(next.Backups().RestoreFromBackup(&*b));
          EXPECT_EQ(Take(run.env), after);
        }
        // Nothing the next start reads is broken.
        for (const auto& line : run.env.log->Lines())
          EXPECT_EQ(line.text.find("readable"), std::string::npos) << line.text;
        if (!met) break;
        ASSERT_LT(n, 2000u);
      }
    }
  }
}

}  // namespace
}  // namespace virir
