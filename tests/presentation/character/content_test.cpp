// The characters' controllers, costume table and room lights as the build cooks them, read
// through the game's own component list and readers.

#include "app/components.h"
#include "core/object_graph_assets.h"
#include "core/text_asset.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/render/null_device.h"
#include "engine/scene/node.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/light_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace virir::test {
namespace {

// An engine booted without a real graphics device over the cooked data. The device is declared
// first so that it outlives the engine, which holds a pointer to it.
struct Cooked {
  NullDevice device;
  Engine engine;
  std::vector<std::string> errors;

  Cooked() {
    // Registered before Boot, so that the component types are known when content is loaded.
    RegisterGameComponents(engine.Registry());
    EngineSettings s;
    s.clocks = {[] { return 0.0; }, [] { return std::chrono::system_clock::time_point{}; }};
    s.device = &device;
    s.log = [this](const std::string& e) { errors.push_back(e); };
    engine.Boot(std::move(s));
    Assets& assets = engine.GetAssets();
    RegisterTextAssetLoader(assets);
    const std::string data = std::string(VIRIR_COOKED_DATA);
    EXPECT_TRUE(assets.MountFolder(data));
    // The archive is optional: a build that leaves its content as loose files in the folder passes
    // as well.
    if (std::filesystem::exists(data + "/virir-content.zip")) {
      EXPECT_TRUE(assets.MountArchive(data + "/virir-content.zip"));
    }
  }
  // Returns null after a failed load and lets the test go on, so callers assert on the result
  // before using it.
  std::shared_ptr<const AnimatorController> Controller(const std::string& name) {
    auto c = engine.GetAssets().Load<AnimatorController>("Animations/Animator/" + name);
    EXPECT_TRUE(c) << name << (errors.empty() ? "" : ": " + errors.back());
    return c;
  }
};

// Keeps the controller's order. The lip test compares that order exactly, while the camera and
// fade tests turn the names into a set.
std::vector<std::string> StateNames(const AnimLayer& layer) {
  std::vector<std::string> out;
  for (const AnimState& s : layer.states) out.push_back(s.name);
  return out;
}

TEST(CharacterContent, EachManHasTheFourLayersWithHairMouthsAndLoopsAsTheGameNamesThem) {
  Cooked c;
  // Hair states end in _h for both men, but the clips inside them differ. A body state nod needs a
  // hair state nod_h, which plays nod_h for CharaZududi and nod_h1 for CharaDuv.
  for (const auto& [name, hair_clip] : {std::pair{"CharaZududi", "_h"}, {"CharaDuv", "_h1"}}) {
    auto ctrl = c.Controller(name);
    ASSERT_TRUE(ctrl);
    ASSERT_EQ(ctrl->layers.size(), 4u);
    EXPECT_EQ(ctrl->layers[0].name, "Body");
    EXPECT_EQ(ctrl->layers[2].name, "Face");
    const AnimLayer& body = ctrl->layers[0];
    const AnimLayer& hair = ctrl->layers[1];
    EXPECT_GE(body.states.size(), 12u);  // idle and at least eight gestures, sitting and more
    for (const AnimState& b : body.states) {
      const auto h = std::find_if(hair.states.begin(), hair.states.end(),
                                  [&](const AnimState& s) { return s.name == b.name + "_h"; });
      // Asserted, since the next line reads through h and the end iterator must not be
      // dereferenced.
      ASSERT_NE(h, hair.states.end()) << name << " " << b.name;
      EXPECT_EQ(h->clip->name, b.name + hair_clip) << name;
      EXPECT_EQ(b.clip->name, b.name);
      // The _s ending and the loop flag must agree in both directions: a state with the ending
      // loops and one without it does not.
      EXPECT_EQ(b.clip->loop, b.name.ends_with("_s")) << b.name;
    }
    EXPECT_GE(ctrl->layers[2].states.size(), 7u);  // six expressions and a blink
    EXPECT_EQ(StateNames(ctrl->layers[3]),
              (std::vector<std::string>{"hm001_l001", "hm001_l002", "hm001_l003", "hm001_l004",
                                        "hm001_l005"}));
  }
}

TEST(CharacterContent, EveryPlaceholderHasItsRealClipAndTheEyesTheirs) {
  Cooked c;
  for (const char* name : {"CharaZududi", "CharaDuv"}) {
    auto ctrl = c.Controller(name);
    ASSERT_TRUE(ctrl);
    for (const AnimLayer& layer : ctrl->layers)
      for (const AnimState& s : layer.states) {
        // The clip inside a controller is a placeholder; the real one is a separate asset found
        // under the placeholder's name.
        auto clip = c.engine.GetAssets().Load<AnimationClip>("Animations/" + s.clip->name);
        ASSERT_TRUE(clip) << name << ": " << s.clip->name;
        // The flags must match, or putting in the real clip would change whether the state ever
        // ends.
        EXPECT_EQ(clip->loop, s.clip->loop) << s.clip->name;
      }
  }
  for (const char* eye : {"EyeL", "EyeR"}) {
    auto ctrl = c.Controller(eye);
    ASSERT_TRUE(ctrl);
    // at() throws if the controller has no layer, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(ctrl->layers.at(0).states.size(), 8u);
  }
}

TEST(CharacterContent, TheVisitCameraHasFourShotsOfEachManAndTheEyeFadeItsStates) {
  Cooked c;
  for (const char* name : {"VisitationCameraZududi", "VisitationCameraDuv"}) {
    auto ctrl = c.Controller(name);
    ASSERT_TRUE(ctrl);
    // Comparing sets leaves the order of the states free but still catches a missing or an extra
    // name.
    const auto names = StateNames(ctrl->layers.at(0));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"visitcamcloseup", "visitcambust", "visitcamwaist",
                                     "visitcamwide"}));
  }
  auto fade = c.Controller("EyeFade");
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->layers.at(0).name, "Base Layer");
  const auto names = StateNames(fade->layers.at(0));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            (std::set<std::string>{"Open", "Close", "Wait_Open", "Wait_Close"}));
}

