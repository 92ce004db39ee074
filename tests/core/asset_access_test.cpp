/*
 * Checks how asset paths are cut into name and extension, and how the lines of the asset index
 * become lookups and preload lists. Tests of the index write a small Data/AssetIndex.byte through
 * CoreFixture and then ask AssetMediator's static functions, which read it on demand. What has
 * been read is shared by all callers and lasts as long as the fixture's world, so the file must be
 * written before the first question. The facade AssetBundleManager is tested as a component of
 * which one may live at a time.
 */
#include "core/asset_bundle_manager.h"

#include "core/asset_mediator.h"
#include "core_fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using AB::AssetBundleManager;
using AB::AssetMediator;

TEST(AssetBundleManager, RemovesOnlyTheSuffixExtension) {
  // An extension counts when it is at the end, has text after the dot and does not start with a
  // digit: .5sec stays part of the name, and so do a bare dot and the dot in a folder's name.
  struct Case {
    const char* path;
    const char* without;
  } cases[] = {
      {"Data/AssetIndex.byte", "Data/AssetIndex"},
      {"Data/80Native/CloudMessage_Android.bytes", "Data/80Native/CloudMessage_Android"},
      {"Sound/voice_01.5sec", "Sound/voice_01.5sec"},
      {"Textures/UI/T_panel", "Textures/UI/T_panel"},
      {"Data/odd.", "Data/odd."},
      {"Data.v2/table", "Data.v2/table"},
      // The extension's text also standing in a folder name stays there.
      {"Data/x.bytes/table.bytes", "Data/x.bytes/table"},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetBundleManager::RemoveExtension(c.path), c.without);
  EXPECT_EQ(AssetBundleManager::GetExtension("a/b.tga"), ".tga");
  EXPECT_EQ(AssetBundleManager::GetExtension("a/b.5sec"), "");
}

TEST(AssetBundleManager, ASecondFacadeRemovesItself) {
  CoreFixture f;
  auto* first = f.world->CreateNode("AB")->Add<AssetBundleManager>();
  EXPECT_EQ(AssetBundleManager::Instance(), first);
  EXPECT_TRUE(first->GetNode().IsKept());
  Node* other = f.world->CreateNode("AB2");
  other->Add<AssetBundleManager>();
  // The second facade is gone as soon as Add returns, with no frame run, and its node stays. A
  // pointer returned by that Add must not be used.
  EXPECT_EQ(other->Get<AssetBundleManager>(), nullptr);
  EXPECT_EQ(AssetBundleManager::Instance(), first);
  // Destroying the first must clear the instance as well, or later callers would get a dead
  // pointer.
  f.world->Destroy(first);
  EXPECT_FALSE(AssetBundleManager::IsReady());
}

TEST(AssetMediator, ReadsTheIndexLines) {
  CoreFixture f;
  f.Write("Data/AssetIndex.byte",
          "vt.tga,6,2,11\n"  // a marker at or below 5 ends the line
          "duv.tga,11,34\n"  // only the second character's ids
          "mixed.tga,11,6\n"
          "bare.tga\n"
          "bad.tga, 7 ,,x,194,999\n"
          "\n");
  // Entries answer to the name with or without the extension, but a wrong extension, as in duv.png
  // below, finds nothing.
  const AssetMediator::AssetInfo* vt = AssetMediator::GetAssetInfo("vt");
  ASSERT_NE(vt, nullptr);
  EXPECT_TRUE(vt->IsVersatile());
  EXPECT_TRUE(vt->IsNoUse());
  // The 6 before the marker would name a bundle and the 11 after it another, yet neither is kept.
  EXPECT_TRUE(vt->GetBundleNames().empty());
  EXPECT_FALSE(vt->IsOnlyDuv());
  const auto* duv = AssetMediator::GetAssetInfo("duv.tga");
  ASSERT_NE(duv, nullptr);
  EXPECT_EQ(duv->GetBundleNames(), (std::vector<std::string>{"duv_ep_2", "duv_visit_ext_1_1"}));
  EXPECT_TRUE(duv->IsOnlyDuv());
  EXPECT_EQ(duv->ToString(), "duv_ep_2, duv_visit_ext_1_1, ");
  EXPECT_FALSE(AssetMediator::GetAssetInfo("mixed")->IsOnlyDuv());
  // No ids at all does not count as having only the second character's.
  EXPECT_FALSE(AssetMediator::GetAssetInfo("bare")->IsOnlyDuv());
  // Blanks round a number are dropped, so " 7 " counts; the empty cell, the x, 194 and 999 are
  // passed over without spoiling the line.
  EXPECT_EQ(AssetMediator::GetAssetInfo("bad")->GetBundleNames(),
            (std::vector<std::string>{"zududi_ep_3"}));
  EXPECT_EQ(AssetMediator::GetAssetInfo("duv.png"), nullptr);
  EXPECT_NE(AssetMediator::GetAssetInfo(""), nullptr);  // the empty line is an entry too
}

TEST(AssetMediator, RoutesPreloadListsBySubstrings) {
  CoreFixture f;
  f.Write("Data/AssetIndex.byte",
          "Idle.anim,6\n"
          "T_npc_baker.tga,6\n"  // npc wins over T_
          "T_button.tga,34\n"
          "sky.tga,1\n"             // versatile: both characters
          "zududi_face.tga,6,11\n"  // both bundles: both lists
          "duv_face.tga,11\n"
          "nothing.tga\n"
          "hidden.tga,2\n"
          "readme.txt,6\n");
  // Nothing.tga has no id, hidden.tga has the marker 2, and readme.txt is no animation or texture,
  // so none of them reaches a list. The rest keep the order of the index.
  const auto& lists = AssetMediator::GetResourceList();
  EXPECT_EQ(lists.AnimList, (std::vector<std::string>{"Idle"}));
  EXPECT_EQ(lists.NpcTexList, (std::vector<std::string>{"T_npc_baker"}));
  EXPECT_EQ(lists.UITexList, (std::vector<std::string>{"T_button"}));
  EXPECT_EQ(lists.ZududiTexList, (std::vector<std::string>{"sky", "zududi_face"}));
  EXPECT_EQ(lists.DuvTexList, (std::vector<std::string>{"sky", "zududi_face", "duv_face"}));
  // Addresses are compared: Dravel shares the very list of Duv and has no copy.
  EXPECT_EQ(&AssetMediator::GetResourceTexList(UIDef::Chara::Dravel), &lists.DuvTexList);
  AssetMediator::ResetResourceList();
  // After a reset the lists are built anew; a size of 2 would mean that the old entries had been
  // kept and added to.
  EXPECT_EQ(AssetMediator::GetResourceList().AnimList.size(), 1u);
}

TEST(AssetMediator, AMissingIndexHasNoEntriesAndANewWorldReadsAgain) {
  {
    CoreFixture f;
    EXPECT_EQ(AssetMediator::GetAssetInfo("a"), nullptr);
    EXPECT_TRUE(AssetMediator::GetResourceList().UITexList.empty());
  }
  CoreFixture f;
  f.Write("Data/AssetIndex.byte", "a.tga,6\n");
  EXPECT_NE(AssetMediator::GetAssetInfo("a"), nullptr);
}

}  // namespace
}  // namespace virir::test
