// Clips that the store lets go of and reads again: each text is parsed once, and every file still
// gets a clip of its own name, and a file that cannot be read is reported each time it is asked
// for.

#include "engine/anim/clip.h"
#include "engine/assets/assets.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace virir {
namespace {

namespace fs = std::filesystem;

// Each test writes its files first and then mounts the folder itself, so a fresh store sees the
// whole set at once. What the store reports is gathered in errors_.
class ClipLoader : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(fs::path(temp_.path()) / "Animations");
    RegisterClipLoader(assets_);
    assets_.on_error = [this](const std::string& e) { errors_.push_back(e); };
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed and flushed at the end of the statement, so the file is
    // complete when Write returns.
    std::ofstream(fs::path(temp_.path()) / "Animations" / (name + ".anim.yaml")) << text;
  }
  std::shared_ptr<const AnimationClip> Load(const std::string& name) {
    return assets_.Load<AnimationClip>("Animations/" + name);
  }

  TempDir temp_;
  Assets assets_;
  std::vector<std::string> errors_;
};

TEST_F(ClipLoader, ATextReadAgainOrUnderAnotherNameGivesTheSameClipUnderItsOwnName) {
  const std::string text =
      "length: 0.5\nloop: true\ncurves:\n"
      "  - {path: Panel, target: Node, property: active, keys: [[0, 0], [0.5, 1]]}\n"
      "events:\n  - {time: 0.5, call: OnEnd, string: Open}\n";
  Write("Open", text);
  // Same bytes as Open, so a parse shared between the two must still yield a clip with the second
  // name.
  Write("OpenAgain", text);
  ASSERT_TRUE(assets_.MountFolder(temp_.path()));

  auto first = Load("Open");
  ASSERT_TRUE(first);
  // The test's own pointer has to go first, or the clip would still be in use and ReleaseUnused
  // could not let go of it.
  first.reset();
  assets_.ReleaseUnused();
  // Open is the second read of a released clip, OpenAgain the first read of a known text under a
  // new name.
  for (const char* name : {"Open", "OpenAgain"}) {
    SCOPED_TRACE(name);
    auto clip = Load(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, name);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->curves.size(), 1u);
    EXPECT_EQ(clip->curves[0].path, "Panel");
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].s, "Open");
  }
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ClipLoader, ABrokenTextIsReportedEachTimeAndUnderEachName) {
  Write("Broken", "curves: [{path: Panel, target: Node, property: active, keys: oops}]\n");
  Write("BrokenToo", "curves: [{path: Panel, target: Node, property: active, keys: oops}]\n");
  ASSERT_TRUE(assets_.MountFolder(temp_.path()));

  EXPECT_FALSE(Load("Broken"));
  assets_.ReleaseUnused();
  EXPECT_FALSE(Load("Broken"));
  EXPECT_FALSE(Load("BrokenToo"));
  // Two loads of Broken and one of BrokenToo make three reports, so index 2 must name BrokenToo.
  ASSERT_EQ(errors_.size(), 3u);
  EXPECT_NE(errors_[2].find("BrokenToo"), std::string::npos);
}

}  // namespace
}  // namespace virir
