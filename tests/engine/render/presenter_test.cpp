#include "engine/render/presenter.h"

// The presenter on a real GL device under a world with the UI: headless frames build no draw
// lists, so a screenshot must have them built from the state it is taken in.

#include "../ui/fixture.h"
#include "engine/render/null_device.h"
#include "gl_render_test.h"

namespace virir {
namespace {

class PresenterTest : public GlRenderTest {
 protected:
  void SetUp() override {
    GlRenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    presenter_ = &ui_.world->AddSystem<Presenter>(Phase::Draw, *device_);  // after the UI's
    presenter_->SetSurface(kWidth, kHeight, {1080, 1920});
    image_ = ui_.MakeImage(ui_.MakeCanvas("screen"), "panel", {0, 0, 1080, 1920});
  }
  void TearDown() override {
    ui_.world.reset();  // the presenter hands its textures back to the device
    GlRenderTest::TearDown();
  }
  Color ShotCentre() {
    auto shot = presenter_->Shot();
    EXPECT_TRUE(shot);
    return shot ? At(*shot, {540, 960}) : Color::Clear();
  }

  test::UiFixture ui_;
  Presenter* presenter_ = nullptr;
  UiImage* image_ = nullptr;
};

TEST_F(PresenterTest, HeadlessShotShowsTheStateItIsTakenIn) {
  presenter_->SetPresenting(false);
  image_->SetColor({1, 0, 0, 1});
  ui_.Step();
  EXPECT_FALSE(presenter_->Drew());
  EXPECT_TRUE(ColorNear(ShotCentre(), {1, 0, 0, 1}));
  // A change in frames that nobody looked at, then a second shot of the same frame.
  image_->SetColor({0, 1, 0, 1});
  ui_.Step(3);
  EXPECT_TRUE(ColorNear(ShotCentre(), {0, 1, 0, 1}));
  EXPECT_TRUE(ColorNear(ShotCentre(), {0, 1, 0, 1}));
}

TEST_F(PresenterTest, ChangeAfterAStillPeriodIsDrawn) {
  presenter_->SetPresenting(true);
  image_->SetColor({1, 0, 0, 1});
  ui_.Step();
  EXPECT_TRUE(presenter_->Drew());
  ui_.Step(5);
  EXPECT_FALSE(presenter_->Drew()) << "an unchanged picture is drawn again";
  image_->SetColor({0, 0, 1, 1});
  ui_.Step();
  EXPECT_TRUE(presenter_->Drew()) << "a change after a still period is not drawn";
  EXPECT_TRUE(ColorNear(ShotCentre(), {0, 0, 1, 1}));
}

// Under a budget a step uploads pictures until the next would pass it, the first whatever its size;
// the rest wait for the next steps, a changed one keeping its old picture meanwhile.
TEST(PresenterUploads, GoUpOverStepsUnderABudgetAndAllAtOnceWithout) {
  test::UiFixture ui;
  NullDevice device;
  Presenter presenter(device);
  auto picture = [](int side) {
    Texture t;
    t.width = t.height = side;
    t.pixels.assign(size_t(side * side * 4), 255);
    return t;
  };
  const Texture big = picture(64), a = picture(16), b = picture(16);  // 16 KiB, then 1 KiB each
  presenter.SetUploadBudget(2048);

  EXPECT_TRUE(presenter.Upload(big));  // alone it passes the budget, and goes up all the same
  EXPECT_FALSE(presenter.Upload(a));
  presenter.Step(*ui.world);
  EXPECT_EQ(presenter.Waiting(), 1u);

  EXPECT_TRUE(presenter.Upload(big));  // up: it costs nothing again
  const TextureHandle first = presenter.Upload(a);
  EXPECT_TRUE(first);
  EXPECT_TRUE(presenter.Upload(b));
  presenter.Step(*ui.world);
  EXPECT_EQ(presenter.Waiting(), 0u);

  ++a.version, ++b.version;  // both change: the second keeps its old picture for a step
  EXPECT_EQ(presenter.Upload(big), presenter.Upload(big));
  presenter.Upload(picture(22));  // 1936 bytes
  EXPECT_EQ(presenter.Upload(a), first);
  presenter.Step(*ui.world);
  EXPECT_EQ(presenter.Waiting(), 1u);

  presenter.SetUploadBudget(std::nullopt);
  const Texture c = picture(64), d = picture(64);
  EXPECT_TRUE(presenter.Upload(c));
  EXPECT_TRUE(presenter.Upload(d));
  presenter.Step(*ui.world);
  EXPECT_EQ(presenter.Waiting(), 0u);
}

}  // namespace
}  // namespace virir
