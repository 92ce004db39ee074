/*
 * Checks file access below a root folder, first with plain operations and their error codes on the
 * real disk, then with a fault placed at a chosen operation. ForEveryFault repeats a scenario with
 * the fault one operation later each time, so an atomic write is interrupted at each of its steps
 * in turn. Each round uses two views of one folder: an unfaulted one prepares and inspects, and
 * the faulty one runs the scenario. The last tests fix how operations are counted and what a kill
 * or a full disk leaves behind.
 */
#include "platform/desktop_files.h"
#include "platform/scripted_files.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace virir {
namespace {

TEST(DesktopFiles, WritesReadsListsAndRemoves) {
  TempDir dir;
  DesktopFiles files(dir.path());
  ASSERT_TRUE(files.MakeDir("saves/old").ok());
  ASSERT_TRUE(files.MakeDir("saves").ok());  // already there: fine
  ASSERT_TRUE(files.WriteFile("saves/b.json", "bee").ok());
  // The explicit length keeps the zero byte and what follows it; a plain literal would end after
  // the first letter.
  ASSERT_TRUE(files.WriteFile("saves/a.json", std::string("a\0b", 3)).ok());

  EXPECT_EQ(files.Read("saves/a.json").value, std::string("a\0b", 3));
  EXPECT_EQ(files.Size("saves/b.json").value, 3u);
  // Names come back sorted, though b.json was written first, and folders are listed beside files.
  EXPECT_EQ(files.List("saves").value, (std::vector<std::string>{"a.json", "b.json", "old"}));
  EXPECT_TRUE(files.Exists("saves/old").value);

  // Renaming onto an existing file replaces it, as saving through a temporary file needs.
  ASSERT_TRUE(files.Rename("saves/b.json", "saves/a.json").ok());
  EXPECT_EQ(files.Read("saves/a.json").value, "bee");
  EXPECT_FALSE(files.Exists("saves/b.json").value);
  ASSERT_TRUE(files.Sync("saves/a.json").ok());
  ASSERT_TRUE(files.Sync("saves").ok());
  ASSERT_TRUE(files.Remove("saves/old").ok());
  ASSERT_TRUE(files.Remove("saves/a.json").ok());
  EXPECT_TRUE(files.List("saves").value.empty());
}

TEST(DesktopFiles, ReportsErrorsWithoutThrowing) {
  TempDir dir;
  DesktopFiles files(dir.path());
  EXPECT_EQ(files.Read("missing.json").error.code, FileErrc::NotFound);
  EXPECT_EQ(files.Size("missing.json").error.code, FileErrc::NotFound);
  EXPECT_EQ(files.Remove("missing.json").code, FileErrc::NotFound);
  EXPECT_FALSE(files.Exists("missing/deeper.json").value);
  EXPECT_EQ(files.WriteFile("no/such/folder.json", "x").code, FileErrc::NotFound);
  FileResult<std::string> refused = files.Read("../outside");
  EXPECT_EQ(refused.error.code, FileErrc::BadPath);
  EXPECT_NE(refused.error.message.find("../outside"), std::string::npos);
  EXPECT_EQ(files.WriteFile("/tmp/outside", "x").code, FileErrc::BadPath);
  EXPECT_EQ(files.Remove("").code, FileErrc::BadPath);
}

struct EnvCase {
  const char* xdg;
  const char* home;
  const char* expected;
};

TEST(DesktopFiles, DataFolderFollowsXdgThenHome) {
  const EnvCase cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/virir"},
      {"/data/xdg/", "/home/p", "/data/xdg/virir"},
      {"relative/xdg", "/home/p", "/home/p/.local/share/virir"},  // XDG: relative is ignored
      {"", "/home/p", "/home/p/.local/share/virir"},
      {nullptr, "/home/p", "/home/p/.local/share/virir"},
  };
  // Copied into strings because setenv may invalidate the pointers that getenv returned.
  std::string old_xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const EnvCase& c : cases) {
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(DesktopDataFolder().value_or("none"), c.expected) << (c.xdg ? c.xdg : "unset");
  }
  setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
  if (old_xdg.empty()) unsetenv("XDG_DATA_HOME");
  setenv("HOME", old_home.c_str(), 1);
}

