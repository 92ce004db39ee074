/*
 * Pins down what a caller of an expansion file sees from StartDownload to the end: Poll both
 * advances the work and reports it, and Location answers only once a complete archive is in place.
 * The desktop implementation runs on real files in a temporary folder, so its copy, its temporary
 * file and its clean-up are checked on disk. The scripted one is taken through a table of endings
 * by the same loop, which polls until the status is no longer Downloading.
 */
#include "platform/desktop_expansion.h"
#include "platform/scripted_expansion.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace virir {
namespace {

using Status = ExpansionFile::Status;

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DesktopExpansion, CopiesTheBuildsArchiveInChunksWithProgress) {
  TempDir dir;
  std::string source = dir.path() + "/expansion.zip", dest = dir.path() + "/data/expansion.zip";
  std::filesystem::create_directory(dir.path() + "/data");
  std::string archive(1000, 'z');
  WriteBytes(source, archive);

  // With 300-byte chunks, 1000 bytes take four polls: three report 300, 600 and 900 bytes as 0.3,
  // 0.6 and 0.9, and the fourth copies the last 100 and reports Done.
  DesktopExpansion expansion(source, dest, 300);
  EXPECT_FALSE(expansion.Location());
  EXPECT_EQ(expansion.Poll().status, Status::Idle);
  expansion.StartDownload();
  std::vector<double> fractions;
  ExpansionFile::Progress p;
  while ((p = expansion.Poll()).status == Status::Downloading) {
    fractions.push_back(p.fraction);
    EXPECT_FALSE(expansion.Location()) << "half an archive is no archive";
  }
  EXPECT_EQ(p.status, Status::Done) << p.message;
  EXPECT_EQ(fractions, (std::vector<double>{0.3, 0.6, 0.9}));
  EXPECT_EQ(expansion.Location().value_or(""), dest);
  EXPECT_EQ(ReadBytes(dest), archive);
  EXPECT_FALSE(std::filesystem::exists(dest + ".tmp"));

  // A rebuilt archive makes the copy stale; a copy whose source is gone stays usable.
  WriteBytes(source, archive + "more");
  // The source is now 1004 bytes against the copy's 1000.
  EXPECT_FALSE(expansion.Location());
  std::filesystem::remove(source);
  EXPECT_EQ(expansion.Location().value_or(""), dest);
}

TEST(DesktopExpansion, MissingSourceAndAbandonedDownloadLeaveNothing) {
  TempDir dir;
  std::string dest = dir.path() + "/expansion.zip";
  {
    DesktopExpansion missing(dir.path() + "/nowhere.zip", dest);
    missing.StartDownload();
    auto p = missing.Poll();
    EXPECT_EQ(p.status, Status::Missing);
    EXPECT_NE(p.message.find("nowhere.zip"), std::string::npos);
  }
  std::string source = dir.path() + "/source.zip";
  WriteBytes(source, std::string(1000, 'z'));
  {
    DesktopExpansion abandoned(source, dest, 100);
    abandoned.StartDownload();
    // One poll copies 100 of the 1000 bytes, so the object is destroyed in mid-copy and has to
    // take its partial file with it.
    abandoned.Poll();
  }
  EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "source.zip");
  EXPECT_FALSE(std::filesystem::exists(dest));
  EXPECT_FALSE(std::filesystem::exists(dest + ".tmp"));
}

TEST(ScriptedExpansion, EachCaseEndsAsScripted) {
  struct Case {
    ScriptedExpansion::Case scripted;
    Status end;
    std::vector<double> progress;  // fractions seen while downloading
  };
  const Case cases[] = {
      {ScriptedExpansion::Case::Works, Status::Done, {0.25, 0.5, 0.75}},
      {ScriptedExpansion::Case::Missing, Status::Missing, {}},
      {ScriptedExpansion::Case::Denied, Status::Denied, {}},
      {ScriptedExpansion::Case::Cut, Status::Cut, {0.25, 0.5}},
      {ScriptedExpansion::Case::Corrupt, Status::Corrupt, {0.25, 0.5, 0.75, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scripted));
    ScriptedExpansion expansion;
    expansion.SetDownload(c.scripted, "/cooked/expansion.zip");
    expansion.StartDownload();
    std::vector<double> seen;
    ExpansionFile::Progress p;
    // The cap of ten turns a script that never ends into a failed status check rather than a hang.
    // The assignment leaves the ending in p, and Downloading polls alone add a fraction.
    for (int i = 0; i < 10 && (p = expansion.Poll()).status == Status::Downloading; ++i)
      seen.push_back(p.fraction);
    EXPECT_EQ(p.status, c.end);
    EXPECT_EQ(seen, c.progress);
    EXPECT_EQ(expansion.Location().has_value(), c.end == Status::Done);
  }
}

}  // namespace
}  // namespace virir
