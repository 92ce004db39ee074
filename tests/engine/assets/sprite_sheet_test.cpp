/*
 * Cuts named sprites out of one picture by the rectangles of the sheet file beside it, then loads
 * the same pictures as whole lists. Both halves write real files to a temporary folder and read
 * them through a mounted store.
 */
#include "engine/assets/assets.h"
#include "engine/assets/picture_loaders.h"
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace virir {
namespace {

namespace fs = std::filesystem;

TEST(SpriteSheet, OnePictureHoldsManyNamedSprites) {
  const fs::path dir = fs::temp_directory_path() / "virir-sheet-test";
  // The folder has a fixed name, and a failed assertion returns before the removal at the end, so
  // leftovers are cleared first.
  fs::remove_all(dir);
  fs::create_directories(dir / "Icons");
  Image picture{64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)};
  ASSERT_TRUE(WritePng(picture, (dir / "Icons/Faces.png").string()));
  // The picture is 64 by 32. Sad ends exactly at the right edge, 32 + 32 = 64, and is valid;
  // broken would reach 48 + 32 = 80.
  std::ofstream(dir / "Icons/Faces.sheet.yaml")
      << "happy: {rect: [0, 0, 32, 32]}\n"
         "sad: {rect: [32, 0, 32, 32], border: [4, 4, 4, 4], pivot: [0.5, 0]}\n"
         "broken: {rect: [48, 0, 32, 32]}\n";
  Assets assets;
  std::vector<std::string> errors;
  assets.on_error = [&](const std::string& e) { errors.push_back(e); };
  RegisterPictureLoaders(assets);
  ASSERT_TRUE(assets.MountFolder(dir.string()));

  auto happy = assets.Load<Sprite>("Icons/Faces/happy");
  auto sad = assets.Load<Sprite>("Icons/Faces/sad");
  ASSERT_TRUE(happy && sad);
  EXPECT_EQ(happy->texture, sad->texture);  // one picture, decoded once
  EXPECT_EQ(sad->rect, (Rect{32, 0, 32, 32}));
  EXPECT_EQ(sad->border, Vec4(4));
  EXPECT_EQ(sad->pivot, Vec2(0.5f, 0));
  EXPECT_EQ(assets.Load<Sprite>("Icons/Faces/missing"), nullptr);
  EXPECT_EQ(assets.Load<Sprite>("Icons/Faces/broken"), nullptr);  // past the picture's edge
  ASSERT_FALSE(errors.empty());
  // The missing sprite was asked for before the broken one, so the message to look at is the last.
  EXPECT_NE(errors.back().find("outside the picture"), std::string::npos) << errors.back();
  EXPECT_NE(assets.Load<Sprite>("Icons/Faces"), nullptr);  // the whole picture is a sprite too

  // A caller that takes every sprite of a picture gets the sheet's, in its order; a sprite that
  // cannot be cut fails the list.
  using SpriteList = std::vector<std::shared_ptr<const Sprite>>;
  // The order is now the reverse of the alphabet, so a list sorted by name would fail the checks
  // below.
  std::ofstream(dir / "Icons/Faces.sheet.yaml")
      << "sad: {rect: [32, 0, 32, 32]}\nhappy: {rect: [0, 0, 32, 32]}\n";
  std::ofstream(dir / "Icons/Broken.sheet.yaml") << "broken: {rect: [48, 0, 32, 32]}\n";
  ASSERT_TRUE(WritePng(picture, (dir / "Icons/Broken.png").string()));
  ASSERT_TRUE(WritePng(picture, (dir / "Icons/Plain.png").string()));
  // A new store, so that nothing kept from the first sheet can answer for the rewritten one.
  Assets fresh;
  RegisterPictureLoaders(fresh);
  fresh.on_error = [](const std::string&) {};
  ASSERT_TRUE(fresh.MountFolder(dir.string()));
  auto list = fresh.Load<SpriteList>("Icons/Faces");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->name, "sad");
  EXPECT_EQ((*list)[1]->name, "happy");
  EXPECT_EQ(fresh.Load<SpriteList>("Icons/Broken"), nullptr);
  // Without a sheet the list holds one sprite, the whole picture, named after its file.
  auto plain = fresh.Load<SpriteList>("Icons/Plain");
  ASSERT_TRUE(plain && plain->size() == 1u);
  EXPECT_EQ((*plain)[0]->name, "Plain");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace virir
