/*
 * Follows records through the save store, from memory to file and back. GetSaveData hands out a
 * copy, SetSaveData stores it and marks it for writing, and Save or SaveAll writes what is marked.
 * System records can be read once the store is open, while a character's records need FinishInit
 * first. To prove what reached the disk, tests look at the files or call env.Restart() and open a
 * new Store.
 */
#include "save/save_store.h"

#include "save/chara_records.h"
#include "save/system_records.h"
#include "save_env.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

// Lets a test say whether a tutorial operation step is in progress, which the store asks at some
// save points.
struct Gate final : TutorialSaveGate {
  bool running = false;
  bool IsExecTutorialOperationType() const override { return running; }
};

// Opens a store on the environment's present Storage. Restart destroys that Storage, so a new
// Store is needed after it.
struct Store {
  explicit Store(SaveEnv& env) { store.Open(*env.storage); }
  SaveStore store;
};

std::string FileOf(const std::string& name) { return "storage/" + name + ".dat"; }

TEST(SaveStore, ReadsTheSharedOptionFixture) {
  SaveEnv env;
  DesktopFiles fixtures(VIRIR_SAVE_FIXTURES);
  env.Write("storage/System_Option.dat", fixtures.Read("System_Option.dat").value);
  Store s(env);
  auto option = s.store.GetSaveData<Save::Option>();
  ASSERT_TRUE(option);
  const auto& c = *option->Config;
  EXPECT_EQ(std::tie(c.VolumeBGM, c.VolumeSE, c.VolumeVoice), std::make_tuple(2, 5, 0));
  EXPECT_EQ(std::tie(c.IsMuteBGM, c.IsMuteSE, c.IsMuteVoice, c.IsAutoPlay, c.IsNoSleep),
            std::make_tuple(false, true, false, true, false));
  EXPECT_TRUE(env.log->Lines().empty());
}

TEST(SaveStore, WritesEachMarkedRecordOnceAndNothingWhenNothingChanged) {
  SaveEnv env;
  Store s(env);
  s.store.FinishInit();
  auto option = s.store.GetSaveData<Save::Option>();
  option->Config->VolumeBGM = 1;
  s.store.SetSaveData(option);
  // Writes this one record at once, but leaves the pending flag that SetSaveData raised.
  ASSERT_TRUE(s.store.Save<Save::Option>(""));
  EXPECT_TRUE(env.Exists(FileOf("System_Option")));
  uint64_t before = env.files->OperationCount();
  s.store.SaveAll();  // the pending flag is set, but the one record is written already
  EXPECT_FALSE(s.store.IsPendingSave());
  EXPECT_FALSE(env.Exists(FileOf("System_SystemData")));
  EXPECT_FALSE(env.Exists(FileOf("Zududi_Scenario")));
  before = env.files->OperationCount();
  s.store.SaveAll();
  // With nothing pending, SaveAll must not touch the files at all, so the operation count stands
  // still.
  EXPECT_EQ(env.files->OperationCount(), before);

  env.Restart();
  Store again(env);
  EXPECT_EQ(again.store.GetSaveData<Save::Option>()->Config->VolumeBGM, 1);
}

TEST(SaveStore, CopiesShareInnerObjectsWithoutMarkingTheRecord) {
  SaveEnv env;
  Store s(env);
  s.store.FinishInit();
  auto topics = s.store.GetSaveData<Save::TopicData>();
  // The list is shared with the stored record, so the new topic is visible there at once, but the
  // record is not marked as changed.
  topics->TopicList->push_back("topic1");
  auto scenario = s.store.GetSaveData<Save::Scenario>();
  scenario->ScenarioID = "ev1_0101";  // a snapshot: not stored
  EXPECT_EQ(s.store.GetSaveData<Save::TopicData>()->TopicList->size(), 1u);
  EXPECT_EQ(s.store.GetSaveData<Save::Scenario>()->ScenarioID, "");

  // Storing another record gives SaveAll something to write. The topics still get no file, because
  // only SetSaveData marks a record; a caller that changes a shared list must store the record
  // too.
  s.store.SetSaveData(std::make_shared<Save::PlayerTag>());
  s.store.SaveAll();
  EXPECT_FALSE(env.Exists(FileOf("Zududi_TopicData")));
  s.store.SetSaveData(topics);
  s.store.SaveAll();
  env.Restart();
  Store again(env);
  again.store.FinishInit();
  EXPECT_EQ(*again.store.GetSaveData<Save::TopicData>()->TopicList,
            std::vector<std::string>{"topic1"});
}

