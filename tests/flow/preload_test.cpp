/*
 * Runs the preload caches for sprites, NPC icons and animation clips against small files whose
 * weight the test chooses. The fixture's loaders turn a file's first line into sprites and count
 * each load by path, so a test can tell a cached answer from a second load. A test writes the
 * asset index and the files, adds the caches to the common node, starts a load and steps the world
 * frame by frame. The caches are reached through static calls, so each test builds its own fixture
 * and adds only the caches it needs.
 */
#include "../core/core_fixture.h"
#include "core/asset_bundle_manager.h"
#include "core/asset_mediator.h"
#include "core/content_error.h"
#include "engine/anim/clip.h"
#include "engine/ui/ui_image.h"
#include "flow/animation_loader.h"
#include "flow/chara_resource_manager.h"
#include "flow/preload_budget.h"
#include "flow/resource_manager.h"
#include "flow/sprite_loader.h"
#include "flow/ui_npc_resource_manager.h"

#include <gtest/gtest.h>

#include <map>

namespace virir::test {
namespace {

// A picture file here holds the names of its sprites, separated by commas, on its first line. A
// picture written after `share` is set weighs that share of a frame's budget, so that the budget
// can be seen at work.
struct PreloadFixture : CoreFixture {
  // Keys have no file extension, as in "Textures/UI/T_UI_a". Reading a missing key with [] adds it
  // with a count of 0, which is how a test can expect 0 for a picture that was not loaded.
  std::map<std::string, int> loads;  // asset path -> times the store was asked
  double share = 0;
  Node* common = nullptr;

  // Registers a loader for each asset type the caches ask for. The same .png can be read as a list
  // of its sprites or as a single sprite, so both have a loader, and both count the load.
  PreloadFixture() {
    registry.Add<ResourceManager>("ResourceManager");
    registry.Add<CharaResourceManager>("CharaResourceManager");
    registry.Add<UINpcResourceManager>("UINpcResourceManager");
    registry.Add<AnimationLoader>("AnimationLoader");
    AssetLoader lists;
    lists.extensions = {".png"};
    lists.load = [this](const std::string& path, std::string_view bytes,
                        std::string&) -> std::shared_ptr<void> {
      Charge(path);
      auto out = std::make_shared<AssetList<Sprite>>();
      for (const std::string& name : Split(bytes)) out->push_back(MakeSprite(name, path));
      return out;
    };
    assets->RegisterLoader<AssetList<Sprite>>(std::move(lists));
    AssetLoader one;
    one.extensions = {".png"};
    one.load = [this](const std::string& path, std::string_view bytes,
                      std::string&) -> std::shared_ptr<void> {
      Charge(path);
      // The store takes a pointer to non-const, while MakeSprite returns a const sprite, hence the
      // cast. Only the first name in the file is used, and at(0) is valid because Split returns at
      // least one entry.
      return std::const_pointer_cast<Sprite>(MakeSprite(Split(bytes).at(0), path));
    };
    assets->RegisterLoader<Sprite>(std::move(one));
    AssetLoader clips;
    clips.extensions = {".anim"};
    clips.load = [this](const std::string& path, std::string_view,
                        std::string&) -> std::shared_ptr<void> {
      Charge(path);
      auto clip = std::make_shared<AnimationClip>();
      clip->name = path;
      return clip;
    };
    assets->RegisterLoader<AnimationClip>(std::move(clips));
    common = world->CreateNode("Common");
  }

  // Pads a picture with dots after a line break, so its size follows the share while Split still
  // sees only the names. With a share of 0.6, two pictures together pass one frame's budget; with
  // 1.2, one does so alone. The share is read at the time of writing, so it has to be set first.
  void Write(const std::string& path, std::string_view bytes) {
    std::string file(bytes);
    if (path.ends_with(".png"))
      file += "\n" + std::string(size_t(share * double(Preload::kFrameBytes)), '.');
    CoreFixture::Write(path, file);
  }
  void Charge(const std::string& path) { ++loads[path]; }
  static std::vector<std::string> Split(std::string_view s) {
    s = s.substr(0, s.find('\n'));
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the end so that the last name is also emitted: "dup,a" gives "dup" and
    // "a". An empty line gives one empty name.
    for (size_t i = 0; i <= s.size(); ++i)
      if (i == s.size() || s[i] == ',') {
        out.emplace_back(s.substr(start, i - start));
        start = i + 1;
      }
    return out;
  }
  // The sprite remembers the path it came from in its texture's name.
  static std::shared_ptr<const Sprite> MakeSprite(const std::string& name,
                                                  const std::string& path) {
    auto texture = std::make_shared<Texture>();
    texture->name = path;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = texture;
    return s;
  }
  // Gives the path a sprite was loaded from, which tells apart sprites of the same name from
  // different pictures. A null sprite becomes "none", so a failed lookup shows up as a readable
  // mismatch instead of a crash.
  static std::string From(const std::shared_ptr<const Sprite>& s) {
    return s ? s->texture->name : "none";
  }

