// The real game against the floor (bench/floor): the driver's player takes one character from an
// empty home through the whole story, with real taps only, on the scripted platform at 540 x 960,
// its saves written on a thread as the desktop game writes them.
//
//   bench_game [--headless] [--chara 1|2] [--until "SCENARIO_ID [lean N]"] [--seed N] [--changes]
//
// Headless, as the driver runs (the draw lists are built, nothing is drawn), it prints
//   story_game_s story_wall_s story_cpu_s   game time, wall time and CPU time of the whole story
//                                           (on a busy machine the CPU time is the fairer one)
// Drawn, with every frame drawn on a surface of the screen's size and finished, and paced, as a
// window would:
//   p99_ms_<screen>, frames_<screen>   99th percentile frame of the title, home, map, an event and
//                                      a visit, outside the scene changes, and how many there were
//   change_s, change_frame_ms          the slowest scene change apart from its fades, and the
//                                      longest frame of any change (fades included)
//   start_s                            the slower of New Game, at the story's start, and Continue,
//                                      on the game started again at its end, apart from the fades
//   longest_frame_ms                   the longest frame of the whole story
//   peak_rss_mib, rss_mib_ep<N>        peak resident memory over the story, and the resident
//                                      memory as each episode opens
//   still_cpu_title, still_cpu_end     CPU of one core, in percent, on the title and on the screen
//                                      the story ends on, with frames paced as the window paces
//                                      them; still_drawn_* of still_frames drew a new picture
//
// --changes lists each scene change on the standard error as it ends: where it went, its time
// apart from the fades, its longest frame with the stage that frame began in, and the resident
// memory before it, at its highest (with the stage) and after it; each frame over 100 ms, in or
// out of a change, with its scene and stage; and at the end where the peak was reached.
//
// A change's time counts each frame as the longer of its work and its share of game time, as the
// window's loop would run it; a frame of a fade's stage in which no fade runs (the fade-in waits
// for the new scene's pictures to go up) counts too. The phone's start-up animation stands in for
// the fades of the change that plays it, which waits for the animation as another waits for its
// fades: there only the time by which a frame overruns its share counts, the wait that the loading
// adds to the animation. SDL_VIDEODRIVER=offscreen runs it with no display.

#include "../tools/drive/driver.h"
#include "app/game.h"
#include "core/enum_text.h"
#include "engine/render/render_device.h"
#include "flow/fade_manager.h"
#include "flow/scene_man.h"
#include "platform/heap_tuning.h"
#include "process_clock.h"
#include "progress/scenario_man.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace virir;
using bench::Clock;
using bench::CpuSeconds;
using bench::Since;
using bench::StatusMib;

constexpr int kWidth = 540, kHeight = 960;
// A frame longer than this is listed by itself under --changes.
constexpr double kLongFrame_s = 0.1;

int Fail(const std::string& m) {
  std::fprintf(stderr, "game_bench: %s\n", m.c_str());
  return 1;
}

bool IsFade(SceneMan::State s) {
  using S = SceneMan::State;
  return s == S::FadeOut || s == S::FadeIn || s == S::VirirFadeOut || s == S::VirirFadeIn;
}

constexpr size_t kStates = 11;
const char* StateName(SceneMan::State s) {
  static constexpr std::array<const char*, kStates> kNames = {
      "None",   "FadeOut",      "SceneUnload",      "DataLoad",       "ResourceLoad", "SceneLoad",
      "FadeIn", "VirirFadeOut", "VirirSceneUnload", "VirirSceneLoad", "VirirFadeIn"};
  return size_t(s) < kNames.size() ? kNames[size_t(s)] : "?";
}

// The screens whose frames are held against the floor.
enum Screen { kTitle, kHome, kMap, kEvent, kVisit, kScreens, kOther = kScreens };
constexpr std::array<const char*, kScreens> kScreenNames = {"title", "home", "map", "event",
                                                            "visit"};

Screen ScreenOf(const SceneMan& scenes) {
  switch (scenes.CurrentScene()) {
    case SceneMan::Scene::Title:
      return kTitle;
    case SceneMan::Scene::MainMenu:
      return kHome;
    case SceneMan::Scene::Adventure: {
      const ScenarioMan* story = ScenarioMan::Ins();
      const bool event = story && !story->ExecutionID().empty();
      return event ? kEvent : kMap;
    }
    case SceneMan::Scene::Visitation:
      return kVisit;
    default:
      return kOther;
  }
}

