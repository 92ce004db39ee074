#include "engine/render/presenter.h"

// The presenter on a real GL device under a world with the UI: headless frames build no draw
// lists, so a screenshot must have them built from the state it is taken in.

#include "../ui/fixture.h"
#include "engine/render/null_device.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask.h"
#include "gl_render_test.h"
#include "keeping_device.h"

#include <cmath>
#include <functional>
#include <map>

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

TEST_F(PresenterTest, WhatAnOpaquePanelHidesAsksForNoPicture) {
  presenter_->SetPresenting(true);
  Node* top = ui_.MakeCanvas("top", 10);
  UiImage* panel = ui_.MakeImage(top, "panel", {0, 0, 1080, 1920});
  panel->SetColor({0, 0, 1, 1});
  ui_.Step();
  ASSERT_TRUE(presenter_->Drew());
  image_->SetColor({1, 0, 0, 1});  // under the panel
  ui_.Step();
  EXPECT_FALSE(presenter_->Drew()) << "a change under an opaque panel is drawn";
  panel->SetColor({0, 0, 1, 0.5f});
  ui_.Step();
  EXPECT_TRUE(presenter_->Drew());
  EXPECT_TRUE(ColorNear(ShotCentre(), {0.5f, 0, 0.5f, 1}, 0.02f)) << "the room under it is lost";

  // An opaque picture in the panel's own canvas hides the panel, the see-through one does not.
  panel->SetColor({0, 0, 1, 1});
  UiImage* picture = ui_.MakeImage(top, "picture", {0, 0, 1080, 1920});
  for (const uint8_t alpha : {uint8_t(255), uint8_t(254)}) {
    auto texture = std::make_shared<Texture>();
    texture->width = texture->height = 2;
    texture->pixels = {0, 255, 0, alpha, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 2, 2};
    picture->SetSprite(sprite);
    ui_.Step();
    panel->SetColor({1, 0, 0, 1});
    ui_.Step();
    EXPECT_EQ(presenter_->Drew(), alpha < 255) << "alpha " << int(alpha);
    panel->SetColor({0, 0, 1, 1});
  }
}

// The screen's colour, or its place, changes by so much each frame for two seconds at 30 frames a
// second.
TEST_F(PresenterTest, SlowDriftIsDrawnTenTimesASecondAndAnyMoreAtOnce) {
  struct Case {
    const char* name;
    float colour_step;  // of the red channel
    float move_step;    // logical units; a unit is a quarter of a real pixel here
    int min_drawn, max_drawn;
  };
  const Case cases[] = {
      {"a slow fade", 0.002f, 0, 15, 20},
      {"a slow drift", 0, 0.5f, 15, 20},
      {"a fade", 0.07f, 0, 60, 60},  // more than a sixteenth a frame
      {"a move", 0, 10, 60, 60},     // 2.5 pixels a frame
  };
  presenter_->SetPresenting(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image_->SetColor({0, 0, 1, 1});
    image_->GetRect()->SetAnchoredPosition({0, 0});
    ui_.Step();
    int drawn = 0;
    bool last = false;
    for (int i = 1; i <= 60; ++i) {
      image_->SetColor({std::fmod(c.colour_step * float(i), 1.f), 0, 1, 1});
      image_->GetRect()->SetAnchoredPosition({c.move_step * float(i), 0});
      ui_.Step();
      if (c.max_drawn < 60) {
        EXPECT_FALSE(last && presenter_->Drew()) << "frame " << i;
      }
      last = presenter_->Drew();
      drawn += last;
    }
    EXPECT_GE(drawn, c.min_drawn);
    EXPECT_LE(drawn, c.max_drawn);
  }
}

