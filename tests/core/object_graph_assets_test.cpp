/*
 * Checks that typed object graphs load through the asset store, both directly and on a worker
 * thread, and that they save to and load from plain files. The async tests start a load for a
 * customer component, step frames until the callback arrives and then count the calls. A broken
 * asset surfaces differently on the two routes: the direct call throws ContentError, while the
 * async call logs the error and hands null to the callback.
 */
#include "core/object_graph_assets.h"

#include "core/cdb_resource.h"
#include "core_fixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace virir::test {
namespace {

using TextAssetUtility::OpenAsset;
using TextAssetUtility::OpenAssetAsync;

struct AsyncFixture : CoreFixture {
  // The base fixture has already built the world when this initialiser runs, so the node can be
  // created here.
  Component* customer = world->CreateNode("VoiceSync")->Add<Quiet>();
  int calls = 0;
  std::unique_ptr<CDB_Resource> got;

  // The callback captures the fixture itself, so the fixture must outlive a load in progress. It
  // takes ownership of the result, and a later call replaces the earlier one.
  std::function<void(std::unique_ptr<CDB_Resource>)> Callback() {
    return [this](std::unique_ptr<CDB_Resource> r) {
      ++calls;
      got = std::move(r);
    };
  }
  /// Steps frames until the callback came (the worker runs on its own time, so no frame count
  /// is promised), then a few more to see that it comes only once.
  void StepUntilCalled() {
    // The limit turns a callback that does not come into a failed count instead of a hang. The
    // loop waits only while calls is zero, so a test that loads twice must reset the counter in
    // between.
    for (long i = 0; calls == 0 && i < 10'000'000; ++i) {
      Step();
      std::this_thread::yield();
    }
    for (int i = 0; i < 3; ++i) Step();
  }
};

TEST(TextAssetUtility, OpenAssetReadsTheRootOrNamesThePath) {
  CoreFixture f;
  f.Write("Data/CDB_Resource.bytes", Fixture("colours.bytes"));
  const auto colours = OpenAsset<CDB_Resource>("Data/CDB_Resource");
  ASSERT_NE(colours, nullptr);
  EXPECT_EQ(colours->DB.size(), 29u);
  EXPECT_EQ(OpenAsset<CDB_Resource>("Data/Missing"), nullptr);
  f.Write("Data/Broken.bytes", Fixture("colours.bytes").substr(0, 300));
  try {
    OpenAsset<CDB_Resource>("Data/Broken");
    FAIL();
  } catch (const ContentError& e) {
    // rfind with position 0 only tests the start of the text, so the message must begin with the
    // asset path.
    EXPECT_EQ(std::string(e.what()).rfind("Data/Broken: ", 0), 0u) << e.what();
  }
}

TEST(TextAssetUtility, OpenAssetAsyncCallsBackOnceWithTheRoot) {
  AsyncFixture f;
  f.Write("Data/CDB_Resource.bytes", Fixture("colours.bytes"));
  OpenAssetAsync<CDB_Resource>(f.customer, "Data/CDB_Resource", f.Callback());
  // Delivery belongs to a later frame: even a worker that has already finished must not have
  // called back before the first step.
  EXPECT_EQ(f.calls, 0);  // the worker reads while the frames go on
  f.StepUntilCalled();
  EXPECT_EQ(f.calls, 1);
  ASSERT_NE(f.got, nullptr);
  EXPECT_EQ(f.got->DB[28].name, "c28");
}

TEST(TextAssetUtility, OpenAssetAsyncGivesNoneOnceForAMissingOrBrokenAsset) {
  AsyncFixture f;
  OpenAssetAsync<CDB_Resource>(f.customer, "Data/Missing", f.Callback());
  EXPECT_EQ(f.calls, 1);  // at once, with no thread
  EXPECT_EQ(f.got, nullptr);
  // Left at 1, the counter would end the wait below at once, whether or not the second load had
  // reported.
  f.calls = 0;
  f.Write("Data/Broken.bytes", "\x00\x01garbage");
  OpenAssetAsync<CDB_Resource>(f.customer, "Data/Broken", f.Callback());
  f.StepUntilCalled();
  EXPECT_EQ(f.calls, 1);
  EXPECT_EQ(f.got, nullptr);
  ASSERT_FALSE(f.errors.empty());
  EXPECT_EQ(f.errors.back().rfind("Data/Broken: ", 0), 0u);
}

TEST(TextAssetUtility, OpenAssetAsyncStartsNothingWithoutItsParts) {
  AsyncFixture f;
  f.Write("Data/CDB_Resource.bytes", Fixture("colours.bytes"));
  OpenAssetAsync<CDB_Resource>(nullptr, "Data/CDB_Resource", f.Callback());
  OpenAssetAsync<CDB_Resource>(f.customer, "Data/CDB_Resource", nullptr);
  for (int i = 0; i < 3; ++i) f.Step();
  EXPECT_EQ(f.calls, 0);
  // A customer that dies while the worker reads never hears back.
  OpenAssetAsync<CDB_Resource>(f.customer, "Data/CDB_Resource", f.Callback());
  // The node goes at once, taking the customer with it, so f.customer must not be used after this
  // line.
  f.world->DestroyNow(&f.customer->GetNode());
  for (int i = 0; i < 3; ++i) f.Step();
  EXPECT_EQ(f.calls, 0);
  // The asset exists and loads by the other calls, yet this one still gives null.
  EXPECT_EQ(TextAssetUtility::OpenAssetForEditor<CDB_Resource>("Data/CDB_Resource"), nullptr);
}

TEST(DatUtility, SaveFileReplacesALongerFileWhole) {
  CoreFixture f;
  const std::string file = (f.dir / "colours.dat").string();
  CDB_Resource big;
  // Twenty rows first and one row after: if the second save only wrote over the start of the file,
  // the old tail would remain and the size check below would fail.
  big.DB.resize(20, CD_Resource{"long name", "note", 1, 2, 3, 4});
  ASSERT_TRUE(DatUtility::SaveFile(file, big));
  CDB_Resource small;
  small.DB.push_back(CD_Resource{"x", "", 9, 8, 7, 6});
  ASSERT_TRUE(DatUtility::SaveFile(file, small));
  EXPECT_EQ(std::filesystem::file_size(file), nrbf::WriteGraph(small).size());
  const auto back = DatUtility::LoadFile<CDB_Resource>(file);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->DB.size(), 1u);
  // r is the last of the four numbers in the initialiser, not the first, so the channels in these
  // braces do not run r, g, b, a.
  EXPECT_EQ(back->DB[0].r, 6);
  EXPECT_EQ(DatUtility::LoadFile<CDB_Resource>((f.dir / "none.dat").string()), nullptr);
}

}  // namespace
}  // namespace virir::test