TEST(SaveStore, TutorialHoldsBackThreeSavePoints) {
  using Point = void (SaveStore::*)();
  struct Case {
    Point point;
    bool held;
  } cases[] = {{&SaveStore::SaveMainMenu, true},    {&SaveStore::SaveTimeZoneChange, true},
               {&SaveStore::SaveMessageEnd, true},  {&SaveStore::SaveDream, false},
               {&SaveStore::SaveNextNotice, false}, {&SaveStore::SaveScenarioChange, false}};
  // Phase 0 has the tutorial's save end not reached, phase 1 has it reached with no step running,
  // and phase 2 has it reached with a step running.
  for (int phase = 0; phase < 3; ++phase) {  // before the save end; after it, in an operation step
    for (const Case& c : cases) {
      SaveEnv env;
      Store s(env);
      Gate gate;
      s.store.SetTutorialGate(&gate);
      s.store.FinishInit();
      auto t = s.store.GetSaveData<Save::Tutorial>();
      t->IsTutorialSaveEnd = phase > 0;
      gate.running = phase == 2;
      s.store.SetSaveData(t);
      (s.store.*c.point)();
      // The first three points hold back in phases 0 and 2 and write in phase 1; the others write
      // in all three. A save held back is not lost, as it stays pending.
      bool held = c.held && phase != 1;
      EXPECT_EQ(env.Exists(FileOf("Zududi_Tutorial")), !held) << phase;
      EXPECT_EQ(s.store.IsPendingSave(), held);
    }
  }
}

TEST(SaveStore, NewGameMakesFreshRecordsOverNineteenFrames) {
  SaveEnv env;
  {
    Store s(env);
    s.store.FinishInit();
    auto scenario = s.store.GetSaveData<Save::Scenario>();
    scenario->ScenarioID = "ev1_0301";
    s.store.SetSaveData(scenario);
    s.store.SaveAll();
  }
  std::string old_file = env.Read(FileOf("Zududi_Scenario"));
  env.Restart();
  Store s(env);
  s.store.FinishInit();
  s.store.RefleshAllSaveData(false, true, false);
  EXPECT_EQ(s.store.InitRate(), 0);
  // The old scenario is still answered before the nineteenth step, and the fresh records replace
  // it within that step. The rate after step n is n / 19, so it reaches 1 only with the last.
  for (int frame = 1; frame <= 19; ++frame) {
    EXPECT_EQ(s.store.GetSaveData<Save::Scenario>()->ScenarioID, "ev1_0301") << frame;
    s.store.InitStep();
    EXPECT_FLOAT_EQ(s.store.InitRate(), frame / 19.0f);
  }
  EXPECT_EQ(s.store.GetSaveData<Save::Scenario>()->ScenarioID, "");
  // Once the work is done, a further step reports that nothing is left.
  EXPECT_FALSE(s.store.InitStep());
  EXPECT_EQ(env.Read(FileOf("Zududi_Scenario")), old_file);  // until the first save
  // Storing any record raises the pending flag. The fresh records are already marked, so this one
  // save writes a file for each in-game class.
  s.store.SetSaveData(s.store.GetSaveData<Save::Option>());
  s.store.SaveAll();
  EXPECT_NE(env.Read(FileOf("Zududi_Scenario")), old_file);
  for (std::string_view r : InGameSaveDictionary::ClassNames)
    EXPECT_TRUE(env.Exists(FileOf("Zududi_" + std::string(r)))) << r;
}