// A frame that changes part of the picture draws that part over the last picture: the window
// must show, to the bit, what a full drawing of the same frame shows.
TEST_F(PresenterTest, PartialRedrawShowsWhatAFullOneDraws) {
  presenter_->SetPresenting(true);
  Node* screen = image_->GetNode().Parent();
  UiImage* tile = ui_.MakeImage(screen, "tile", {100, 100, 200, 200});
  tile->SetColor({1, 0, 0, 1});
  // A panel that masks what is in it to its own shape, half-transparent over the tile's path.
  UiImage* panel = ui_.MakeImage(screen, "panel", {400, 600, 400, 400});
  panel->GetNode().Add<Mask>();
  panel->SetColor({0, 1, 0, 0.5f});
  UiImage* inside = ui_.MakeImage(&panel->GetNode(), "inside", {-100, -100, 300, 300});
  inside->SetColor({1, 1, 0, 1});
  Node* clip = ui_.MakeRect(screen, "clip", {100, 1400, 300, 300});
  clip->Add<RectMask>();
  UiImage* clipped = ui_.MakeImage(clip, "clipped", {150, 150, 300, 300});
  clipped->SetColor({0, 1, 1, 1});
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = 2;
  texture->pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 64};
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rect = {0, 0, 2, 2};
  UiImage* picture = ui_.MakeImage(screen, "picture", {600, 1300, 300, 300});
  picture->SetSprite(sprite);
  ui_.Step();
  ASSERT_TRUE(presenter_->Drew());

  // A frame drawn in full goes straight to the window, which a test context cannot read back; the
  // first frame drawn in part after it draws all of the kept picture again.
  enum class Drawn { Part, AllKept, Direct };
  struct Case {
    const char* what;
    std::function<void()> change;
    Drawn drawn;
  };
  const Case cases[] = {
      {"a tile moves, the first change after a frame drawn in full",
       [&] {
         tile->GetRect()->SetAnchoredPosition({520, 720});
       },
       Drawn::AllKept},
      {"a tile moves under the panel",
       [&] {
         tile->GetRect()->SetAnchoredPosition({500, 700});
       },
       Drawn::Part},
      {"what the mask holds is recoloured",
       [&] {
         inside->SetColor({1, 0, 1, 1});
       },
       Drawn::Part},
      {"the mask grows",
       [&] {
         panel->GetRect()->SetSizeDelta({500, 500});
       },
       Drawn::Part},
      {"what the clip holds moves",
       [&] {
         clipped->GetRect()->SetAnchoredPosition({0, 0});
       },
       Drawn::Part},
      {"a picture's pixels change",
       [&] {
         texture->pixels = {0, 0, 0, 255, 255, 255, 0, 255, 0, 255, 255, 200, 9, 9, 9, 255};
         ++texture->version;
       },
       Drawn::Part},
      {"a panel goes from the middle of the list", [&] { panel->GetNode().SetActive(false); },
       Drawn::Part},
      {"and comes back", [&] { panel->GetNode().SetActive(true); }, Drawn::Part},
      {"the panel under everything turns see-through, and the background shows",
       [&] {
         image_->SetColor({1, 1, 1, 0.5f});
       },
       Drawn::AllKept},
      {"the background changes",
       [&] {
         presenter_->clear = {0.5f, 0, 0, 1};
       },
       Drawn::Direct},
      {"a tile moves after it",
       [&] {
         tile->GetRect()->SetAnchoredPosition({480, 680});
       },
       Drawn::AllKept},
  };
  const int64_t all = int64_t(kWidth) * kHeight;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ui_.Step();
    ASSERT_TRUE(presenter_->Drew());
    const int64_t pixels = presenter_->Stats().pixels;
    if (c.drawn == Drawn::Part) {
      EXPECT_GT(pixels, 0);
      EXPECT_LT(pixels, all / 2);
    } else {
      EXPECT_EQ(pixels, all);
    }
    if (c.drawn == Drawn::Direct) continue;
    const std::optional<Image> window = device_->ReadPixels({});
    const std::optional<Image> full = presenter_->Shot();
    ASSERT_TRUE(window && full);
    EXPECT_TRUE(window->rgba == full->rgba);
  }
}