// The episode of a main-line row ("ev1_0340" is in episode 3); -1 for any other.
int EpisodeOf(const std::string& id) {
  if (id.size() < 7 || id.compare(0, 2, "ev") != 0 || id[3] != '_' || id[4] != '0') return -1;
  return id[5] >= '0' && id[5] <= '9' ? id[5] - '0' : -1;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(std::ceil(p * double(v.size()))) - 1)];
}

// Everything the frames of a drawn run tell.
struct Measure {
  bool drawn = false;
  double game_s = 0;
  std::array<std::vector<double>, kScreens> frames_ms;
  double longest_frame_ms = 0;
  double change_s = 0, start_s = 0, change_frame_ms = 0;
  std::map<int, double> episode_rss_mib;
  bool list_changes = false;

  // The change that runs now: where it came from, its time apart from the fades, and whether it
  // was asked for on the title (New Game or Continue).
  bool changing = false;
  bool from_title = false;
  double load_s = 0;
  // For the list: the change's frames, the wall time of each stage, and its longest frame with the
  // stage that frame began in. A change ends before its new scene shows, so it is listed a frame
  // later, when the scene it went to is known.
  struct Listed {
    SceneMan::Scene from = SceneMan::Scene::InVaild_;
    double at_s = 0, load_s = 0, longest_ms = 0;
    int frames = 0;
    SceneMan::State longest_state = SceneMan::State::None;
    std::array<double, kStates> stage_s{};
    std::array<int, kStates> stage_frames{};
    double rss_from_mib = 0, rss_high_mib = 0, rss_to_mib = 0;
    SceneMan::State rss_high_state = SceneMan::State::None;
  };
  Listed listed;
  bool list_pending = false;
  SceneMan::State before = SceneMan::State::None;
  Clock::time_point started;
  // Under --changes: the resident memory after the last frame, and where the peak was reached.
  double rss_mib = 0, peak_mib = 0, peak_at_s = 0;
  std::string peak_where;

  void Before() {
    const SceneMan* scenes = SceneMan::Ins();
    before = scenes ? scenes->CurrentState() : SceneMan::State::None;
    started = Clock::now();
  }

  void After(Game& game) {
    if (drawn) glFinish();  // a software rasteriser may defer the work: count it in this frame
    const double wall = Since(started);
    const double period = 1.0 / std::max(1, game.TargetFps());
    // As the window's loop runs them, the next frame begins when this one's share of time is up,
    // so the store's worker has the time that it would have there.
    if (drawn) std::this_thread::sleep_until(started + std::chrono::duration<double>(period));
    game_s += period;
    longest_frame_ms = std::max(longest_frame_ms, wall * 1000);
    if (const ScenarioMan* story = ScenarioMan::Ins()) {
      const int episode = EpisodeOf(story->InProgressID());
      if (episode >= 0 && !episode_rss_mib.count(episode)) {
        episode_rss_mib[episode] = StatusMib("VmRSS:");
        const DeviceResources r = game.Device().Resources();
        constexpr double kMib = 1024.0 * 1024.0;
        std::fprintf(stderr,
                     "game_bench: episode %d after %.0f s of play; the device holds %zu textures "
                     "(%.1f MiB), %zu meshes (%.1f MiB), %zu targets (%.1f MiB)\n",
                     episode, game_s, r.textures, double(r.texture_bytes) / kMib, r.meshes,
                     double(r.mesh_bytes) / kMib, r.targets, double(r.target_bytes) / kMib);
      }
    }
    const SceneMan* found = SceneMan::Ins();
    if (!found) return;
    const SceneMan& scenes = *found;
    const double rss_before_mib = rss_mib;
    if (list_changes) {
      if (wall > kLongFrame_s)
        std::fprintf(stderr, "game_bench: at %.1f s, a frame of %.1f ms in %s (begun in %s)\n",
                     game_s, wall * 1000, std::string(EnumName(scenes.CurrentScene())).c_str(),
                     StateName(before));
      rss_mib = StatusMib("VmRSS:");
      if (rss_mib > peak_mib) {
        peak_mib = rss_mib, peak_at_s = game_s;
        peak_where =
            std::string(EnumName(scenes.CurrentScene())) + " (begun in " + StateName(before) + ")";
      }
    }
    if (scenes.IsSceneChange()) {
      if (!changing) {
        changing = true;
        from_title = scenes.CurrentScene() == SceneMan::Scene::Title;
        load_s = 0;
        listed = {.from = scenes.CurrentScene(), .at_s = game_s, .rss_from_mib = rss_before_mib};
      }
      if (rss_mib > listed.rss_high_mib)
        listed.rss_high_mib = rss_mib, listed.rss_high_state = before;
      if (scenes.IsStartUpChange())
        load_s += std::max(0.0, wall - period);
      else if (!IsFade(before) || !IsFade(scenes.CurrentState()) || !FadeManager::IsFade())
        load_s += std::max(wall, period);
      change_frame_ms = std::max(change_frame_ms, wall * 1000);
      ++listed.frames;
      if (size_t(before) < kStates) {
        listed.stage_s[size_t(before)] += wall;
        ++listed.stage_frames[size_t(before)];
      }
      if (wall * 1000 > listed.longest_ms)
        listed.longest_ms = wall * 1000, listed.longest_state = before;
      return;
    }
    if (list_pending) {
      listed.rss_to_mib = rss_mib;
      List(scenes.CurrentScene());
    }
    if (changing) {
      changing = false;
      (from_title ? start_s : change_s) = std::max(from_title ? start_s : change_s, load_s);
      listed.load_s = load_s;
      list_pending = list_changes;
    }
    if (const Screen s = ScreenOf(scenes); s != kOther) frames_ms[s].push_back(wall * 1000);
  }

