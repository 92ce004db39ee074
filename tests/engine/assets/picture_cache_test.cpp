// Pictures that no scene holds stay in the store within its budget, so that a scene that comes back
// neither reads them again nor loses their uploads, and the least recently loaded go first when it
// is full.

#include "engine/assets/assets.h"
#include "engine/assets/picture_loaders.h"
#include "engine/assets/template.h"
#include "engine/render/image.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// A screen's pictures made ahead come decoded, so that its first frame only puts them on the
// device; they are found through the templates it includes, each once, though one includes it back.
TEST_F(PictureCache, PicturesNamedByAScreenAreMadeAheadDecoded) {
  auto write = [this](const char* path, const char* text) {
    fs::create_directories((dir_ / path).parent_path());
    std::ofstream(dir_ / path) << text;
  };
  write("Screens/top.yaml", R"(node: Top
components: [{type: UiImage, sprite: UI/a}]
children:
  - template: Screens/part
  - {template: Screens/part, node: Again}
)");
  write("Screens/part.yaml", R"(node: Part
components: [{type: Button, pressedSprite: UI/b}]
children:
  - template: Screens/top
)");
  const auto holds = PrefetchTemplatePictures(assets_, "Screens/top");
  EXPECT_EQ(holds.size(), 2u);  // a and b, each file read once; c is named by nothing
  for (const char* name : {"a", "b"}) {
    SCOPED_TRACE(name);
    auto picture = assets_.Load<Texture>(std::string("UI/") + name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, std::vector<uint8_t>(kPictureBytes, uint8_t(name[0])));
  }
  // Loaded in the plain way, a picture waits for its first draw to decode.
  auto later = assets_.Load<Texture>("UI/c");
  ASSERT_TRUE(later);
  EXPECT_TRUE(later->pixels.empty());
  EXPECT_EQ(later->Pixels(), std::vector<uint8_t>(kPictureBytes, uint8_t('c')));
  EXPECT_TRUE(PrefetchTemplatePictures(assets_, "Screens/none").empty());
}

}  // namespace
}  // namespace virir
