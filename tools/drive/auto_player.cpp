#include "auto_player.h"

#include "app/game.h"
#include "app/inspector.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "flow/main_system.h"
#include "phone/tutorial_man.h"
#include "progress/scenario_man.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace virir {

namespace {

constexpr double kStepSeconds = 0.25;  // a patient player: one press, then a look
constexpr double kStuckSeconds = 600;  // game seconds without the story moving: give up
constexpr int kMaxSteps = 200000;
constexpr uint64_t kRandomRestartOdds = 700;  // about one kill for each three minutes of play

bool Has(std::string_view s, std::string_view part) { return s.find(part) != s.npos; }

bool EndsWith(std::string_view path, std::string_view end) {
  return path.size() >= end.size() && path.substr(path.size() - end.size()) == end;
}

const SeenControl* Pressable(const Seen& seen, std::string_view path_end) {
  for (const SeenControl& c : seen.controls)
    if (c.pressable && EndsWith(c.path, path_end)) return &c;
  return nullptr;
}

const SeenControl* PressableLabel(const Seen& seen, std::string_view label) {
  for (const SeenControl& c : seen.controls)
    if (c.pressable && Has(c.label, label)) return &c;
  return nullptr;
}

bool Shows(const Seen& seen, std::string_view text) {
  return std::any_of(seen.texts.begin(), seen.texts.end(),
                     [&](const SeenText& t) { return Has(t.text, text); });
}

// Labels a player reads as "go on" in a dialog, best first.
constexpr std::array kYes = {"同意", "開始", "確定", "決定", "OK",  "好",
                             "是",   "繼續", "接聽", "前往", "關閉"};
// What a player who wants the story does not press: skips, the logs, the settings.
constexpr std::array kAvoid = {"跳過", "回標題", "回到標題", "刪除", "設定", "Btn_Log", "Setting"};
// The ways back out, pressed when a side screen is open or nothing else has helped for a while.
constexpr std::array kLeave = {"Btn_Back", "Btn_Home", "Close", "關閉"};
constexpr double kLeaveAfter = 20;  // game seconds

template <size_t N>
bool Matches(const SeenControl& c, const std::array<const char*, N>& words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* a) { return Has(c.label, a) || Has(c.path, a); });
}

}  // namespace

AutoPlayer::AutoPlayer(Hands hands, uint64_t seed)
    : hands_(std::move(hands)), state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

uint64_t AutoPlayer::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return state_;
}

// Passed: the row is completed (or, for a player who stops at its start, its event plays). The
// endless row never is: reaching it is the end of the story.
bool AutoPlayer::Arrived(std::string_view until) {
  ScenarioMan* story = ScenarioMan::HasInstance() ? ScenarioMan::Ins() : nullptr;
  if (!story || story->InProgressID().empty()) return false;
  if (style_.begun && story->ExecutionID() == until) return true;
  if (story->IsEndlessMode() && story->InProgressID() == until) return true;
  try {
    return story->GetFlagState(until) == FlagProgress::Completed;
  } catch (...) {
    return story->IsMoreProgressID(until);
  }
}

// The story is over and the row was not passed: an ending the choices did not lead to.
bool AutoPlayer::Missed(std::string_view until) {
  ScenarioMan* story = ScenarioMan::HasInstance() ? ScenarioMan::Ins() : nullptr;
  return story && story->IsEndlessMode() && !Arrived(until);
}

// The ending the story took, if it has taken one, for the log.
std::string AutoPlayer::Ending(int chara) {
  ScenarioMan* story = ScenarioMan::HasInstance() ? ScenarioMan::Ins() : nullptr;
  if (!story) return {};
  for (char k : {'0', '1', '2'}) {
    const std::string id = fmt::format("ev{}_068{}", chara, k);
    try {
      if (story->GetFlagState(id) == FlagProgress::Completed) return ", ending " + id;
    } catch (...) {
    }
  }
  return {};
}

// Where the story stands: its row in progress and the row whose event plays, the tutorial's row
// and the time of day. Any change counts as the story moving.
std::string AutoPlayer::Progress() {
  ScenarioMan* story = ScenarioMan::HasInstance() ? ScenarioMan::Ins() : nullptr;
  if (!story) return {};
  const TutorialMan* tutorial = TutorialMan::HasInstance() ? TutorialMan::Ins() : nullptr;
  const MainSystem* main = MainSystem::HasInstance() ? MainSystem::Ins() : nullptr;
  return fmt::format("{}|{}|{}|{}", story->InProgressID(), story->ExecutionID(),
                     tutorial ? tutorial->InprogressID() : "",
                     main ? int(main->TimeZoneNow()) : -1);
}

