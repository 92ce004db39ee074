/*
 * Checks a key-value store kept as text: the mark FP, two characters of version, then an
 * enciphered body of entries written as key , value , type and joined by " / ". Some tests set
 * values, flush, and open a second FastPrefs of the same name, so that what they compare has
 * passed through the file. Others plant a file with env.Write before they construct a FastPrefs,
 * because the constructor does the reading. The fault test also restarts the environment between
 * the flush and the second reading.
 */
#include "save/fast_prefs.h"

#include "save_env.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

FastPrefs::InitializeData Named(std::string name, int version = 1) {
  FastPrefs::InitializeData d;
  d.Name = std::move(name);
  d.Version = version;
  return d;
}

std::string ReadFixture(const std::string& name) {
  DesktopFiles fixtures(VIRIR_SAVE_FIXTURES);
  return fixtures.Read(name).value;
}

// The cipher text of a plain text, with the default password.
std::string Body(const std::string& plain) { return *Cipher::Build().Encode(plain, std::nullopt); }

TEST(FastPrefs, ReadsTheSharedOptionFixture) {
  SaveEnv env;
  env.Write("storage/System_Option.dat", ReadFixture("System_Option.dat"));
  FastPrefs prefs(*env.storage, Named("System_Option"));
  EXPECT_EQ(prefs.Version(), 1);
  EXPECT_FALSE(prefs.LastDeserializationFailed());
  EXPECT_EQ(prefs.GetString("Save.Option", ""),
            R"({"Config":{"VolumeBGM":2,"VolumeSE":5,"VolumeVoice":0,"IsMuteBGM":false,)"
            R"("IsMuteSE":true,"IsMuteVoice":false,"IsAutoPlay":true,"IsNoSleep":false}})");
}

TEST(FastPrefs, ValuesWithSeparatorsAndEveryTypeSurviveAFlush) {
  SaveEnv env;
  {
    FastPrefs prefs(*env.storage, Named("Data"));
    prefs.SetString("a , key / here", "text , with / both\\ , and \\ / escaped");
    // The smallest int is spelled as a difference, because 2147483648 does not fit an int and its
    // negation would have a wider type.
    prefs.SetInt("int", -2147483647 - 1);
    prefs.SetFloat("float", 0.1f);
    prefs.SetBool("bool", true);
    prefs.SetString("empty", "");
    ASSERT_TRUE(prefs.Flush("").ok());
  }
  FastPrefs back(*env.storage, Named("Data"));
  EXPECT_EQ(back.GetString("a , key / here", "-"), "text , with / both\\ , and \\ / escaped");
  EXPECT_EQ(back.GetInt("int", 0), -2147483647 - 1);
  EXPECT_EQ(back.GetFloat("float", 0), 0.1f);
  EXPECT_TRUE(back.GetBool("bool", false));
  EXPECT_EQ(back.GetString("empty", "-"), "");
  EXPECT_EQ(back.GetInt("bool", 7), 7);  // a value of another type reads as its default
  EXPECT_EQ(back.Table().size(), 5u);
  EXPECT_EQ(env.Read("storage/Data.dat").substr(0, 4), "FP01");
  // A flush that succeeds leaves no temporary file beside the real one.
  EXPECT_FALSE(env.Exists("storage/Data.dat.tmp"));
}

