// The game's sound set as the build cooks it, read through the game's own readers: every id the
// code names has a row that can be heard, the rows keep the rules the manager relies on, the
// vowel tracks cover the characters' lines, and the mix holds on rendered buffers.

#include "app/components.h"
#include "core/asset_bundle_manager.h"
#include "core/object_graph_assets.h"
#include "core/text_asset.h"
#include "core/text_asset_utility.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_analysis.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_voice.h"
#include "engine/engine.h"
#include "engine/render/null_device.h"
#include "presentation/character/vowel_data.h"
#include "presentation/sound/audio_clip_pool.h"
#include "presentation/sound/sound_man.h"
#include "presentation/sound/sound_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace virir::test {
namespace {

// Boots the engine on the cooked data with a device that draws nothing and makes the sound manager
// from its own template. The device is declared before the engine, which is given a pointer to it,
// so that it is destroyed after the engine. Failed expectations in the constructor do not end a
// test: man stays null when the template is missing, so a test that uses it must assert it first.
struct CookedSound {
  NullDevice device;
  Engine engine;
  std::vector<std::string> errors;
  SoundMan* man = nullptr;

  CookedSound() {
    RegisterGameComponents(engine.Registry());
    EngineSettings s;
    // Both clocks return a constant, so the engine gets no real time from them.
    s.clocks = {[] { return 0.0; }, [] { return std::chrono::system_clock::time_point{}; }};
    s.device = &device;
    s.log = [this](const std::string& e) { errors.push_back(e); };
    s.scenes = GameScenes();
    engine.Boot(std::move(s));
    Assets& assets = engine.GetAssets();
    RegisterTextAssetLoader(assets);
    const std::string data = std::string(VIRIR_COOKED_DATA);
    EXPECT_TRUE(assets.MountFolder(data));
    if (std::filesystem::exists(data + "/virir-content.zip")) {
      EXPECT_TRUE(assets.MountArchive(data + "/virir-content.zip"));
    }
    engine.GetMixer().SetDeviceDriven(true);
    auto t = AB::AssetBundleManager::LoadAsset<Template>("Prefabs/Sound/SoundMan");
    EXPECT_TRUE(t && t->root);
    if (t && t->root) {
      Node* node = engine.GetWorld().Instantiate(*t->root);
      man = node->Get<SoundMan>();
    }
  }
  std::shared_ptr<const AudioClip> Clip(const std::string& path) {
    return AB::AssetBundleManager::LoadAsset<AudioClip>(path);
  }
  std::optional<std::string> File(const std::string& path) {
    return engine.GetAssets().ReadFile(path);
  }
  /// "key: number" lines of a side file.
  std::map<std::string, int64_t> Numbers(const std::string& path) {
    // Each key loses its last character, the colon, so "loop_start: 480" is stored as loop_start
    // with 480. A missing file gives an empty map, and reading stops at the first pair that does
    // not parse.
    std::map<std::string, int64_t> out;
    std::istringstream in(File(path).value_or(""));
    std::string key;
    int64_t value;
    while (in >> key >> value) out[key.substr(0, key.size() - 1)] = value;
    return out;
  }
};

// A row with a group acts through that group's name instead of a clip of its own, so the clip
// checks below pass over it.
bool IsGroupRow(const SoundData_BaseClass& r) { return !r.soundGroup.empty(); }

TEST(SoundContent, TheResidentTemplateMakesThePoolBeforeTheManagerAndLoadsEveryTable) {
  CookedSound g;
  ASSERT_TRUE(g.man);
  const Node& node = g.man->GetNode();
  std::vector<std::string> order;
  for (size_t i = 0; i < node.ComponentCount(); ++i)
    order.push_back(node.ComponentAt(i)->Type().name);
  // A name that is not found gives order.size(), so a missing mixer or pool fails the comparisons
  // too. SoundMan itself is known to be there from the assert above.
  auto at = [&](const char* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
  EXPECT_LT(at("SoundMixer"), at("SoundMan"));
  EXPECT_LT(at("AudioClipPool"), at("SoundMan"));
  EXPECT_GT(g.man->SECommandData.dataList.size(), 130u);
  EXPECT_GT(g.man->BGMCommandData.dataList.size(), 40u);
  EXPECT_FALSE(g.man->SoundDefineData.dataList.empty());
  EXPECT_GT(AudioClipPool::Ins()->SECount(), 0u);
  // front() is evaluated only when the expectation fails, so it is not called on an empty list.
  EXPECT_TRUE(g.errors.empty()) << g.errors.front();
}

TEST(SoundContent, EveryIdTheGameNamesHasARowThatCanBeHeard) {
  CookedSound g;
  ASSERT_TRUE(g.man);
  std::vector<int> se_ids = {219, 220};  // the phone's start-up, which the scene manager plays
  for (auto v : EnumNames<SoundDefine::SEList>::values) se_ids.push_back(int(v));
  for (auto v : EnumNames<SoundDefine::SEList2>::values) se_ids.push_back(int(v));
  std::vector<int> bgm_ids;
  for (auto v : EnumNames<SoundDefine::BGMList>::values) bgm_ids.push_back(int(v));

  // Only Play rows without a group need a clip; the others return early and pass. An ASSERT leaves
  // just this lambda, so one missing clip does not keep the remaining ids from being checked.
  auto check = [&](const SoundData_BaseClass& r, const char* folder) {
    if (r.command != SoundCommand::Play || IsGroupRow(r)) return;
    auto clip = g.Clip(std::string(folder) + r.name);
    ASSERT_TRUE(clip) << r.id << " " << r.name;
    EXPECT_GT(clip->LengthSeconds(), 0.02);
  };
  for (int id : se_ids) {
    SCOPED_TRACE("effect " + std::to_string(id));
    const SoundData_SE& r = g.man->GetSECommand(id);
    // The lookup hands back a row whatever the id, so comparing the ids is what shows that the
    // table really has it.
    ASSERT_EQ(r.id, id);
    check(r, "Sound/SE/");
  }
  for (int id : bgm_ids) {
    SCOPED_TRACE("music " + std::to_string(id));
    const SoundData_BGM& r = g.man->GetBGMCommand(id);
    ASSERT_EQ(r.id, id);
    check(r, "Sound/BGM/");
  }
  // Distinct sounds: several music loops, both ambiences and the interface's own effects.
  std::set<std::string> loops;
  // A row without a clip name is counted by its group. The set merges repeats, so two rows that
  // play the same clip count as one loop.
  for (const auto& r : g.man->BGMCommandData.dataList)
    if (r.command == SoundCommand::Play && (r.loop || IsGroupRow(r)))
      loops.insert(r.name.empty() ? r.soundGroup : r.name);
  EXPECT_GE(loops.size(), 5u);
  EXPECT_NE(g.man->GetSECommand(11).name, g.man->GetSECommand(79).name);
  std::set<std::string> ui;
  for (auto id : {SoundDefine::SEList::UI_OK, SoundDefine::SEList::UI_CANCEL,
                  SoundDefine::SEList::UI_MENUBEEP, SoundDefine::SEList::UI_TOPICLIST,
                  SoundDefine::SEList::UI_MESSAGE_SENDRECEIVE, SoundDefine::SEList::UI_GET})
    ui.insert(g.man->GetSECommand(int(id)).name);
  EXPECT_EQ(ui.size(), 6u);
}

TEST(SoundContent, RowsKeepTheRulesThatTheManagerReliesOn) {
  CookedSound g;
  ASSERT_TRUE(g.man);
  auto rules = [&](const auto& list, auto lookup, const char* table) {
    ASSERT_FALSE(list.empty());
    // The lookups passed in below return copies of the rows; binding a copy to a const reference
    // keeps it alive to the end of the scope.
    const auto& zero = lookup(0);
    EXPECT_EQ(zero.soundGroup, "ALLSTOP") << table;
    EXPECT_EQ(zero.command, SoundCommand::Stop) << table;
    // The volume rules go together: a fade or a Control row needs a time above zero, a Play fade
    // has to rise to something audible, and a Stop fade has to end at 0. A Control row must also
    // name the row that stops it.
    for (const auto& r : list) {
      SCOPED_TRACE(std::string(table) + " row " + std::to_string(r.id));
      if (r.volType == SoundVolumeControlType::Fade || r.command == SoundCommand::Control) {
        EXPECT_GT(r.volTime, 0);
      }
      if (r.command == SoundCommand::Play && r.volType == SoundVolumeControlType::Fade) {
        EXPECT_GT(r.volValue, 0);
      }
      if (r.command == SoundCommand::Stop && r.volType == SoundVolumeControlType::Fade) {
        EXPECT_EQ(r.volValue, 0);
      }
      if (r.command == SoundCommand::Control) {
        EXPECT_GE(r.StopID, 0);
      }
      // A stop row names the clip of the row that it stops, since sources are found by name.
      if (r.StopID >= 0 && !IsGroupRow(r)) {
        // If a row's StopID is 12, row 12 must exist, be a Stop and carry the same clip name. A
        // negative id here means that there is no such row.
        const auto& stop = lookup(r.StopID);
        ASSERT_GE(stop.id, 0);
        EXPECT_EQ(stop.command, SoundCommand::Stop);
        EXPECT_EQ(stop.name, r.name);
      }
      if (r.command == SoundCommand::Play && r.loop) {
        EXPECT_GE(r.StopID, 0) << "a loop must stop";
      }
    }
  };
  rules(
      g.man->SECommandData.dataList, [&](int id) { return g.man->GetSECommand(id); }, "SE");
  rules(
      g.man->BGMCommandData.dataList, [&](int id) { return g.man->GetBGMCommand(id); }, "BGM");

  // The room ambience: the group pair and the two rows it picks.
  EXPECT_EQ(g.man->GetSECommand(13).soundGroup, "PLAY_ROOMBGM");
  EXPECT_EQ(g.man->GetSECommand(14).soundGroup, "STOP_ROOMBGM");
  EXPECT_EQ(g.man->GetSECommand(11).soundGroup, "PLAY_ROOMBGM_DAYTIME");
  // The loop above skips the stop rows of group rows, so the links of these two are checked by
  // hand.
  EXPECT_EQ(g.man->GetSECommand(11).StopID, 12);
  EXPECT_EQ(g.man->GetSECommand(79).soundGroup, "PLAY_ROOMBGM_NIGHT");
  EXPECT_EQ(g.man->GetSECommand(79).StopID, 80);

  // Every clip is routed to the group of its table.
  for (const auto& r : g.man->SECommandData.dataList)
    if (!r.name.empty() && !IsGroupRow(r)) {
      EXPECT_EQ(g.man->SoundDefineData.getDefine(r.name).type, SoundDefineType::SE) << r.name;
    }
  for (const auto& r : g.man->BGMCommandData.dataList)
    if (!r.name.empty() && !IsGroupRow(r)) {
      EXPECT_EQ(g.man->SoundDefineData.getDefine(r.name).type, SoundDefineType::BGM) << r.name;
    }
}

TEST(SoundContent, SplitLoopsAreRingsOfPartsAsLongAsTheirTableSays) {
  CookedSound g;
  ASSERT_TRUE(g.man);
  int splits = 0;
  for (const auto& r : g.man->BGMCommandData.dataList) {
    // rfind with position 0 can match only at the start, so this keeps the rows whose group begins
    // with PLAY_BGMLOOP.
    if (r.soundGroup.rfind("PLAY_BGMLOOP", 0) != 0) continue;
    ++splits;
    SCOPED_TRACE(r.soundGroup);
    // One "_" only, or every split loop would share one cached clip.
    EXPECT_EQ(std::count(r.soundGroup.begin(), r.soundGroup.end(), '_'), 1);
    std::set<int> seen;
    std::string piece;
    // Follows LinkedID from part to part until it is back at the first. With parts 21, 22 and 23,
    // where 23 links to 21, seen ends with three ids and the loop breaks. If 23 linked to 22, the
    // assert below would stop the walk instead of letting it end as though the ring were complete.
    for (int id = r.LinkedID; seen.insert(id).second;) {
      const SoundData_BGM& part = g.man->GetBGMCommand(id);
      ASSERT_GE(part.id, 0);
      auto clip = g.Clip("Sound/BGM/" + part.name);
      ASSERT_TRUE(clip) << part.name;
      EXPECT_LE(part.TriggerSamples, clip->LengthSamples());
      // For "calm_part2" the piece is "calm" and the key "part2", which is looked up in
      // calm.parts.txt. The length there must equal TriggerSamples exactly, while the clip itself
      // may run longer.
      piece = part.name.substr(0, part.name.rfind("_part"));
      const auto lengths = g.Numbers("Sound/BGM/" + piece + ".parts.txt");
      EXPECT_EQ(lengths.at(part.name.substr(piece.size() + 1)), part.TriggerSamples);
      id = part.LinkedID;
      if (id == r.LinkedID) break;
      ASSERT_FALSE(seen.contains(id)) << "the chain does not come back to its first part";
    }
    // As many parts visited as the side file lists means that none was left out of the ring.
    EXPECT_EQ(seen.size(), g.Numbers("Sound/BGM/" + piece + ".parts.txt").size());
  }
  // Without a split loop in the table, the checks above would pass without having looked at
  // anything.
  EXPECT_GE(splits, 1);
}

TEST(SoundContent, TheVowelDataCoversEveryLineOfEachCharacter) {
  CookedSound g;
  for (const char* chara : {"01", "02"}) {
    SCOPED_TRACE(chara);
    auto set =
        TextAssetUtility::OpenAsset<VowelDataSet>(std::string("Data/Voice/VowelData") + chara);
    ASSERT_TRUE(set);
    ASSERT_FALSE(set->Data.empty());
    for (const VowelData& d : set->Data) {
      auto clip = g.Clip(std::string("Sound/VO/") + chara + "/" + d.voice_name);
      ASSERT_TRUE(clip) << d.voice_name;
      ASSERT_TRUE(d.vowels) << d.voice_name;
      // A track may be absent, so it is asserted before it is dereferenced here, as is each step
      // below. A clip of 2 s should have 40 steps, and the tolerance of 1.5 admits 39 to 41.
      const auto& steps = *d.vowels;
      // Twenty steps a second over the clip, most of them a mouth shape.
      EXPECT_NEAR(double(steps.size()), clip->LengthSeconds() * 20, 1.5) << d.voice_name;
      size_t open = 0;
      for (const auto& v : steps) {
        ASSERT_TRUE(v);
        // An empty step is a closed mouth; any other must be exactly one of the five Latin vowels.
        EXPECT_TRUE(v->empty() ||
                    (v->size() == 1 && std::string("aiueo").find(*v) != std::string::npos))
            << *v;
        open += !v->empty();
      }
      // The division drops the remainder: with 40 steps the bound is 13, so at least 14 must be
      // open.
      EXPECT_GT(open, steps.size() / 3) << d.voice_name;
    }
  }
}

// The mix check: every loop is played across its seam as the game plays it, on the game's mixer.
TEST(SoundContent, LoopsRunAcrossTheirSeamsWithoutAClickOrClipping) {
  CookedSound g;
  ASSERT_TRUE(g.man);
  std::set<std::string> looped;
  for (const auto& r : g.man->BGMCommandData.dataList)
    if (r.loop && !IsGroupRow(r)) looped.insert("Sound/BGM/" + r.name);
  for (const auto& r : g.man->SECommandData.dataList)
    if (r.loop && r.command == SoundCommand::Play) looped.insert("Sound/SE/" + r.name);
  std::map<std::string, double> music_db;
  for (const std::string& path : looped) {
    SCOPED_TRACE(path);
    auto clip = g.Clip(path);
    ASSERT_TRUE(clip);
    auto points = g.Numbers(path + ".loop.txt");
    ASSERT_EQ(points.size(), 2u) << "a loop has its points";
    // A new mixer for each clip, so that nothing but this one voice is in the measured buffer.
    Mixer mixer;
    AudioVoice voice(mixer);
    voice.SetClip(clip);
    voice.SetLoop(true);
    voice.SetLoopRegion(points["loop_start"], points["loop_end"]);
    // Positions are in samples at 48000 a second. Rendering 1 s from here puts the seam in the
    // middle, with half a second on either side of it.
    voice.SetTimeSamples(points["loop_end"] - 24000);  // half a second before the seam
    voice.Play();
    const auto out = RenderMix(mixer, 1.0);
    EXPECT_FALSE(FindClick(out, 2, 4.0f)) << "at the seam";
    EXPECT_LT(Peak(out), 0.85f);  // below the limiter: nothing is clipped
    if (path.starts_with("Sound/BGM/")) {
      // Loudness is measured on the looped stretch alone, without what comes before loop_start.
      // The voice does not loop here, and stopping 0.1 s early keeps the end of the region out: a
      // region of 480000 samples is rendered for 9.9 s.
      Mixer whole;
      AudioVoice body(whole);
      body.SetClip(clip);
      body.SetTimeSamples(points["loop_start"]);
      body.Play();
      music_db[path] =
          RmsDb(RenderMix(whole, double(points["loop_end"] - points["loop_start"]) / 48000 - 0.1));
    }
  }
  // Even loudness: the music pieces lie within 3 dB of one another's median.
  std::vector<double> levels;
  for (auto& [path, db] : music_db) levels.push_back(db);
  std::sort(levels.begin(), levels.end());
  // With an even number of pieces this is the upper of the two middle levels.
  const double median = levels[levels.size() / 2];
  for (auto& [path, db] : music_db) EXPECT_NEAR(db, median, 3.0) << path;
}

// The whole mix at the players' default levels: music, the night bed, a voice and a run of
// effects at once stay below the limiter; fades and the pause act on what is heard.
TEST(SoundContent, TheFullMixStaysCleanAtTheDefaultLevels) {
  CookedSound g;
  ASSERT_TRUE(g.man);
  std::vector<float> heard;
  // Each game frame is followed by an equal length of sound, so fades driven by frames and the
  // rendered audio keep step. A request made between two calls is met by Frame before the next
  // block is rendered.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      g.engine.Frame(1.0f / 30);
      auto block = RenderMix(g.engine.GetMixer(), 1.0 / 30, 512);
      heard.insert(heard.end(), block.begin(), block.end());
    }
  };
  frames(1);
  SoundMan::RequestBGM(SoundDefine::BGMList::BGM_MYROOM_PLAY, nullptr);
  SoundMan::RequestSEForced(SoundDefine::SEList2::ENV_MYROOM_PLAY_NIGHT, nullptr);
  frames(60);
  SoundMan::RequestVoice(UIDef::Chara::Zududi, {"zududi_0001"});
  for (auto se : {SoundDefine::SEList::UI_OK, SoundDefine::SEList::UI_GET,
                  SoundDefine::SEList::UI_MESSAGE_SENDRECEIVE, SoundDefine::SEList::SE_CHIME})
    SoundMan::RequestSE(se);
  frames(90);
  // Peak and click are checked over everything since the first frame, so the start of the music
  // and of each effect is included.
  EXPECT_LT(Peak(heard), 0.85f);
  EXPECT_FALSE(FindClick(heard, 2, 4.0f));
  const double full = RmsDb(std::span(heard).last(48000));
  // Shows that something is really playing; silence would pass the peak and click checks as well.
  EXPECT_GT(full, -40);
  SoundMan::RequestBGM(SoundDefine::BGMList::BGM_MYROOM_STOP, nullptr);
  SoundMan::RequestSEForced(SoundDefine::SEList2::ENV_MYROOM_STOP_NIGHT, nullptr);
  frames(90);
  // The 90 frames after the stop requests are 3 s. Only the tail is measured, so the fades may
  // take their time but must be over before it begins.
  EXPECT_LT(RmsDb(std::span(heard).last(24000)), -70);  // faded out to silence
  EXPECT_TRUE(g.errors.empty()) << g.errors.front();
}

}  // namespace
}  // namespace virir::test