bool AutoPlayer::Play(int chara, std::string_view until, Style style, std::string& error) {
  style_ = style;
  saves_ = hands_.saves();
  std::string last_progress;
  std::string last_scene;
  double still = 0;
  double played = 0;  // game seconds, about
  for (int step = 0; step < kMaxSteps; ++step, played += kStepSeconds) {
    if (!hands_.logged_error().empty()) {
      error = "the game logged: " + hands_.logged_error();
      return false;
    }
    const Seen seen = hands_.look();
    // In the other man's story (a new game that someone else started), the ids of this one's
    // rows mean nothing: back to the title, whose rules pick this man.
    const MainSystem* main = MainSystem::HasInstance() ? MainSystem::Ins() : nullptr;
    const bool before_title = seen.scene == "Boot" || seen.scene == "Logo" || seen.scene == "Title";
    if (main && !before_title && main->CharacterNoNow() != chara - 1) {
      if (!hands_.restart()) {
        error = "the game did not start again";
        return false;
      }
      continue;
    }
    if (Arrived(until)) {
      std::printf("play: passed %.*s after %.0f s of play%s\n", int(until.size()), until.data(),
                  played, Ending(chara).c_str());
      return true;
    }
    if (Missed(until)) {
      error = fmt::format("the story ended at '{}' without passing {}", Progress(), until);
      return false;
    }
    const std::string progress = Progress();
    if (progress != last_progress || seen.scene != last_scene) {
      // Each move is logged, so that a long run shows where its time went.
      if (progress != last_progress) {
        std::printf("play: %7.1f s  %s\n", played, progress.c_str());
        std::fflush(stdout);
      }
      last_progress = progress;
      last_scene = seen.scene;
      still = 0;
    } else if ((still += kStepSeconds) > kStuckSeconds) {
      error = fmt::format("the story stopped at '{}' in {}", progress, seen.scene);
      for (const SeenText& t : seen.texts) error += "\n  text \"" + t.text + "\"";
      for (const SeenControl& c : seen.controls)
        if (c.pressable) error += "\n  control " + c.path;
      if (const std::string shot = hands_.shot(); !shot.empty()) error += "\n  screen: " + shot;
      return false;
    }
    if (!StepOnce(chara, still) || !MaybeRestart(error)) {
      if (error.empty()) error = "the game could not go on";
      return false;
    }
  }
  error = "the story did not end within the step limit";
  return false;
}

// A kill right after each save shows that the save alone carries the story on; one now and then
// shows the same for whatever moment it lands in.
bool AutoPlayer::MaybeRestart(std::string& error) {
  if (!style_.restarts) return true;
  const std::string saves = hands_.saves();
  const bool saved = saves != saves_;
  saves_ = saves;
  if (!saved && Next() % kRandomRestartOdds != 0) return true;
  ++restarts_;
  save_restarts_ += saved;
  typed_ = false;
  if (hands_.restart()) return true;
  error = "the game did not start again after a kill";
  return false;
}