TEST(FastPrefs, ADictionaryKeepsItsOrderAcrossAFlushAndBadTextReadsAsTheDefault) {
  SaveEnv env;
  {
    FastPrefs prefs(*env.storage, Named("Data"));
    JsonDictionary<std::string, int32_t> stock({{"tea", 3}, {"bread", 1}, {"apple", 2}});
    prefs.SetDictionary("Stock", &stock);
    // The types must be named here, since nullptr gives the compiler nothing to deduce them from.
    // A null dictionary is stored as an empty text, so its key exists.
    prefs.SetDictionary<std::string, int32_t>("None", nullptr);
    // Dictionaries are stored as strings under JSON_DICT_ plus their key, so this plants a cut-off
    // text where GetDictionary("Broken") will look.
    prefs.SetString("JSON_DICT_Broken", "{\"_KeyList\":[");
    ASSERT_TRUE(prefs.Flush("").ok());
  }
  FastPrefs back(*env.storage, Named("Data"));
  EXPECT_EQ(back.GetString("JSON_DICT_None", "-"), "");
  using Stock = JsonDictionary<std::string, int32_t>;
  auto stock = back.GetDictionary<std::string, int32_t>("Stock");
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->Data(),
            (std::vector<std::pair<std::string, int32_t>>{{"tea", 3}, {"bread", 1}, {"apple", 2}}));
  auto fallback = std::make_shared<Stock>();
  fallback->Add("kept", 1);
  auto read = [&](const char* key, std::shared_ptr<Stock> given) {
    return back.GetDictionary<std::string, int32_t>(key, std::move(given));
  };
  // Comparing shared pointers compares addresses: the very object passed as the default must come
  // back, not an equal copy.
  EXPECT_EQ(read("Absent", fallback), fallback);
  EXPECT_EQ(read("Broken", fallback), fallback);
  // An empty text is not a failure. It gives a new, empty dictionary even though the default
  // passed is null.
  ASSERT_NE(read("None", nullptr), nullptr);
  EXPECT_EQ(read("None", nullptr)->Count(), 0u);
}

TEST(FastPrefs, HeaderRules) {
  // The expected state after construction: version is what the two characters after FP give, and
  // failed concerns only the body. FP01AAAA therefore keeps version 1 although its body is
  // refused.
  struct Case {
    std::string line;
    int version;
    size_t entries;
    bool failed;
  } cases[] = {
      {"FP01", 1, 0, false},                                  // no body: empty, fine
      {"FP02" + Body("k , v , System.String"), 2, 1, false},  // a later version reads
      {"FPx1" + Body("k , v , System.String"), 0, 0, false},  // not a number: ignored
      {"XX01" + Body("k , v , System.String"), 0, 0, false},  // not "FP": ignored
      {"FP-1" + Body("k , v , System.String"), -1, 1, false},
      {"FP", 0, 0, false},
      {"", 0, 0, false},
      {"FP01AAAA", 1, 0, true},  // does not decipher
      {"FP00" + Body("k , v , System.String") + "\nsecond line", 0, 1, false},
  };
  for (const Case& c : cases) {
    SaveEnv env;
    env.Write("storage/D.dat", c.line);
    int mismatch = -1;
    FastPrefs::InitializeData d = Named("D");
    d.VersionUnmatchEvent = [&](int v, FastPrefs&) { mismatch = v; };
    FastPrefs prefs(*env.storage, d);
    EXPECT_EQ(prefs.Version(), c.version) << c.line;
    EXPECT_EQ(prefs.Table().size(), c.entries) << c.line;
    EXPECT_EQ(prefs.LastDeserializationFailed(), c.failed) << c.line;
    // The event fires for a file version below the wanted 1 and passes that version: FP00 leaves 0
    // here. FP02 is newer, so the event stays silent and the initial -1 remains.
    EXPECT_EQ(mismatch, c.version < 1 ? c.version : -1) << c.line;
  }
}

TEST(FastPrefs, SkipsDamagedEntriesAndKeepsTheRest) {
  SaveEnv env;
  // Of the six entries two survive. The second has only two parts, "bad" has a value that is no
  // integer, "odd" names a type that is not accepted, and the later "good" repeats a key. Booleans
  // read without regard to case.
  env.Write(
      "storage/D.dat",
      "FP01" +
          Body("good , 1 , System.Int32 / two , parts / bad , x , System.Int32 / "
               "odd , 1 , System.Decimal / good , 2 , System.Int32 / b , tRuE , System.Boolean"));
  FastPrefs prefs(*env.storage, Named("D"));
  EXPECT_EQ(prefs.GetInt("good", 0), 1);  // the first of a repeated key
  EXPECT_TRUE(prefs.GetBool("b", false));
  EXPECT_FALSE(prefs.HasKey("bad"));
  EXPECT_FALSE(prefs.HasKey("odd"));
  EXPECT_EQ(prefs.Table().size(), 2u);
}