  void List(SceneMan::Scene to) {
    list_pending = false;
    std::string stages;
    for (size_t s = 0; s < kStates; ++s)
      if (listed.stage_s[s] > 0)
        stages += " " + std::string(StateName(SceneMan::State(s))) + "=" +
                  std::to_string(int(std::lround(listed.stage_s[s] * 1000))) + "/" +
                  std::to_string(listed.stage_frames[s]);
    std::fprintf(stderr,
                 "game_bench: at %.1f s, %s to %s: %.3f s apart from the fades, %d frames, "
                 "longest %.1f ms (begun in %s); ms/frames by stage:%s; resident %.0f MiB, at "
                 "most %.0f (in %s), then %.0f\n",
                 listed.at_s, std::string(EnumName(listed.from)).c_str(),
                 std::string(EnumName(to)).c_str(), listed.load_s, listed.frames, listed.longest_ms,
                 StateName(listed.longest_state), stages.c_str(), listed.rss_from_mib,
                 listed.rss_high_mib, StateName(listed.rss_high_state), listed.rss_to_mib);
  }
};

// The screen as it is for a few seconds, its frames paced as the window's loop paces them: a
// frame when one is due, asleep in between.
struct Still {
  double cpu_percent = 0;  // of one core
  int drawn = 0;           // frames that drew a new picture; an animated screen draws them all
  int frames = 0;
};

Still MeasureStill(Driver& driver, Game*& game, double seconds) {
  std::string error;
  const double period = 1.0 / std::max(1, game ? game->TargetFps() : 30);
  char wait[64];
  std::snprintf(wait, sizeof wait, "wait %.9f", period);
  const double cpu0 = CpuSeconds();
  const Clock::time_point wall0 = Clock::now();
  Still still;
  still.frames = int(seconds / period);
  for (int i = 0; i < still.frames; ++i) {
    driver.Run(wait, error);
    if (game && game->GetEngine().Drew()) ++still.drawn;
    std::this_thread::sleep_until(wall0 + std::chrono::duration<double>(period * (i + 1)));
  }
  still.cpu_percent = (CpuSeconds() - cpu0) / Since(wall0) * 100;
  return still;
}

}  // namespace