// Runs `scenario` on fresh files over one folder with the fault at operation 1, 2, ... until a run
// ends before reaching it. `check` looks at the folder after each run, through an unfaulted view.
void ForEveryFault(const std::string& root, ScriptedFiles::Fault fault,
                   const std::function<void(Files&)>& prepare,
                   const std::function<FileError(Files&)>& scenario,
                   const std::function<void(Files&, const FileError&, uint64_t)>& check) {
  for (uint64_t n = 1;; ++n) {
    ASSERT_LT(n, 100u) << "the scenario never ran out of operations";
    // Preparing through the unfaulted view uses up none of the counted operations, so n counts
    // from the scenario's first one.
    DesktopFiles clean(root);
    prepare(clean);
    ScriptedFiles faulty(root);
    faulty.FailAt(n, fault);
    FileError result = scenario(faulty);
    EXPECT_EQ(faulty.Killed(), fault == ScriptedFiles::Fault::Kill && faulty.FaultMet());
    check(clean, result, n);
    // Not meeting the fault means the scenario has fewer than n operations and ran undisturbed.
    // With four operations, runs 1 to 4 fail, and run 5 succeeds and ends the loop.
    if (!faulty.FaultMet()) {
      EXPECT_TRUE(result.ok()) << result.message;
      EXPECT_GT(n, 3u) << "write, sync and rename are three operations at least";
      return;
    }
    EXPECT_FALSE(result.ok()) << "a fault at operation " << n << " was reported as success";
  }
}

TEST(ScriptedFiles, AtomicWriteKeepsTheOldFileWhenAnyStepFails) {
  // Lengths and letters differ so that a torn write matches neither: half of the new save would be
  // 2500 bytes of n.
  const std::string old_save(3000, 'o'), new_save(5000, 'n');
  for (auto fault :
       {ScriptedFiles::Fault::Error, ScriptedFiles::Fault::DiskFull, ScriptedFiles::Fault::Kill}) {
    SCOPED_TRACE(static_cast<int>(fault));
    TempDir dir;
    ForEveryFault(
        dir.path(), fault,
        [&](Files& f) {
          ASSERT_TRUE(f.MakeDir("saves").ok());
          ASSERT_TRUE(f.WriteFile("saves/slot.json", old_save).ok());
          // A kill in the round before may have left the temp; when there is none, the error does
          // not matter.
          f.Remove("saves/slot.json.tmp");
        },
        [&](Files& f) { return f.WriteAtomic("saves/slot.json", new_save); },
        [&](Files& f, const FileError& result, uint64_t n) {
          std::string now = f.Read("saves/slot.json").value;
          // Either content is accepted because a fault after the rename reports failure with the
          // new save already in place.
          EXPECT_TRUE(now == old_save || now == new_save)
              << "operation " << n << ": " << now.size() << " bytes";
          if (result.ok()) {
            EXPECT_EQ(now, new_save);
          }
          // Until the rename, the old file stands; a temp is left only by a kill.
          if (n <= 3 && !result.ok()) {
            EXPECT_EQ(now, old_save) << "operation " << n;
          }
          if (fault != ScriptedFiles::Fault::Kill) {
            // After an error the process lives on and can remove its temp; a killed one cannot,
            // since its later operations are refused too.
            EXPECT_FALSE(f.Exists("saves/slot.json.tmp").value) << "operation " << n;
          }
        });
  }
}

TEST(ScriptedFiles, KilledProcessDoesNothingMoreAndARestartSeesTheFiles) {
  TempDir dir;
  ScriptedFiles first(dir.path());
  first.FailAt(2, ScriptedFiles::Fault::Kill);
  ASSERT_TRUE(first.WriteFile("a.json", "one").ok());
  EXPECT_EQ(first.WriteFile("b.json", "two").code, FileErrc::Killed);
  EXPECT_EQ(first.WriteFile("c.json", "three").code, FileErrc::Killed);
  EXPECT_EQ(first.Read("a.json").error.code, FileErrc::Killed);
  EXPECT_TRUE(first.Killed());
  // Refused operations count as well: the writes are 1 to 3 and the read is 4.
  EXPECT_EQ(first.OperationCount(), 4u);

  ScriptedFiles restarted(dir.path());
  EXPECT_FALSE(restarted.Killed());
  // The killed write left no b.json, not even an empty one.
  EXPECT_EQ(restarted.List("").value, std::vector<std::string>{"a.json"});
  EXPECT_EQ(restarted.Read("a.json").value, "one");
}

TEST(ScriptedFiles, DiskFullLeavesAPartialFileAndFailsOnlyTheArmedOperation) {
  TempDir dir;
  ScriptedFiles files(dir.path());
  files.FailAt(1, ScriptedFiles::Fault::DiskFull);
  FileError e = files.WriteFile("big.bin", "0123456789");
  EXPECT_EQ(e.code, FileErrc::DiskFull);
  EXPECT_NE(e.message.find("big.bin"), std::string::npos);
  // Half of the ten bytes arrive before the disk is full. This read is operation 2 and the next
  // write operation 3, so neither meets the fault armed at 1.
  EXPECT_EQ(files.Read("big.bin").value, "01234");
  EXPECT_TRUE(files.WriteFile("big.bin", "0123456789").ok());
  EXPECT_FALSE(files.Killed());
}

}  // namespace
}  // namespace virir