TEST(FastPrefs, BrokenFileIsOverwrittenUnlessForbidden) {
  for (bool forbid : {false, true}) {
    SaveEnv env;
    env.Write("storage/D.dat", "FP01QUJDRA==\n");
    FastPrefs::InitializeData d = Named("D");
    d.IsNotAllowOverwriteWhenBroken = forbid;
    bool told = false;
    d.OnDeserializationFailed = [&] { told = true; };
    FastPrefs prefs(*env.storage, d);
    EXPECT_TRUE(told);
    prefs.SetInt("k", 1);
    ASSERT_TRUE(prefs.Flush("").ok());
    // With overwriting forbidden, Flush still reports success but leaves the broken text as it
    // was. The comparison is therefore true exactly when forbid is.
    EXPECT_EQ(env.Read("storage/D.dat") == "FP01QUJDRA==\n", forbid);
    // FlushWithRecovered replaces the broken file in both cases, even where Flush may not.
    ASSERT_TRUE(prefs.FlushWithRecovered("").ok());
    EXPECT_NE(env.Read("storage/D.dat"), "FP01QUJDRA==\n");
  }
}

TEST(FastPrefs, FlushToASubFolderLeavesTheRootFile) {
  SaveEnv env;
  FastPrefs prefs(*env.storage, Named("D"));
  prefs.SetInt("k", 1);
  ASSERT_TRUE(prefs.Flush("_Zududi_EP0_").ok());
  EXPECT_TRUE(env.Exists("storage/_Zududi_EP0_/D.dat"));
  FastPrefs again(*env.storage, Named("D"));
  EXPECT_FALSE(again.HasKey("k"));
}

TEST(FastPrefs, KeepsTheOldFileWhenAFlushFails) {
  for (auto fault :
       {ScriptedFiles::Fault::Error, ScriptedFiles::Fault::DiskFull, ScriptedFiles::Fault::Kill}) {
    // Round n makes the n-th file operation of the second flush fail, so the rounds walk through
    // the flush one operation at a time. The first round whose fault is never reached has passed
    // the end of the flush and stops the loop.
    for (uint64_t n = 1;; ++n) {
      SaveEnv env;
      {
        FastPrefs prefs(*env.storage, Named("D"));
        prefs.SetString("k", "old");
        ASSERT_TRUE(prefs.Flush("").ok());
      }
      FastPrefs prefs(*env.storage, Named("D"));
      prefs.SetString("k", "new");
      // Counting from the present total skips the operations already spent on the first flush and
      // on opening the file.
      env.files->FailAt(env.files->OperationCount() + n, fault);
      FileError e = prefs.Flush("");
      // This must be asked before Restart, which replaces env.files and the record of the fault
      // with it.
      bool met = env.files->FaultMet();
      if (!e.ok() && e.code != FileErrc::Killed) {
        EXPECT_TRUE(env.log->FirstError());
      }
      env.Restart();
      FastPrefs back(*env.storage, Named("D"));
      std::string v = back.GetString("k", "");
      if (!met) {
        EXPECT_EQ(v, "new");
        break;
      }
      // Whatever step failed, the reader finds one complete value. An empty string would mean that
      // the old file was lost before the new one was in place.
      EXPECT_TRUE(v == "old" || v == "new") << n << ": " << v;
      // Ends the test should the fault be met in round after round, since the loop has no other
      // bound.
      ASSERT_LT(n, 20u);
    }
  }
}

TEST(FastPrefs, DeleteKeyFormsMatchAnywhere) {
  SaveEnv env;
  FastPrefs prefs(*env.storage, Named("D"));
  for (const char* k : {"Save.A", "MySave.X", "Other"}) prefs.SetInt(k, 1);
  // Despite the name, the text may stand anywhere in the key: MySave.X goes as well as Save.A,
  // which makes two.
  EXPECT_EQ(prefs.DeleteKeyStartsWith("Save"), 2);
  // An unbalanced parenthesis, which is malformed as a regular expression, must delete nothing and
  // return normally.
  EXPECT_EQ(prefs.DeleteKeyEndsWith("(unclosed"), 0);
  EXPECT_TRUE(prefs.HasKey("Other"));
}

}  // namespace
}  // namespace virir