// Under a budget a step uploads pictures until the next would pass it, the first whatever its size;
// the rest wait for the next steps, a changed one keeping its old picture meanwhile.
TEST(PresenterUploadBudget, GoUpOverStepsUnderABudgetAndAllAtOnceWithout) {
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

// A picture as if read from a file (2 x 1 unless given), which counts how often its pixels are
// made again.
std::shared_ptr<Texture> FilePicture(int& decodes,
                                     std::vector<uint8_t> file = {1, 2, 3, 4, 5, 6, 7, 8},
                                     int width = 2, int height = 1) {
  auto t = std::make_shared<Texture>();
  t->width = width;
  t->height = height;
  t->pixels = file;
  t->decode = [file, &decodes] {
    ++decodes;
    return file;
  };
  return t;
}

class PresenterUploads : public testing::Test {
 protected:
  // Steps the presenter as the world would, drawing `drawn` (if any) in each step.
  void Step(int steps, const Texture* drawn = nullptr) {
    for (int i = 0; i < steps; ++i) {
      if (drawn) presenter_.Upload(*drawn);
      presenter_.Step(*ui_.world);
    }
  }

  test::UiFixture ui_;  // a world for the steps; the presenter is not one of its systems
  test::KeepingDevice device_;
  Presenter presenter_{device_};
};

TEST_F(PresenterUploads, FilePictureLetsItsPixelsGoAndDecodesThemWhenUploadedAgain) {
  int decodes = 0;
  const auto picture = FilePicture(decodes);
  const TextureHandle first = presenter_.Upload(*picture);
  ASSERT_TRUE(first);
  EXPECT_TRUE(picture->pixels.empty()) << "the device holds them";
  EXPECT_EQ(device_.live.at(first.id), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(picture->Pixels(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(decodes, 1);  // that read-back

  Step(10, picture.get());
  EXPECT_EQ(decodes, 1) << "drawn again from the device's copy";
  // Not drawn for a while, it leaves the device, and comes back from its file.
  Step(700);
  EXPECT_TRUE(device_.live.empty());
  const TextureHandle again = presenter_.Upload(*picture);
  ASSERT_TRUE(again);
  EXPECT_EQ(decodes, 2);
  EXPECT_EQ(device_.live.at(again.id), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(picture->pixels.empty());
}

TEST_F(PresenterUploads, PictureMadeInMemoryKeepsItsPixels) {
  Texture page;  // a glyph page: its owner changes the pixels and bumps the version
  page.width = page.height = 2;
  page.coverage = true;
  page.pixels = {9, 9, 9, 9};
  ASSERT_TRUE(presenter_.Upload(page));
  EXPECT_EQ(page.pixels.size(), 4u);
  Step(10, &page);
  EXPECT_EQ(device_.live.size(), 1u) << "a picture that no shared pointer holds stays";
}

// An opaque picture is its own premultiplied form and goes to the device as it stands; one that
// changes from opaque to see-through is made again, since an update keeps how it was made.
TEST_F(PresenterUploads, AnOpaquePictureGoesUpAsItStands) {
  Texture picture;
  picture.width = 2;
  picture.height = 1;
  const std::vector<uint8_t> opaque = {10, 20, 30, 255, 40, 50, 60, 255};
  const std::vector<uint8_t> see_through = {10, 20, 30, 255, 40, 50, 60, 128};
  struct Case {
    const std::vector<uint8_t>& pixels;
    bool as_is, made_again;
  };
  const Case cases[] = {
      {opaque, true, true},        // the first upload makes it
      {opaque, true, false},       // changed, still opaque: updated
      {see_through, false, true},  // no longer opaque: made again, to be multiplied
      {see_through, false, false},
      {opaque, false, false},  // opaque again: multiplying changes nothing, so it is updated
  };
  TextureHandle last;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.as_is << c.made_again);
    picture.pixels = c.pixels;
    ++picture.version;
    const int updates = device_.updates;
    const TextureHandle handle = presenter_.Upload(picture);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle.id != last.id, c.made_again);
    EXPECT_EQ(device_.updates - updates, c.made_again ? 0 : 1);
    EXPECT_EQ(device_.premultiplied.at(handle.id), c.as_is);
    EXPECT_EQ(device_.live.size(), 1u);
    last = handle;
  }
}

// A 3 x 2 file picture, one texel clear but white, its last column alone in its half texels.
std::shared_ptr<Texture> SmallPhoto(int& decodes) {
  return FilePicture(decodes, {200, 0,   0,   255, 255, 255, 255, 0,   0, 200, 0,   128,  //
                               100, 100, 100, 255, 50,  50,  50,  255, 0, 0,   200, 64},
                     3, 2);
}

TEST_F(PresenterUploads, AFilePictureDrawnSmallIsHeldAtHalfItsSizeUntilAUseWantsItWhole) {
  int decodes = 0;
  const auto photo = SmallPhoto(decodes);
  const TextureHandle half = presenter_.Upload(*photo, 0.5f);
  ASSERT_TRUE(half);
  // Premultiplied means of four, weighted by alpha: the clear white texel adds no white.
  EXPECT_EQ(device_.live.at(half.id), (std::vector<uint8_t>{88, 38, 38, 191, 0, 50, 25, 96}));
  EXPECT_TRUE(device_.premultiplied.at(half.id));
  EXPECT_EQ(presenter_.Upload(*photo, 0.25f), half);
  // Wanted whole after the lists of this step were given the half copy: that stays for them.
  EXPECT_EQ(presenter_.Upload(*photo, 1.f), half);
  presenter_.Step(*ui_.world);
  const TextureHandle whole = presenter_.Upload(*photo, 0.5f);
  EXPECT_NE(whole, half);
  EXPECT_EQ(device_.live.size(), 1u);
  EXPECT_EQ(device_.live.at(whole.id).size(), 24u) << "whole from now on, for all its uses";
  EXPECT_FALSE(device_.premultiplied.at(whole.id));
  EXPECT_EQ(decodes, 1);
  // Gone from the device for a while, it comes back as small as its uses let it.
  Step(700);
  EXPECT_EQ(device_.live.at(presenter_.Upload(*photo, 0.5f).id).size(), 8u);

  // Pictures made in memory, glyphs and pictures a texel wide stay whole.
  Texture page;
  page.width = page.height = 2;
  page.coverage = true;
  page.pixels = {9, 9, 9, 9};
  page.decode = [] { return std::vector<uint8_t>{9, 9, 9, 9}; };
  Texture drawn = page;
  drawn.coverage = false;
  drawn.pixels.assign(16, 255);
  drawn.decode = nullptr;
  const auto line = FilePicture(decodes, {1, 2, 3, 4, 5, 6, 7, 8}, 1, 2);
  for (const Texture* t : {&page, &drawn, line.get()})
    EXPECT_EQ(device_.live.at(presenter_.Upload(*t, 0.5f).id).size(),
              size_t(t->width * t->height * (t->coverage ? 1 : 4)));
}

// Through the UI: how big a picture is shown, on how many real pixels, decides its copy.
TEST(PresenterDetail, AnImageShownAtHalfAPixelATexelOrLessIsHeldAtHalfItsSize) {
  test::KeepingDevice device;  // outlives the world's presenter
  test::UiFixture ui;
  auto& presenter = ui.world->AddSystem<Presenter>(Phase::Draw, device);
  presenter.SetPresenting(true);
  presenter.SetSurface(540, 960, {1080, 1920});  // half a real pixel a unit
  int decodes = 0;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = SmallPhoto(decodes);  // 3 x 2 texels
  sprite->rect = {0, 0, 3, 2};
  UiImage* image = ui.MakeImage(ui.MakeCanvas("screen"), "photo", {100, 100, 3, 2});
  image->SetSprite(sprite);
  const auto copy = [&] {
    return device.live.size() == 1 ? device.live.begin()->second.size() : 0;
  };
  struct Case {
    Vec2 size;
    size_t bytes;
  };
  const Case cases[] = {
      {{3, 2}, 8},     // a texel a unit: half a pixel a texel, so half the picture
      {{1.5f, 2}, 8},  // squeezed across: less
      {{6, 2}, 24},    // stretched across, a pixel a texel: the whole picture
      {{3, 2}, 24},    // which it keeps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
    image->GetNode().Get<UiRect>()->SetSizeDelta(c.size);
    ui.Step();
    EXPECT_EQ(copy(), c.bytes);
  }
}

TEST_F(PresenterUploads, DevicesCopyGoesAtTheStepAfterNobodyHoldsThePicture) {
  int decodes = 0;
  auto shown = FilePicture(decodes), gone = FilePicture(decodes);
  presenter_.Upload(*gone);
  Step(1, shown.get());
  ASSERT_EQ(device_.live.size(), 2u);
  gone.reset();
  EXPECT_EQ(device_.live.size(), 2u) << "freed in the presenter's own step, not on the way";
  Step(1, shown.get());
  EXPECT_EQ(device_.live.size(), 1u);
  // One let go after its upload in the same frame is drawn in that frame, and goes in the next.
  presenter_.Upload(*shown);
  shown.reset();
  Step(1);
  EXPECT_EQ(device_.live.size(), 1u);
  Step(1);
  EXPECT_TRUE(device_.live.empty());
}

}  // namespace
}  // namespace virir