int main(int argc, char** argv) {
  virir::TuneHeap();  // as the game's main does
  bool headless = false;
  int chara = 1;
  std::string until;
  uint64_t seed = 1;
  bool list_changes = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--headless") {
      headless = true;
    } else if (a == "--chara" && value) {
      chara = std::atoi(argv[++i]);
    } else if (a == "--until" && value) {
      until = argv[++i];
    } else if (a == "--seed" && value) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--changes") {
      list_changes = true;
    } else {
      return Fail(
          "usage: bench_game [--headless] [--chara 1|2] [--until \"SCENARIO_ID [lean N]\"] "
          "[--seed N] [--changes]");
    }
  }
  if (chara != 1 && chara != 2) return Fail("--chara is 1 or 2");
  // The endless row, which follows every ending: the whole story.
  if (until.empty()) until = "ev" + std::to_string(chara) + "_0695";

  char pattern[] = "/tmp/virir-bench.XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) return Fail("no temporary folder");

  Measure measure;
  measure.drawn = !headless;
  measure.list_changes = list_changes;
  Game* game = nullptr;
  Driver::Options options;
  options.home = home;
  options.seed = seed;
  options.screen = {float(kWidth), float(kHeight)};
  options.present = !headless;
  options.background_writes = true;
  options.before_frame = [&] { measure.Before(); };
  options.after_frame = [&](Game& g) {
    game = &g;
    measure.After(g);
  };

  int status = 0;
  {
    Driver driver(options);
    std::string error;
    if (!driver.Boot(error)) return Fail(error);
    if (!headless && !SDL_GL_GetCurrentContext()) return Fail("OpenGL ES 3.0 is needed");

    Still still_title;
    if (!headless) {
      // The title, once the terms of use are agreed to and the title has settled.
      if (!driver.Run("tap \"同意並開始\"", error) || !driver.Run("until TitleStart", error) ||
          !driver.Run("wait 3", error))
        return Fail(error);
      still_title = MeasureStill(driver, game, 3);
    }

    const double game0 = measure.game_s;
    const double cpu0 = CpuSeconds();
    const Clock::time_point wall0 = Clock::now();
    if (!driver.Run("play " + std::to_string(chara) + " until " + until, error)) {
      std::fprintf(stderr, "game_bench: the story stopped: %s\n%s", error.c_str(),
                   driver.Look().c_str());
      status = 1;
    }
    const double wall = Since(wall0);
    const double cpu = CpuSeconds() - cpu0;
    const double game_s = measure.game_s - game0;

    if (headless) {
      std::printf("story_game_s=%.1f story_wall_s=%.1f story_cpu_s=%.1f\n", game_s, wall, cpu);
    } else {
      driver.Run("wait 5", error);
      const Still still_end = MeasureStill(driver, game, 3);
      const double peak_mib = StatusMib("VmHWM:");
      // The game started again, and the story continued from its last save.
      for (const char* line : {"restart", "until TitleStart", "wait 3", "tap TitleStart", "wait 3",
                               "tap ButtonContinue", "wait 8"})
        if (!driver.Run(line, error)) {
          std::fprintf(stderr, "game_bench: Continue failed at \"%s\": %s\n", line, error.c_str());
          status = 1;
          break;
        }
      for (size_t s = 0; s < kScreens; ++s)
        std::printf("p99_ms_%s=%.2f frames_%s=%zu ", kScreenNames[s],
                    Percentile(measure.frames_ms[s], 0.99), kScreenNames[s],
                    measure.frames_ms[s].size());
      std::printf("change_s=%.3f start_s=%.3f change_frame_ms=%.1f longest_frame_ms=%.1f ",
                  measure.change_s, measure.start_s, measure.change_frame_ms,
                  measure.longest_frame_ms);
      std::printf("peak_rss_mib=%.1f ", peak_mib);
      for (const auto& [episode, mib] : measure.episode_rss_mib)
        std::printf("rss_mib_ep%d=%.1f ", episode, mib);
      std::printf(
          "still_cpu_title=%.1f still_drawn_title=%d still_cpu_end=%.1f still_drawn_end=%d "
          "still_frames=%d\n",
          still_title.cpu_percent, still_title.drawn, still_end.cpu_percent, still_end.drawn,
          still_end.frames);
      if (list_changes)
        std::fprintf(stderr, "game_bench: the peak of %.1f MiB was reached at %.1f s in %s\n",
                     measure.peak_mib, measure.peak_at_s, measure.peak_where.c_str());
      const std::string look = driver.Look();
      std::fprintf(stderr, "game_bench: the story ended on the %s\n",
                   look.substr(0, look.find('\n')).c_str());
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return status;
}
