// An asset made ahead of its use on the store's worker is the one its Load answers, made once,
// failing as a plain load fails, and released like any other once nothing keeps it.

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/scene3d/model.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

namespace virir {
namespace {

namespace fs = std::filesystem;

struct Thing {
  std::string text;
};

// The loader registered here may run on the store's worker or on the test's thread, so what it
// shares with the tests is atomic, locked, or set before the prefetch starts. Files are written
// before the mount; tests that need other types register further loaders themselves.
class Prefetch : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    Write("Things/ok.thing", "hello");
    Write("Things/bad.thing", "broken");
    // The word and its space take six characters, so substr(6) in a later test leaves the path
    // Things/ok.thing.
    Write("Things/needs.thing", "needs Things/ok.thing");
    ASSERT_TRUE(assets_.MountFolder(dir_.string()));
    assets_.on_error = [this](const std::string& m) { errors_.push_back(m); };
    AssetLoader loader;
    loader.extensions = {".thing"};
    // Only a loader marked pure is run ahead of its use; without this line Prefetch would have no
    // hold to give.
    loader.pure = true;
    loader.load = [this](const std::string&, std::string_view bytes,
                         std::string& error) -> std::shared_ptr<void> {
      // Counted on entry, so attempts that fail are included.
      ++made_;
      // With the gate on, the loader signals that it has begun and then blocks until the test
      // opens it. A promise can be fulfilled only once and gives out its future only once, so a
      // gated test must run this loader a single time.
      if (gated_) {
        entered_.set_value();
        gate_.get_future().wait();
      }
      std::string text(bytes);
      if (text == "broken") {
        // FailureIsReportedOnceByTheLoadAsWithoutIt compares whole messages with those of a second
        // store, whose loader must use this same text.
        error = "no thing in it";
        return nullptr;
      }
      auto thing = std::make_shared<Thing>(Thing{text});
      std::lock_guard lock(mutex_);
      last_made_ = thing;
      return thing;
    };
    assets_.RegisterLoader<Thing>(loader);
  }

  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((dir_ / path).parent_path());
    std::ofstream(dir_ / path, std::ios::binary) << text;
  }
  std::weak_ptr<Thing> LastMade() {
    std::lock_guard lock(mutex_);
    return last_made_;
  }

  TempDir temp_;
  fs::path dir_;
  Assets assets_;
  std::vector<std::string> errors_;
  std::atomic<int> made_{0};
  bool gated_ = false;
  std::promise<void> entered_, gate_;
  std::mutex mutex_;
  // Weak, so that a test can see whether the store has let the asset go without keeping it alive
  // itself.
  std::weak_ptr<Thing> last_made_;
};

TEST_F(Prefetch, LoadAnswersThePrefetchedAssetMadeOnce) {
  Assets::Hold hold = assets_.Prefetch<Thing>("Things/ok");
  ASSERT_TRUE(hold);
  EXPECT_EQ(assets_.Prefetch<Thing>("Things/ok"), hold);  // on its way: the same hold
  auto thing = assets_.Load<Thing>("Things/ok");
  ASSERT_TRUE(thing);
  EXPECT_EQ(thing->text, "hello");
  EXPECT_EQ(assets_.Load<Thing>("Things/ok"), thing);
  EXPECT_EQ(made_, 1);
  // Two prefetch calls and two loads come to one asset made and, for the text hello, five bytes
  // read.
  EXPECT_EQ(assets_.MadeCount(), 1u);
  EXPECT_EQ(assets_.BytesRead(), 5u);  // read once, by the prefetch
  EXPECT_TRUE(errors_.empty());
}

TEST_F(Prefetch, LoadDuringTheWorkersLoadWaitsForIt) {
  gated_ = true;
  Assets::Hold hold = assets_.Prefetch<Thing>("Things/ok");
  entered_.get_future().wait();  // the worker is inside the loader now
  // Load blocks this thread until the worker is done, so another thread has to open the gate.
  // Whether it opens just before or during the wait, the outcome is the same.
  std::thread opener([this] { gate_.set_value(); });
  auto thing = assets_.Load<Thing>("Things/ok");
  opener.join();
  ASSERT_TRUE(thing);
  EXPECT_EQ(thing->text, "hello");
  EXPECT_EQ(made_, 1);
  // The same object, not merely an equal one: the load took what the worker made.
  EXPECT_EQ(thing, LastMade().lock());
}