  template <class T>
  T* AddCache(bool load_at_start = false) {
    auto c = std::make_unique<T>();
    // Only a cache type that has this member takes the setting; for the others the argument has no
    // effect. It is set before the component joins the node, so it is in place when the component
    // starts.
    if constexpr (requires { c->IsCallLoadAtStart_; }) c->IsCallLoadAtStart_ = load_at_start;
    return static_cast<T*>(common->AddComponent(std::move(c), registry.Find(typeid(T))));
  }
};

TEST(PreloadCaches, RouteTextureNamesByTheirFirstTag) {
  const std::pair<const char*, const char*> cases[] = {
      {"T_UIIcon_home", "Textures/Images/Icon/T_UIIcon_home"},
      {"T_button_bg", "Textures/Images/BG/T_button_bg"},  // "bg" comes before "T_"
      {"T_glasses", "Textures/Images/Photo/T_glasses"},   // so does "ses"
      {"cutin_wave", "Textures/Images/CutIn/cutin_wave"},
      {"kqs_0101", "Textures/Images/Still/kqs_0101"},
      {"tmp_reply", "Textures/Images/Message/tmp_reply"},
      {"T_UI_panel", "Textures/UI/T_UI_panel"},
      {"face_smile", "face_smile"},  // no tag: the bare name
      {"T_bg_BM_x", "none"},
  };
  // A name containing "_BM_" has no path at all, which is shown here as "none". That differs from
  // a name without a tag, which is its own path.
  for (const auto& [name, path] : cases)
    EXPECT_EQ(Preload::TexturePath(name).value_or("none"), path) << name;
}

TEST(PreloadCaches, UiCacheLoadsUnderTheFrameBudgetAndIndexesTheFirstOfEachName) {
  PreloadFixture f;
  // a and b weigh 0.6 each, so the budget is passed at 1.2 and c waits for the next frame. The BM
  // entry in between costs nothing.
  f.share = 0.6;  // two pictures spend a frame's budget
  f.Write("Data/AssetIndex.byte",
          "T_UI_a.tga,1\nT_UI_BM_skip.tga,1\nT_bg_b.tga,1\nT_UIIcon_c.tga,1\n");
  f.Write("Textures/UI/T_UI_a.png", "dup,a");
  f.Write("Textures/Images/BG/T_bg_b.png", "dup,b");
  f.Write("Textures/Images/Icon/T_UIIcon_c.png", "c");
  f.AddCache<ResourceManager>();

  ResourceManager::StartLoad();
  std::vector<float> rates;
  std::vector<bool> ended;
  for (int i = 0; i < 4; ++i) {
    f.Step();
    rates.push_back(ResourceManager::LoadRate());
    ended.push_back(ResourceManager::IsEndLoad());
    if (i == 0) {
      EXPECT_EQ(ResourceManager::GetSprite("a"), nullptr);  // no index while loading
    }
  }
  // Frame 1: a, the skipped one, b (budget spent); frame 2: c and the index; frame 3: loaded.
  EXPECT_EQ(rates, (std::vector<float>{0.5f, 0.75f, 1, 1}));
  // The rate fits the position of the last item in a list of four: b is at 2, giving 0.5, and c at
  // 3, giving 0.75. It reaches 1 together with the end flag, one frame after the last picture.
  EXPECT_EQ(ended, (std::vector<bool>{false, false, true, true}));
  // Both a and b hold a sprite named "dup"; the one from the picture listed first is kept.
  EXPECT_EQ(f.From(ResourceManager::GetSprite("dup")), "Textures/UI/T_UI_a");
  EXPECT_EQ(f.From(ResourceManager::GetSprite("c")), "Textures/Images/Icon/T_UIIcon_c");
  // The BM entry is passed over without asking the store, so it causes no load and no error.
  EXPECT_EQ(f.loads.count("Textures/UI/T_UI_BM_skip"), 0u);
  EXPECT_EQ(ResourceManager::GetSprite(""), nullptr);
}

TEST(PreloadCaches, ASecondLoadJoinsTheFirstAndAClearEndsIt) {
  PreloadFixture f;
  f.share = 1.2;  // one picture a frame
  f.Write("Data/AssetIndex.byte", "T_UI_a.tga,1\nT_UI_b.tga,1\nT_UI_c.tga,1\n");
  for (const char* n : {"a", "b", "c"}) f.Write(std::string("Textures/UI/T_UI_") + n + ".png", n);
  f.AddCache<ResourceManager>(true);  // starts at its start, as in the common object
  f.Step();                           // start: the load begins its pass next frame
  f.Step();                           // a
  ResourceManager::StartLoad();       // as the scene manager does: joins
  f.Step();                           // b
  EXPECT_FALSE(ResourceManager::IsEndLoad());
  for (int i = 0; i < 3; ++i) f.Step();
  EXPECT_TRUE(ResourceManager::IsEndLoad());
  // One load of a shows that the second StartLoad did not begin the list again.
  EXPECT_EQ(f.loads["Textures/UI/T_UI_a"], 1);
  EXPECT_EQ(f.From(ResourceManager::GetSprite("c")), "Textures/UI/T_UI_c");

  // A clear in the middle of a pass: the pass stops and never reports the cache loaded.
  ResourceManager::StartLoad();
  f.Step();
  f.Step();
  ResourceManager::ClearResource();
  // More frames than the three pictures need, so a pass that had survived the clear would have
  // ended by now and set the flag.
  for (int i = 0; i < 6; ++i) f.Step();
  EXPECT_FALSE(ResourceManager::IsEndLoad());
  EXPECT_EQ(ResourceManager::GetSprite("c"), nullptr);
  // A clear does not block the cache: a new pass fills it again from the start.
  ResourceManager::StartLoad();
  for (int i = 0; i < 6; ++i) f.Step();
  EXPECT_TRUE(ResourceManager::IsEndLoad());
  EXPECT_NE(ResourceManager::GetSprite("c"), nullptr);
}

TEST(PreloadCaches, CharacterCacheHoldsOneCharacterAndStartsWithinTheCall) {
  PreloadFixture f;
  f.share = 1.2;  // one picture a frame
  // Id 6 is the first character's bundle, 11 the second's.
  f.Write("Data/AssetIndex.byte", "zu_face.tga,6\nzu_body.tga,6\nduv_face.tga,11\n");
  f.Write("zu_face.png", "face");
  f.Write("zu_body.png", "body");
  f.Write("duv_face.png", "face");
  f.AddCache<CharaResourceManager>();

  // Unlike the UI cache's load, this one does its first item inside the call. At one picture a
  // frame, zu_body is still waiting when the other character is asked for.
  CharaResourceManager::StartLoad(UIDef::Chara::Zududi);
  EXPECT_EQ(f.loads["zu_face"], 1);  // the first item, before any frame
  EXPECT_TRUE(CharaResourceManager::IsLoading());
  // The other character replaces the running load; asking again for it joins.
  CharaResourceManager::StartLoad(UIDef::Chara::Duv);
  CharaResourceManager::StartLoad(UIDef::Chara::Duv);
  for (int i = 0; i < 4; ++i) f.Step();
  EXPECT_TRUE(CharaResourceManager::IsEndLoad());
  EXPECT_FALSE(CharaResourceManager::IsLoading());
  // The first character's second picture was dropped with its load, while duv_face was loaded once
  // although its character was requested twice.
  EXPECT_EQ(f.loads["zu_body"], 0);
  EXPECT_EQ(f.loads["duv_face"], 1);
  // Both characters have a sprite named "face", so the path shows that the first one's was not
  // kept.
  EXPECT_EQ(f.From(CharaResourceManager::GetSprite("face")), "duv_face");
  EXPECT_EQ(CharaResourceManager::GetSprite("body"), nullptr);

  CharaResourceManager::ResetResource();
  EXPECT_FALSE(CharaResourceManager::IsEndLoad());
  EXPECT_EQ(CharaResourceManager::GetSprite("face"), nullptr);
}

// "shared" is in both caches and "only" just in the character's, so the two lookup orders give
// different answers. GetSprite tries the UI cache and then falls back to the character's, while
// SetSprite takes the character's sprite first.
TEST(PreloadCaches, UiLookupsPreferTheUiCacheWhileSettingPrefersTheCharacter) {
  PreloadFixture f;
  f.Write("Data/AssetIndex.byte", "T_UI_a.tga,1\nzu_a.tga,6\nzu_b.tga,6\n");
  f.Write("Textures/UI/T_UI_a.png", "shared");
  f.Write("zu_a.png", "shared");
  f.Write("zu_b.png", "only");
  f.AddCache<ResourceManager>();
  f.AddCache<CharaResourceManager>();
  ResourceManager::StartLoad();
  CharaResourceManager::StartLoad(UIDef::Chara::Zududi);
  for (int i = 0; i < 4; ++i) f.Step();

  EXPECT_EQ(f.From(ResourceManager::GetSprite("shared")), "Textures/UI/T_UI_a");
  EXPECT_EQ(f.From(ResourceManager::GetSprite("only")), "zu_b");
  EXPECT_EQ(ResourceManager::GetSprite("nothing"), nullptr);
  auto* image = f.world->CreateNode("Image")->Add<UiImage>();
  ResourceManager::SetSprite(image, "shared");
  EXPECT_EQ(f.From(image->GetSprite()), "zu_a");
  // A name found in neither cache must not blank the image. The NPC icon cache does the opposite
  // and clears it.
  ResourceManager::SetSprite(image, "nothing");
  EXPECT_EQ(f.From(image->GetSprite()), "zu_a");  // left as it was
}

TEST(PreloadCaches, NpcIconsAnswerWhileLoadingAndClearAnImageForAnUnknownName) {
  PreloadFixture f;
  f.share = 1.2;  // one picture a frame
  // npc_gone is listed but has no file. The pass has to go on past it, or npc_doctor would not be
  // loaded and the end not reached.
  f.Write("Data/AssetIndex.byte", "npc_cook.tga,1\nnpc_gone.tga,1\nnpc_doctor.tga,1\n");
  f.Write("Textures/Images/NPC/npc_cook.png", "npc_cook");
  f.Write("Textures/Images/NPC/npc_doctor.png", "npc_doctor");
  f.AddCache<UINpcResourceManager>();
  UINpcResourceManager::StartLoad();
  f.Step();
  auto* image = f.world->CreateNode("Icon")->Add<UiImage>();
  // Only the first picture is in after one frame, yet it can be used already; the UI cache gives
  // nothing until its index is built.
  UINpcResourceManager::SetSprite(image, "npc_cook");
  EXPECT_EQ(f.From(image->GetSprite()), "Textures/Images/NPC/npc_cook");
  for (int i = 0; i < 4; ++i) f.Step();
  EXPECT_TRUE(UINpcResourceManager::IsEndLoad());
  UINpcResourceManager::SetSprite(image, "npc_doctor");
  EXPECT_EQ(f.From(image->GetSprite()), "Textures/Images/NPC/npc_doctor");
  // The image shows the doctor at this point, so the null that follows comes from this call and
  // not from an image that was empty before.
  UINpcResourceManager::SetSprite(image, "npc_gone");
  EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST(PreloadCaches, ClipsLoadOncePerNameAlsoWhenMissing) {
  PreloadFixture f;
  f.Write("Data/AssetIndex.byte", "wave.anim,1\nnod.anim,1\n");
  f.Write("Animations/wave.anim", "");
  f.Write("Animations/nod.anim", "");
  f.AddCache<AnimationLoader>();
  AnimationLoader::StartLoad();
  for (int i = 0; i < 3; ++i) f.Step();
  EXPECT_TRUE(AnimationLoader::IsEndLoad());
  EXPECT_EQ(AnimationLoader::LoadRate(), 1);
  ASSERT_NE(AnimationLoader::Load("wave"), nullptr);
  // The count stays at 1 after the Load call, so the clip came from the cache and not from a
  // second read.
  EXPECT_EQ(f.loads["Animations/wave"], 1);
  EXPECT_EQ(AnimationLoader::Load("shrug"), nullptr);
  // The miss is remembered as well: a second request for the same name returns null without asking
  // the store again.
  EXPECT_EQ(AnimationLoader::Load("shrug"), nullptr);
  EXPECT_EQ(f.errors.size(), 1u);  // the store reports the miss once; the cache asks once
  AnimationLoader::ClearResource();
  EXPECT_FALSE(AnimationLoader::IsEndLoad());
  // After a clear the clip is loaded on request, without a new StartLoad.
  EXPECT_NE(AnimationLoader::Load("wave"), nullptr);
}

TEST(PreloadCaches, DroppingThePreloadListsEmptiesEveryCache) {
  PreloadFixture f;
  f.Write("Data/AssetIndex.byte", "T_UI_a.tga,1\nzu_a.tga,6\nnpc_cook.tga,1\nwave.anim,1\n");
  f.Write("Textures/UI/T_UI_a.png", "ui");
  f.Write("zu_a.png", "chara");
  f.Write("Textures/Images/NPC/npc_cook.png", "npc_cook");
  f.Write("Animations/wave.anim", "");
  f.AddCache<ResourceManager>();
  f.AddCache<CharaResourceManager>();
  f.AddCache<UINpcResourceManager>();
  f.AddCache<AnimationLoader>();
  ResourceManager::StartLoad();
  CharaResourceManager::StartLoad(UIDef::Chara::Zududi);
  UINpcResourceManager::StartLoad();
  AnimationLoader::StartLoad();
  for (int i = 0; i < 4; ++i) f.Step();
  // Reads the four end flags in one go, so the same check serves before and after the reset.
  auto loaded = [] {
    return std::vector<bool>{ResourceManager::IsEndLoad(), CharaResourceManager::IsEndLoad(),
                             UINpcResourceManager::IsEndLoad(), AnimationLoader::IsEndLoad()};
  };
  // Makes sure the caches were full, since the false flags after the reset would otherwise prove
  // nothing.
  ASSERT_EQ(loaded(), std::vector<bool>(4, true));

  // One call on the mediator empties the four caches; the test clears none of them itself.
  AB::AssetMediator::ResetResourceList();
  EXPECT_EQ(loaded(), std::vector<bool>(4, false));
  EXPECT_EQ(ResourceManager::GetSprite("ui"), nullptr);
  EXPECT_EQ(CharaResourceManager::GetSprite("chara"), nullptr);
  // The list can be had again after the reset, and the UI part holds only the T_UI_ texture, not
  // the character's, the NPC's or the clip.
  EXPECT_EQ(AB::AssetMediator::GetResourceList().UITexList, std::vector<std::string>{"T_UI_a"});
}

TEST(PreloadCaches, ASecondCacheOfAKindRemovesItself) {
  PreloadFixture f;
  auto* first = f.AddCache<ResourceManager>();
  Node* other = f.world->CreateNode("Other");
  other->Add<ResourceManager>();  // the component goes, its node stays
  f.common->Add<AnimationLoader>();
  other->Add<AnimationLoader>();  // not the instance: its whole node goes
  // Checked before any step: the extra component is already gone, while the node is still there to
  // be asked.
  EXPECT_EQ(other->Get<ResourceManager>(), nullptr);
  // The removal of the whole node is checked after a frame has run.
  f.Step();
  EXPECT_EQ(ResourceManager::Ins(), first);
  EXPECT_EQ(f.world->FindPath("Other"), nullptr);
  EXPECT_NE(AnimationLoader::Ins(), nullptr);
}

TEST(SpriteLoader, RefusesTwoSpritesOfOneName) {
  PreloadFixture f;
  f.Write("Sheet.png", "a,b");
  f.Write("Twice.png", "a,a");
  SpriteLoader loader;
  // The result is the number of sprites in the picture, or -1 when there is no such picture.
  EXPECT_EQ(loader.Load("Sheet"), 2);
  EXPECT_NE(loader.GetSprite("b"), nullptr);
  EXPECT_EQ(loader.Load("Nothing"), -1);
  // A fresh loader, because the first one already holds an "a" from Sheet. The clash can then only
  // come from within the one picture.
  SpriteLoader twice;
  EXPECT_THROW(twice.Load("Twice"), ContentError);
}

}  // namespace
}  // namespace virir::test