TEST(SaveStore, ContinueReadsTheFilesOfTheClampedCharacter) {
  SaveEnv env;
  {
    Store s(env);
    auto system = s.store.GetSaveData<Save::SystemData>();
    // A number past the last character is brought down to Num, so the files take the prefix Num_
    // and not one made from 5.
    system->CharacterNoNow = 5;
    s.store.SetSaveData(system);
    // The number must be on disk before FinishInit, which reads the system records again and would
    // drop an unwritten change.
    s.store.Save<Save::SystemData>("");
    s.store.FinishInit();
    auto tag = s.store.GetSaveData<Save::PlayerTag>();
    tag->LastName = "林";
    s.store.SetSaveData(tag);
    s.store.SaveAll();
  }
  EXPECT_TRUE(env.Exists(FileOf("Num_PlayerTag")));
  env.Restart();
  Store s(env);
  s.store.FinishInit();
  EXPECT_EQ(s.store.InitRate(), 1);
  EXPECT_EQ(s.store.GetSaveData<Save::PlayerTag>()->LastName, "林");
}

TEST(SaveStore, RecordsThatDoNotReadKeepTheirDefaultsAndSayWhy) {
  SaveEnv env;
  FastPrefs::InitializeData d;
  d.Name = "System_SystemData";
  d.Version = 1;
  {
    FastPrefs prefs(*env.storage, d);
    // The prefs file itself is sound and only the record's JSON is cut. The 1 that stands before
    // the cut must not be taken over, so the default 0 remains.
    prefs.SetString("Save.SystemData", "{\"CharacterNoNow\":1,");  // cut short
    prefs.Flush("");
  }
  Store s(env);
  EXPECT_EQ(s.store.GetSaveData<Save::SystemData>()->CharacterNoNow, 0);
  ASSERT_TRUE(env.log->FirstError());
  // The logged error names the file, so that the damaged record can be found.
  EXPECT_NE(env.log->FirstError()->find("System_SystemData.dat"), std::string::npos);
}

TEST(SaveStore, ContinueRevertsUnwrittenSystemRecords) {
  SaveEnv env;
  Store s(env);
  auto system = s.store.GetSaveData<Save::SystemData>();
  system->IsEndFirstTimeStartup = true;
  s.store.SetSaveData(system);
  s.store.Save<Save::SystemData>("");
  system = s.store.GetSaveData<Save::SystemData>();
  system->IsEndUserPolicy = true;
  s.store.SetSaveData(system);  // stored, not written
  // FinishInit reads the system records from disk again: the first flag was written and survives,
  // the second was only stored and is lost.
  s.store.FinishInit();
  EXPECT_FALSE(s.store.GetSaveData<Save::SystemData>()->IsEndUserPolicy);
  EXPECT_TRUE(s.store.GetSaveData<Save::SystemData>()->IsEndFirstTimeStartup);
}

TEST(SaveStore, ScenarioDataReadsAnyCharactersFile) {
  SaveEnv env;
  Store s(env);
  s.store.FinishInit();
  auto scenario = s.store.GetSaveData<Save::Scenario>();
  scenario->ScenarioID = "ev1_0005";
  s.store.SetSaveData(scenario);
  s.store.SaveAll();
  EXPECT_EQ(s.store.ScenarioData(UIDef::Chara::Zududi)->ScenarioID, "ev1_0005");
  // A character without a file gives a scenario that counts as not saved, rather than null.
  EXPECT_FALSE(s.store.ScenarioData(UIDef::Chara::Duv)->IsSave());
}

TEST(SaveStore, AFailedSaveKeepsItsMarksForTheNextSavePoint) {
  SaveEnv env;
  Store s(env);
  s.store.FinishInit();
  auto tag = s.store.GetSaveData<Save::PlayerTag>();
  tag->FirstName = "new";
  s.store.SetSaveData(tag);
  // Makes the second file operation from here fail, which falls inside the SaveAll that follows.
  env.files->FailAt(env.files->OperationCount() + 2, ScriptedFiles::Fault::DiskFull);
  EXPECT_FALSE(s.store.SaveAll());
  EXPECT_TRUE(s.store.IsPendingSave());
  EXPECT_TRUE(env.log->FirstError());
  // The retry succeeds without another SetSaveData, because the failed save kept both the record's
  // mark and the pending flag. Clearing either before the write had succeeded would lose the name.
  EXPECT_TRUE(s.store.SaveAll());
  env.Restart();
  Store again(env);
  again.store.FinishInit();
  EXPECT_EQ(again.store.GetSaveData<Save::PlayerTag>()->FirstName, "new");
}

}  // namespace
}  // namespace virir