// Asked whether an asset is at hand, the store never waits for the worker nor reads a file.
TEST_F(Prefetch, ReadyAnswersOnlyWhatIsAtHand) {
  EXPECT_FALSE(assets_.Ready<Thing>("Things/ok")) << "neither made nor on its way";
  gated_ = true;
  Assets::Hold hold = assets_.Prefetch<Thing>("Things/ok");
  entered_.get_future().wait();
  EXPECT_FALSE(assets_.Ready<Thing>("Things/ok")) << "on its way";
  gate_.set_value();
  std::shared_ptr<const Thing> thing;
  // Ready does not wait, so the test polls, for about ten seconds at most; a worker that never
  // delivers then fails the assertion below instead of hanging the run.
  for (int i = 0; i < 1000 && !thing; ++i) {
    thing = assets_.Ready<Thing>("Things/ok");
    if (!thing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(thing) << "arrived";
  EXPECT_EQ(thing, assets_.Load<Thing>("Things/ok"));
  EXPECT_EQ(made_, 1);
  // The file exists, yet asking about it must not start a load, which the unchanged count
  // confirms.
  EXPECT_FALSE(assets_.Ready<Thing>("Things/needs")) << "never read";
  EXPECT_EQ(made_, 1);
}

TEST_F(Prefetch, HeldPrefetchOutlivesAReleaseAndUnheldOneGoes) {
  Assets::Hold hold = assets_.Prefetch<Thing>("Things/ok");
  assets_.ReleaseUnused();
  // The pointer that Load returns is dropped within this statement, so at the next release the
  // hold alone keeps the asset.
  EXPECT_TRUE(assets_.Load<Thing>("Things/ok"));
  EXPECT_EQ(made_, 1);
  assets_.ReleaseUnused();  // arrived, and still held
  EXPECT_FALSE(LastMade().expired());

  // Once its hold has gone, nothing keeps an asset that no Load asked for.
  hold.reset();
  assets_.ReleaseUnused();
  EXPECT_TRUE(LastMade().expired());
  (void)assets_.Prefetch<Thing>("Things/ok");  // its hold let go at once
  assets_.ReleaseUnused();
  EXPECT_TRUE(LastMade().expired());
  // The held prefetch was the first, the one whose hold was dropped the second; the load below
  // makes the third.
  EXPECT_EQ(made_, 2);
  EXPECT_TRUE(assets_.Load<Thing>("Things/ok"));
  EXPECT_EQ(made_, 3);  // released, so made again
}

TEST_F(Prefetch, FailureIsReportedOnceByTheLoadAsWithoutIt) {
  const struct {
    const char* path;
    int made;  // by the prefetch and its Load together
  } cases[] = {
      {"Things/bad", 2},      // failed on the worker, made and reported again by the Load
      {"Things/missing", 0},  // no file: nothing to make ahead, the Load reports the miss
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A store without any prefetch supplies the expected messages, so the test compares behaviour
    // and does not repeat the store's wording.
    Assets plain;
    std::vector<std::string> plain_errors;
    plain.on_error = [&](const std::string& m) { plain_errors.push_back(m); };
    ASSERT_TRUE(plain.MountFolder(dir_.string()));
    AssetLoader loader;
    loader.extensions = {".thing"};
    // Fails whatever it is given, which suffices because this store is asked only for paths that
    // must fail.
    loader.load = [](const std::string&, std::string_view, std::string& error) {
      error = "no thing in it";
      return std::shared_ptr<void>();
    };
    plain.RegisterLoader<Thing>(loader);
    EXPECT_FALSE(plain.Load<Thing>(c.path));

    // Both cases share the fixture's store, so the count and the messages start afresh for each.
    made_ = 0;
    errors_.clear();
    Assets::Hold hold = assets_.Prefetch<Thing>(c.path);
    EXPECT_FALSE(assets_.Load<Thing>(c.path));
    EXPECT_EQ(made_, c.made);
    // Comparing the whole lists checks number as well as wording: a failure on the worker must not
    // add a report of its own.
    EXPECT_EQ(errors_, plain_errors);
  }
}

// A loader that names its other files through also_reads has them at hand on the worker and is run
// once. One that does not name them cannot read them there; that attempt is discarded and Load
// runs the loader again, which makes two.
TEST_F(Prefetch, LoaderThatReadsOtherFilesGetsThoseReadAheadOrIsMadeAgain) {
  const struct {
    bool named;  // the loader names the other file
    int made;
  } cases[] = {{true, 1}, {false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    Assets assets;
    ASSERT_TRUE(assets.MountFolder(dir_.string()));
    std::atomic<int> made{0};
    AssetLoader loader;
    loader.extensions = {".thing"};
    loader.pure = true;
    loader.load = [&](const std::string&, std::string_view bytes, std::string& error) {
      ++made;
      auto other = assets.ReadFile(std::string(bytes.substr(6)));
      if (!other) error = "cannot read it";
      return other ? std::shared_ptr<void>(std::make_shared<Thing>(Thing{*other})) : nullptr;
    };
    if (c.named)
      loader.also_reads = [](const std::string&, std::string_view bytes) {
        // Has to give the same path that the loader passes to ReadFile; for Things/needs both are
        // Things/ok.thing.
        return std::vector<std::string>{std::string(bytes.substr(6))};
      };
    assets.RegisterLoader<Thing>(loader);
    Assets::Hold hold = assets.Prefetch<Thing>("Things/needs");
    auto thing = assets.Load<Thing>("Things/needs");
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing->text, "hello");
    EXPECT_EQ(made, c.made);
    EXPECT_TRUE(assets.ReadFile("Things/ok.thing"));  // the store's own thread reads as ever
  }
}

TEST_F(Prefetch, TypeWhoseLoaderIsNotPureIsNotMadeAhead) {
  AssetLoader loader;
  loader.extensions = {".thing"};
  loader.load = [this](const std::string&, std::string_view bytes, std::string&) {
    ++made_;
    return std::shared_ptr<void>(std::make_shared<std::string>(bytes));
  };
  // Loaders are chosen by type as well as extension, so the pure one that SetUp registered for
  // Thing does not stand in for this one.
  assets_.RegisterLoader<std::string>(loader);
  EXPECT_FALSE(assets_.Prefetch<std::string>("Things/ok"));
  EXPECT_EQ(made_, 0);
  EXPECT_EQ(assets_.BytesRead(), 0u);
}

// Found through the templates that it includes, as a figure that only renames another's is.
TEST_F(Prefetch, TemplateModelsAreMadeAheadOfTheTemplate) {
  // Has no model of its own; man is reached through the base, and chair through the children of
  // that base.
  Write("Figures/ending.yaml", "base: Figures/man\nnode: ending\n");
  Write("Figures/man.yaml",
        "node: man\n"
        "model: {file: Models/man, node: man}\n"
        "children:\n"
        "  - template: Figures/chair\n"
        "  - template: Figures/chair\n");
  // The short form, a bare path, where man uses a map with file and node; both must be recognised.
  Write("Figures/chair.yaml", "node: Chair\nmodel: Models/chair\n");
  Write("Models/man.glb", "m");
  Write("Models/chair.glb", "c");
  std::vector<std::string> made;
  std::mutex made_mutex;
  AssetLoader models;
  models.extensions = {".glb"};
  models.pure = true;
  models.load = [&](const std::string& path, std::string_view, std::string&) {
    // Models may be made on the worker, so the list is filled under a lock. It is read without one
    // below, after both loads have answered.
    std::lock_guard lock(made_mutex);
    made.push_back(path);
    return std::shared_ptr<void>(std::make_shared<Model>());
  };
  assets_.RegisterLoader<Model>(models);
  const auto holds = PrefetchTemplateModels(assets_, "Figures/ending");
  EXPECT_EQ(holds.size(), 2u);
  EXPECT_TRUE(assets_.Load<Model>("Models/man"));
  EXPECT_TRUE(assets_.Load<Model>("Models/chair"));
  // The order in which models are made is not part of the rule, so it is sorted away. Two entries
  // also show that the chair, included twice, was made once and that the loads made nothing anew.
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, (std::vector<std::string>{"Models/chair", "Models/man"}));
  EXPECT_TRUE(PrefetchTemplateModels(assets_, "Figures/none").empty());
}

TEST_F(Prefetch, TemplateSpritesAreListedOnceInTheOrderOfTheFile) {
  Write("Scenes/home.yaml",
        "node: home\n"
        "components:\n"
        "  - {type: UiImage, sprite: Textures/bg_day}\n"
        "children:\n"
        "  - node: Night\n"
        "    components:\n"
        "      - {type: UiImage, sprite: Textures/bg_night}\n"
        "  - node: Again\n"
        "    components:\n"
        "      - {type: UiImage, sprite: Textures/bg_day, label: sprite}\n");
  // bg_day keeps its first place and is not listed again. The label whose value is the word sprite
  // must not be mistaken for a sprite key.
  EXPECT_EQ(TemplateSprites(assets_, "Scenes/home"),
            (std::vector<std::string>{"Textures/bg_day", "Textures/bg_night"}));
  EXPECT_TRUE(TemplateSprites(assets_, "Scenes/none").empty());
}

}  // namespace
}  // namespace virir