TEST(CharacterContent, EveryCostumeDressesBothMenWithHeadHandsAndOneOutfit) {
  Cooked c;
  // OpenAsset is given only a path, so c has to be alive here although no later line mentions it.
  auto table = TextAssetUtility::OpenAsset<CostumeList>(CostumeChange::datapath);
  ASSERT_TRUE(table);
  // 13 costumes for each of 2 men.
  ASSERT_EQ(table->List.size(), 26u);
  for (int no = 0; no < 13; ++no) {
    for (int chara = 0; chara < 2; ++chara) {
      const CostumeFlagData* row = nullptr;
      // The search does not stop at the first match, so the last row that fits this costume and
      // man is the one checked.
      for (const CostumeFlagData& r : table->List)
        if (int(r.No) == no && r.IsValidCharacter(chara)) row = &r;
      ASSERT_NE(row, nullptr) << no << " " << chara;
      // These five parts must be shown in every row, whichever outfit it has.
      for (int part : {22, 23, 24, 25, 19}) EXPECT_TRUE(row->hasDispFlag(part)) << no;
      int outfits = 0;
      // Each flag adds 0 or 1, so the sum counts the outfits among parts 6 to 18. Exactly one is
      // allowed: none would leave the man undressed and two would overlap.
      for (int part = 6; part <= 18; ++part) outfits += row->hasDispFlag(part);
      EXPECT_EQ(outfits, 1) << no;
    }
  }
}

TEST(CharacterContent, TheRoomsLightsHaveASettingForEachTimeOfDay) {
  Cooked c;
  auto lights = c.engine.GetAssets().Load<Template>("Prefabs/Visit/VisitLights");
  ASSERT_TRUE(lights) << (c.errors.empty() ? "" : c.errors.back());
  // The loaded template is only a pattern; the components are read from a copy made in the
  // engine's world.
  Node* made = c.engine.GetWorld().Instantiate(*lights->root);
  std::vector<LightData*> data;
  made->GetAllInChildren(data, true);
  ASSERT_EQ(data.size(), 2u);  // the key and the fill
  for (LightData* d : data) {
    // The sum asks only that the light shines at some time of day. A light with no intensity in
    // the morning still passes if its daytime value is above zero.
    EXPECT_GT(d->Daytime.Intensity + d->Morning.Intensity + d->Night.Intensity, 0);
    EXPECT_TRUE(d->Night.Enable);  // the room is never dark at night
  }
  // The message is evaluated only when the check fails, and then the list has at least one entry,
  // so front() is valid.
  EXPECT_TRUE(c.errors.empty()) << c.errors.front();
}

}  // namespace
}  // namespace virir::test
