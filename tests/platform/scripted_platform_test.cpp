/*
 * Boots a whole scripted platform over a temporary folder and uses it as a game would. One test
 * kills it inside a file operation and boots a second on the same folder, so that just what
 * reached the disk carries over. The other goes through further services, which answer as the test
 * sets them.
 */
#include "platform/platform.h"
#include "platform/scripted_browser.h"
#include "platform/scripted_clock.h"
#include "platform/scripted_files.h"
#include "platform/scripted_log.h"
#include "platform/scripted_permission.h"
#include "platform/scripted_runner.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

// A game that saves its frame count each frame, the way a careless one would.
class Saver : public FrameClient {
 public:
  explicit Saver(Platform& p) : p_(p) {}
  void Deliver(InputEvent) override {}
  int TargetFps() override { return 60; }
  bool Frame(const FrameInfo&) override {
    ++frames_;
    FileError e = p_.files->WriteAtomic("count", std::to_string(frames_));
    // A failure is logged and the count goes on, so the log's first error is the one that tells of
    // the kill.
    if (!e.ok()) p_.log->Error(e.message);
    return false;
  }

 private:
  Platform& p_;
  int frames_ = 0;
};

TEST(ScriptedPlatform, KilledAtAFileOperationAndBootedAgainOnTheSameFiles) {
  TempDir dir;
  std::string home = dir.path() + "/storage";
  {
    auto p = MakeScriptedPlatform(home);
    p->scripted_files->FailAt(10, ScriptedFiles::Fault::Kill);  // in the third frame's write
    Saver game(*p);
    p->scripted_runner->RunFrames(game, 5);
    EXPECT_TRUE(p->Killed());
    ASSERT_TRUE(p->scripted_log->FirstError().has_value());
    EXPECT_NE(p->scripted_log->FirstError()->find("killed"), std::string::npos);
  }
  auto again = MakeScriptedPlatform(home);
  EXPECT_FALSE(again->Killed());
  // The kill came before the third frame's rename, so the count saved by the second frame stands.
  EXPECT_EQ(again->files->Read("count").value, "2");
  EXPECT_EQ(again->files->Root(), home);
}

TEST(ScriptedPlatform, ServicesAnswerAsScripted) {
  TempDir dir;
  auto p = MakeScriptedPlatform(dir.path(), {1080, 2400});
  EXPECT_EQ(p->display->LogicalSize(), Vec2(1080, 2400));
  EXPECT_FALSE(p->gyroscope->Attitude().has_value());

  EXPECT_FALSE(p->permission->StorageGranted());
  // An answer takes effect through RequestStorage, and one that puts the question off grants
  // nothing.
  p->scripted_permission->SetAnswer(Permission::Answer::AskLater);
  EXPECT_EQ(p->permission->RequestStorage(), Permission::Answer::AskLater);
  EXPECT_FALSE(p->permission->StorageGranted());
  p->scripted_permission->SetAnswer(Permission::Answer::Granted);
  EXPECT_EQ(p->permission->RequestStorage(), Permission::Answer::Granted);
  EXPECT_TRUE(p->permission->StorageGranted());

  EXPECT_TRUE(p->browser->Open("https://example.org/support"));
  EXPECT_FALSE(p->browser->Open("file:///etc/passwd"));
  // The refused address is not recorded.
  EXPECT_EQ(p->scripted_browser->Opened(), std::vector<std::string>{"https://example.org/support"});

  Clocks clocks = p->clock->Bind();
  // The clocks were bound before the advance and still see it, so they read the scripted clock
  // when called.
  p->scripted_clock->Advance(2);
  EXPECT_DOUBLE_EQ(clocks.real_seconds(), 2);
}

}  // namespace
}  // namespace virir