// One look and at most one press. The first rule that knows the screen acts.
bool AutoPlayer::StepOnce(int chara, double still) {
  const Seen seen = hands_.look();
  auto press = [&](const SeenControl* c) {
    if (!c) return false;
    hands_.tap(c->centre);
    return true;
  };
  const auto wait = [&] { return hands_.wait(kStepSeconds); };

  // The terms of use, once.
  if (press(PressableLabel(seen, "同意並開始"))) return wait();

  // The name entry: each empty field in turn, two keys of the key panel and its done key; then
  // the dialog's own button, below.
  if (Pressable(seen, "KeyPanel/Sheet/Row6/完成")) {
    const SeenControl* key = nullptr;
    if (keys_ < 2) {
      std::vector<const SeenControl*> letters;
      for (const SeenControl& c : seen.controls)
        if (c.pressable && Has(c.path, "KeyPanel/Sheet/") && !Has(c.path, "Row6/"))
          letters.push_back(&c);
      if (!letters.empty()) key = letters[Next() % letters.size()];
    }
    ++keys_;
    return press(key ? key : Pressable(seen, "KeyPanel/Sheet/Row6/完成")), wait();
  }
  keys_ = 0;
  for (const char* field : {"InputField00", "InputField01"})
    if (const SeenControl* c = Pressable(seen, field); c && c->label.empty())
      return press(c), wait();

  // A dialog has the last word: its best "go on" button.
  std::vector<const SeenControl*> dialog;
  for (const SeenControl& c : seen.controls)
    if (c.pressable && Has(c.path, "Dialog")) dialog.push_back(&c);
  if (!dialog.empty()) {
    for (const char* yes : kYes)
      for (const SeenControl* c : dialog)
        if (Has(c->label, yes) || EndsWith(c->path, std::string("_") + yes))
          return press(c), wait();
    return press(dialog.front()), wait();
  }

  // A choice: the player's leaning, or the seed's.
  std::vector<const SeenControl*> choices;
  for (const SeenControl& c : seen.controls)
    if (c.pressable && (Has(c.path, "SelectAnswers") || Has(c.path, "pre_txt_select")))
      choices.push_back(&c);
  if (!choices.empty()) {
    const size_t pick = style_.lean >= 0 ? std::min<size_t>(size_t(style_.lean), choices.size() - 1)
                                         : Next() % choices.size();
    return press(choices[pick]), wait();
  }

  // The title: start, pick the character, continue when there is something to continue.
  if (seen.scene == "Title") {
    if (press(Pressable(seen, "TitleStart"))) return wait();
    const char* name = chara == 1 ? "祖杜迪" : "杜夫";
    if (Pressable(seen, "ButtonNewGame") && !Shows(seen, name)) {
      // The other man shows: the arrow that leads away from him (the last has no right arrow).
      if (!press(Pressable(seen, "CharaSelect/UI/ButtonR")))
        press(Pressable(seen, "CharaSelect/UI/ButtonL"));
      return wait();
    }
    if (press(Pressable(seen, "ButtonContinue")) || press(PressableLabel(seen, "繼續")))
      return wait();
    if (press(Pressable(seen, "ButtonNewGame"))) return wait();
  }

  // The name entry: a name typed once on the keyboard, then the dialog's own buttons above.
  if (!hands_.keyboard_open()) {
    typed_ = false;
  } else if (!typed_) {
    typed_ = true;
    hands_.type("小澄");
    return wait();
  }

  // The phone's home: a visit when one can be asked for, else the town, else a rest; the order a
  // player who follows Duda's hints keeps.
  if (seen.scene == "MainMenu") {
    for (const char* button : {"Home/Menu/Button08", "Home/Menu/Button05", "Home/Menu/Button09"})
      if (press(Pressable(seen, button))) return wait();
  }

  // The map: a place that shows an event's mark, else any open place.
  std::vector<const SeenControl*> places, marked;
  for (const SeenControl& c : seen.controls) {
    if (!c.pressable || !Has(c.path, "/Btn_MapIcon") || EndsWith(c.path, "Btn_MapIcon00")) continue;
    places.push_back(&c);
    const Node* mark = hands_.game().GetEngine().GetWorld().FindPath(c.path + "/Status");
    const UiImage* badge = mark ? mark->Get<UiImage>() : nullptr;
    if (badge && badge->IsActiveAndEnabled()) marked.push_back(&c);
  }
  if (!marked.empty()) return press(marked[Next() % marked.size()]), wait();
  // No mark on this page: the next page as often as an unmarked place.
  if (!places.empty()) {
    std::vector<const SeenControl*> arrows;
    for (const char* arrow : {"DirectionKey/ButtonL", "DirectionKey/ButtonR"})
      if (const SeenControl* c = Pressable(seen, arrow)) arrows.push_back(c);
    if (!arrows.empty() && Next() % 2 == 0) return press(arrows[Next() % arrows.size()]), wait();
    return press(places[Next() % places.size()]), wait();
  }

  // A side screen (the back log) is closed again.
  const bool side = std::any_of(seen.controls.begin(), seen.controls.end(), [](const auto& c) {
    return c.pressable && Has(c.path, "BackLog");
  });
  std::vector<const SeenControl*> leave;
  for (const SeenControl& c : seen.controls)
    if (c.pressable && Matches(c, kLeave)) leave.push_back(&c);
  if (side && !leave.empty()) return press(leave.front()), wait();

  // Anything else: a pressable control that keeps to the story, chosen by the seed; with none, a
  // tap on the text, where a reader's thumb goes; a way out once that has not helped for a while.
  // The title has no text to turn: a tap there lands on the strip of pages, whose buttons hide
  // while it turns and whose settle outlasts a step, so a tap each step would keep them hidden.
  std::vector<const SeenControl*> options;
  for (const SeenControl& c : seen.controls)
    if (c.pressable && !Matches(c, kAvoid) && !Matches(c, kLeave)) options.push_back(&c);
  if (!options.empty()) {
    press(options[Next() % options.size()]);
  } else if (still > kLeaveAfter && !leave.empty()) {
    press(leave[Next() % leave.size()]);
  } else if (seen.scene != "Title") {
    hands_.tap({540, 1650});
  }
  return wait();
}

}  // namespace virir
