/*
 * Checks episode backups and whole-storage packs against real files in a temporary folder. The
 * backup tests bring a store to a scenario ID, whose number decides the episode (ev1_0301 gives
 * EP3), copy the character's files into that episode's folder, and then list, restore or delete
 * such folders. The pack tests write files directly and turn them into one JSON text and back.
 * Unpacking keeps the earlier files in a work folder until it is done, and Repair settles what an
 * interrupted run left there.
 */
#include "save/chara_records.h"
#include "save/save_data_pack_module.h"
#include "save/save_store.h"
#include "save/system_records.h"
#include "save_env.h"

#include <gtest/gtest.h>

#include <chrono>

namespace virir {
namespace {

using Chara = UIDef::Chara;
using Episode = UIDef::Episode;

// All nineteen live files of the current character, with this scenario id.
void PlayTo(SaveStore& store, const std::string& id) {
  // A new game is made only on the first call; later calls change the scenario ID of the running
  // one and keep its other records.
  if (!store.InGame()) {
    store.RefleshAllSaveData(false, true, true);
    // The work is done in the condition: InitStep is called until it reports that nothing is left,
    // and only then are the records ready to be changed.
    while (store.InitStep()) {
    }
  }
  auto scenario = store.GetSaveData<Save::Scenario>();
  scenario->ScenarioID = id;
  store.SetSaveData(scenario);
  store.SaveAll();
}

// Saves the system record alone. The new character's in-game data must be loaded or created
// afterwards, before anything is played or backed up.
void Choose(SaveStore& store, int chara) {
  auto system = store.GetSaveData<Save::SystemData>();
  system->CharacterNoNow = chara;
  store.SetSaveData(system);
  store.Save<Save::SystemData>("");
}

std::vector<Episode> Listed(SaveStore& store, Chara chara) {
  std::vector<Episode> out;
  for (const BackUpData& b : store.Backups().GetBackUpList(chara)) out.push_back(b.EpisodeInfo());
  return out;
}

TEST(EpisodeBackups, ListsValidBackupsInEpisodeOrder) {
  SaveEnv env;
  SaveStore store;
  store.Open(*env.storage);
  // Two seconds of slack on both sides, because a file system may keep coarser times than the
  // clock.
  const auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
  // EP3 is backed up before EP1, so the list below can only be right if it is sorted by episode.
  PlayTo(store, "ev1_0301");
  ASSERT_TRUE(store.CreateEpisodeBackup());
  PlayTo(store, "ev1_0120");
  ASSERT_TRUE(store.CreateEpisodeBackup());
  EXPECT_EQ(Listed(store, Chara::Zududi), (std::vector<Episode>{Episode::EP1, Episode::EP3}));
  // Dated by the folder's last change.
  auto ep1 = store.Backups().GetBackUp(Episode::EP1, Chara::Zududi);
  ASSERT_TRUE(ep1 && ep1->TimeStamp());
  EXPECT_GE(*ep1->TimeStamp(), before);
  EXPECT_LE(*ep1->TimeStamp(), std::chrono::system_clock::now() + std::chrono::seconds(2));
  EXPECT_EQ(ep1->ToString().substr(4, 1), "/");  // the date first: yyyy/MM/dd HH:mm:ss
  EXPECT_NE(ep1->ToString().find(" : Episode = EP1, Character = Zududi, Path = "),
            std::string::npos);
  EXPECT_TRUE(store.Backups().IsExistAnyBackUp(Chara::Zududi));
  EXPECT_FALSE(store.Backups().IsExistAnyBackUp(Chara::Duv));
  EXPECT_FALSE(env.Exists("storage/_WK_Zududi_EP1_"));

  // One file short: neither listed nor restored.
  std::filesystem::remove(env.dir.path() + "/storage/_Zududi_EP3_/Zududi_Dream.dat");
  EXPECT_EQ(Listed(store, Chara::Zududi), (std::vector<Episode>{Episode::EP1}));
  std::string live = env.Read("storage/Zududi_Scenario.dat");
  // Built by hand, since the listing no longer offers this episode. The restore must therefore
  // check the folder itself before it touches a live file.
  BackUpData gone(Episode::EP3, Chara::Zududi, "", std::nullopt);
  EXPECT_FALSE(store.Backups().RestoreFromBackup(&gone));
  EXPECT_FALSE(store.Backups().RestoreFromBackup(nullptr));
  EXPECT_EQ(env.Read("storage/Zududi_Scenario.dat"), live);
}

// Listing also clears up: a work folder left by an interrupted backup either replaces the
// episode's backup or is removed, and in both cases one backup remains.
TEST(EpisodeBackups, AWorkCopyWinsWhenValidAndGoesWhenNot) {
  for (bool valid : {true, false}) {
    SaveEnv env;
    SaveStore store;
    store.Open(*env.storage);
    PlayTo(store, "ev1_0210");
    ASSERT_TRUE(store.CreateEpisodeBackup());
    std::filesystem::create_directory(env.dir.path() + "/storage/_WK_Zududi_EP2_");
    if (valid) {
      // One file for each in-game record makes the copy valid. The text is no real record, so it
      // is the presence of the files that counts here, not their content.
      for (std::string_view r : InGameSaveDictionary::ClassNames)
        env.Write("storage/_WK_Zududi_EP2_/Zududi_" + std::string(r) + ".dat", "work copy");
    }
    EXPECT_EQ(Listed(store, Chara::Zududi), std::vector<Episode>{Episode::EP2});
    EXPECT_FALSE(env.Exists("storage/_WK_Zududi_EP2_"));
    EXPECT_EQ(env.Read("storage/_Zududi_EP2_/Zududi_Dream.dat") == "work copy", valid);
  }
}

TEST(EpisodeBackups, RestoresOneCharacterAndDeletesLaterEpisodes) {
  SaveEnv env;
  SaveStore store;
  store.Open(*env.storage);
  PlayTo(store, "ev1_0110");
  ASSERT_TRUE(store.CreateEpisodeBackup());
  PlayTo(store, "ev1_0110");  // the same episode again: one folder, the second state
  ASSERT_TRUE(store.CreateEpisodeBackup());
  PlayTo(store, "ev1_0220");
  ASSERT_TRUE(store.CreateEpisodeBackup());
  // This state is saved live but not backed up, so the restore further down has something to
  // replace.
  PlayTo(store, "ev1_0330");
  // The other character is started in this order: name it in the system record, load its data,
  // then create a new game for it.
  Choose(store, 1);
  store.LoadInGameData();
  store.RefleshAllSaveData(false, true, true);
  while (store.InitStep()) {
  }
  PlayTo(store, "ev2_0001");
  ASSERT_TRUE(store.CreateEpisodeBackup());
  std::string duv = env.Read("storage/Duv_Scenario.dat");

  auto ep1 = store.Backups().GetBackUp(Episode::EP1, Chara::Zududi);
  ASSERT_TRUE(ep1);
  ASSERT_TRUE(store.Backups().RestoreFromBackup(&*ep1));
  // Later than EP1 leaves EP1 itself in place and removes EP2.
  EXPECT_TRUE(store.Backups().DeleteEpisodeBackupLaterThan(&*ep1));
  EXPECT_EQ(env.Read("storage/Duv_Scenario.dat"), duv);
  // Asked for by character, because the current one is still the other.
  EXPECT_EQ(store.ScenarioData(Chara::Zududi)->ScenarioID, "ev1_0110");
  EXPECT_EQ(Listed(store, Chara::Zududi), std::vector<Episode>{Episode::EP1});
  // Having nothing to delete counts as success.
  EXPECT_TRUE(store.Backups().DeleteEpisodeBackupLaterThan(Episode::EP6, Chara::Zududi));
  EXPECT_EQ(Listed(store, Chara::Zududi), std::vector<Episode>{Episode::EP1});

  // This variant includes the named episode, so starting from EP0 it clears all of this
  // character's backups and none of the other's.
  EXPECT_TRUE(store.Backups().DeleteEpisodeBackupOrLater(Episode::EP0, Chara::Duv));
  EXPECT_TRUE(Listed(store, Chara::Duv).empty());
  EXPECT_EQ(Listed(store, Chara::Zududi), std::vector<Episode>{Episode::EP1});
}

TEST(EpisodeBackups, HoldTheStoredStateEvenWhenTheLiveFileIsOlder) {
  SaveEnv env;
  SaveStore store;
  store.Open(*env.storage);
  PlayTo(store, "ev1_0401");
  auto tag = store.GetSaveData<Save::PlayerTag>();
  tag->FirstName = "stored";
  store.SetSaveData(tag);
  // The name was set but not saved. The backup takes it from the store's state, while the live
  // file keeps the old one and the save stays pending.
  ASSERT_TRUE(store.CreateEpisodeBackup());
  EXPECT_TRUE(store.IsPendingSave());
  env.Restart();
  SaveStore again;
  again.Open(*env.storage);
  again.FinishInit();
  EXPECT_EQ(again.GetSaveData<Save::PlayerTag>()->FirstName, "");
  auto ep4 = again.Backups().GetBackUp(Episode::EP4, Chara::Zududi);
  ASSERT_TRUE(ep4 && again.Backups().RestoreFromBackup(&*ep4));
  // The records were already loaded before the restore, so they are brought in again before the
  // name is read.
  again.FinishInit();
  EXPECT_EQ(again.GetSaveData<Save::PlayerTag>()->FirstName, "stored");
}

TEST(SaveDataPack, PacksEveryFileButTemporaryOnesAndUnpacksThem) {
  SaveEnv env;
  env.Write("storage/A.dat", "FP01line one\nline two\n");
  env.Write("storage/_Zududi_EP0_/Zududi_Dream.dat", "FP01x\n");
  env.Write("storage/B.dat.tmp", "half");
  env.Write("storage/Skip.dat", "secret");
  SaveDataPackModule module(*env.storage, {"Skip.dat"});
  auto blob = module.Pack();
  ASSERT_TRUE(blob);
  // Only the first line of each file is packed, without its line break, and spaces are written as
  // an escape. Unpacking adds the break again, so the second line of A.dat does not come back.
  EXPECT_EQ(*blob, R"({"_KeyList":["A.dat","_Zududi_EP0_/Zududi_Dream.dat"],)"
                   R"("_ValueList":["FP01line\u0020one","FP01x"]})");
  std::filesystem::remove_all(env.dir.path() + "/storage/_Zududi_EP0_");
  // A pack stands for the whole set: a file it does not name is removed. Names on the skip list
  // are left out of the pack and also survive the unpacking.
  env.Write("storage/Extra.dat", "goes");
  ASSERT_TRUE(module.UnPack(*blob));
  EXPECT_EQ(env.Read("storage/A.dat"), "FP01line one\n");
  EXPECT_EQ(env.Read("storage/_Zududi_EP0_/Zududi_Dream.dat"), "FP01x\n");
  EXPECT_FALSE(env.Exists("storage/Extra.dat"));
  EXPECT_EQ(env.Read("storage/Skip.dat"), "secret");
  EXPECT_FALSE(env.Exists("storage/_packwork_"));

  ASSERT_TRUE(module.UnPack(R"({"_KeyList":[],"_ValueList":[]})"));  // a real empty pack
  EXPECT_FALSE(env.Exists("storage/A.dat"));
  EXPECT_FALSE(env.Exists("storage/_Zududi_EP0_"));
  EXPECT_EQ(env.Read("storage/Skip.dat"), "secret");
}

TEST(SaveDataPack, RefusesWhatIsNoPackAndTouchesNothing) {
  // In turn: text that is no JSON, missing lists, lists of unequal length, a repeated key, paths
  // that leave the root or are not in plain form, a key inside the work folder, and values of the
  // wrong type.
  const char* blobs[] = {
      "not json",
      "{}",
      R"({"_KeyList":[]})",
      R"({"_KeyList":["A.dat"],"_ValueList":[]})",
      R"({"_KeyList":["A.dat","A.dat"],"_ValueList":["1","2"]})",
      R"({"_KeyList":["../A.dat"],"_ValueList":["x"]})",
      R"({"_KeyList":["/A.dat"],"_ValueList":["x"]})",
      R"({"_KeyList":["a/./A.dat"],"_ValueList":["x"]})",
      R"({"_KeyList":["a//A.dat"],"_ValueList":["x"]})",
      R"({"_KeyList":["a\\A.dat"],"_ValueList":["x"]})",
      R"({"_KeyList":["A\u0000.dat"],"_ValueList":["x"]})",
      R"({"_KeyList":["_packwork_/A.dat"],"_ValueList":["x"]})",
      R"({"_KeyList":[1],"_ValueList":["x"]})",
      R"([["_KeyList"]])",
  };
  for (const char* blob : blobs) {
    SaveEnv env;
    env.Write("storage/A.dat", "old\n");
    SaveDataPackModule module(*env.storage, {});
    EXPECT_FALSE(module.UnPack(blob)) << blob;
    EXPECT_EQ(env.Read("storage/A.dat"), "old\n");
    // The refusal comes before any file is moved, so not even a work folder may be left.
    EXPECT_FALSE(env.Exists("storage/_packwork_"));
  }
}

TEST(SaveDataPack, RepairFinishesOrUndoesAnInterruptedUnpack) {
  // The marker file decides the direction. Without it the old files go back, and A.dat reads "old
  // a" again; with it the new files stand, A.dat keeps "half new", and the work folder is just
  // dropped.
  for (bool marker : {false, true}) {
    SaveEnv env;
    env.Write("storage/_packwork_/A.dat", "old a\n");
    env.Write("storage/_packwork_/_Zududi_EP0_/Zududi_Dream.dat", "old dream\n");
    if (marker) env.Write("storage/_packwork_/_pack_working.work", "");
    env.Write("storage/A.dat", "half new");
    env.Write("storage/New.dat", "new\n");
    ASSERT_TRUE(SaveDataPackModule::Repair(*env.storage));
    EXPECT_FALSE(env.Exists("storage/_packwork_"));
    EXPECT_EQ(env.Read("storage/A.dat"), marker ? "half new" : "old a\n");
    EXPECT_EQ(env.Exists("storage/_Zududi_EP0_/Zududi_Dream.dat"), !marker);
    EXPECT_EQ(env.Read("storage/New.dat"), "new\n");  // extra files are left alone
  }
  SaveEnv clean;
  // With no work folder there is nothing to repair, and that is a success.
  EXPECT_TRUE(SaveDataPackModule::Repair(*clean.storage));
}

}  // namespace
}  // namespace virir
