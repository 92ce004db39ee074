// Pictures that no scene holds stay in the store within its budget, so that a scene that comes back
// neither reads them again nor loses their uploads, and the least recently loaded go first when it
// is full.

#include "engine/assets/assets.h"
#include "engine/assets/picture_loaders.h"
#include "engine/render/image.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace virir {
namespace {

namespace fs = std::filesystem;

constexpr size_t kPictureBytes = 32 * 32 * 4;

class PictureCache : public testing::Test {
 protected:
  void SetUp() override {
    // A folder of each test's own: ctest runs the tests of this fixture side by side.
    dir_ = temp_.path();
    fs::create_directories(dir_ / "UI");
    for (const char* name : {"a", "b", "c"}) {
      Image picture{32, 32, std::vector<uint8_t>(kPictureBytes, uint8_t(name[0]))};
      ASSERT_TRUE(WritePng(picture, (dir_ / "UI" / (std::string(name) + ".png")).string()));
    }
    RegisterPictureLoaders(assets_);
    ASSERT_TRUE(assets_.MountFolder(dir_.string()));
  }

  // Loads a picture the way a scene does, through a sprite, and lets go of it at once.
  std::weak_ptr<const Texture> Show(const std::string& name) {
    auto sprite = assets_.Load<Sprite>("UI/" + name);
    EXPECT_TRUE(sprite);
    return sprite ? sprite->texture : nullptr;
  }

  TempDir temp_;
  fs::path dir_;
  Assets assets_;
};

TEST_F(PictureCache, SceneThatComesBackFindsItsPicturesLoaded) {
  const std::weak_ptr<const Texture> first = Show("a");
  const uint64_t serial = first.lock()->Serial();
  assets_.ReleaseUnused();
  ASSERT_FALSE(first.expired());
  EXPECT_EQ(assets_.KeptBytes(), kPictureBytes);

  const uint64_t made = assets_.MadeCount();
  auto again = assets_.Load<Sprite>("UI/a");
  EXPECT_EQ(assets_.MadeCount(), made + 1);     // the sprite, not its picture
  EXPECT_EQ(again->texture->Serial(), serial);  // the presenter's upload is still good
  EXPECT_EQ(assets_.KeptBytes(), 0u);           // held again, so not counted as kept
}

// The bytes read are what the preload routines share out over frames: a picture's file is read
// once, for its picture, and not again for its sprite, its sprite list or its return.
TEST_F(PictureCache, ReadsAPictureFileOnceForItsPictureAlone) {
  const uint64_t file = fs::file_size(dir_ / "UI" / "a.png");
  EXPECT_EQ(assets_.BytesRead(), 0u);
  Show("a");
  EXPECT_EQ(assets_.BytesRead(), file);
  assets_.Load<std::vector<std::shared_ptr<const Sprite>>>("UI/a");
  assets_.ReleaseUnused();
  Show("a");
  EXPECT_EQ(assets_.BytesRead(), file);
}

TEST_F(PictureCache, DropsTheLeastRecentlyLoadedBeyondItsBudget) {
  assets_.SetKeepBudget(2 * kPictureBytes);
  // One scene shows a and b, the next a and c: b is the one shown least recently.
  const auto a = Show("a"), b = Show("b");
  assets_.ReleaseUnused();
  Show("a");
  const auto c = Show("c");
  assets_.ReleaseUnused();
  EXPECT_FALSE(a.expired());
  EXPECT_TRUE(b.expired());
  EXPECT_FALSE(c.expired());
  EXPECT_EQ(assets_.KeptBytes(), 2 * kPictureBytes);
}

TEST_F(PictureCache, NeverDropsWhatIsHeldAndKeepsNothingWithoutBudget) {
  assets_.SetKeepBudget(0);
  auto held = assets_.Load<Sprite>("UI/a");
  const auto b = Show("b");
  const std::weak_ptr<const Sprite> sprite = assets_.Load<Sprite>("UI/c");
  assets_.ReleaseUnused();
  EXPECT_TRUE(b.expired());
  EXPECT_TRUE(sprite.expired());  // only pictures are kept; a sprite is cheap to cut again
  EXPECT_EQ(assets_.KeptBytes(), 0u);
  ASSERT_TRUE(held && held->texture);
  EXPECT_EQ(held->texture->Pixels(), std::vector<uint8_t>(kPictureBytes, uint8_t('a')));
  EXPECT_EQ(assets_.Load<Texture>("UI/a"), held->texture);
}

}  // namespace
}  // namespace virir
