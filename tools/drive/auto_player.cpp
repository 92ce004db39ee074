#include "auto_player.h"

#include "app/game.h"
#include "app/inspector.h"
#include "progress/scenario_man.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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
constexpr std::array kYes = {"同意", "開始", "確定", "好",   "是",
                             "繼續", "接聽", "前往", "關閉", "OK"};
// What a player who wants the story would not press while anything else is there.
constexpr std::array kAvoid = {"跳過", "回標題",   "回到標題",   "刪除",
                               "設定", "Btn_Back", "Btn_Setting"};

bool Avoided(const SeenControl& c) {
  return std::any_of(kAvoid.begin(), kAvoid.end(),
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

bool AutoPlayer::Arrived(std::string_view until) {
  ScenarioMan* story = ScenarioMan::HasInstance() ? ScenarioMan::Ins() : nullptr;
  if (!story || story->InProgressID().empty()) return false;
  try {
    return story->GetFlagState(until) == FlagProgress::Completed;
  } catch (...) {
    return story->IsMoreProgressID(until);
  }
}

std::string AutoPlayer::Progress() {
  ScenarioMan* story = ScenarioMan::HasInstance() ? ScenarioMan::Ins() : nullptr;
  if (!story) return {};
  return story->InProgressID() + "|" + story->ExecutionID();
}

bool AutoPlayer::Play(int chara, std::string_view until, Style style, std::string& error) {
  style_ = style;
  saves_ = hands_.saves();
  std::string last_progress;
  std::string last_scene;
  double still = 0;
  for (int step = 0; step < kMaxSteps; ++step) {
    if (!hands_.logged_error().empty()) {
      error = "the game logged: " + hands_.logged_error();
      return false;
    }
    if (Arrived(until)) return true;
    const std::string progress = Progress();
    const Seen seen = hands_.look();
    if (progress != last_progress || seen.scene != last_scene) {
      last_progress = progress;
      last_scene = seen.scene;
      still = 0;
    } else if ((still += kStepSeconds) > kStuckSeconds) {
      error = fmt::format("the story stopped at '{}' in {}", progress, seen.scene);
      for (const SeenText& t : seen.texts) error += "\n  text \"" + t.text + "\"";
      for (const SeenControl& c : seen.controls)
        if (c.pressable) error += "\n  control " + c.path;
      return false;
    }
    if (!StepOnce(chara) || !MaybeRestart(error)) {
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
  typed_ = false;
  if (hands_.restart()) return true;
  error = "the game did not start again after a kill";
  return false;
}

// One look and at most one press. The first rule that knows the screen acts.
bool AutoPlayer::StepOnce(int chara) {
  const Seen seen = hands_.look();
  auto press = [&](const SeenControl* c) {
    if (!c) return false;
    hands_.tap(c->centre);
    return true;
  };
  const auto wait = [&] { return hands_.wait(kStepSeconds); };

  // The terms of use, once.
  if (press(PressableLabel(seen, "同意並開始"))) return wait();

  // A dialog has the last word: its best "go on" button.
  std::vector<const SeenControl*> dialog;
  for (const SeenControl& c : seen.controls)
    if (c.pressable && Has(c.path, "Dialog")) dialog.push_back(&c);
  if (!dialog.empty()) {
    for (const char* yes : kYes)
      for (const SeenControl* c : dialog)
        if (Has(c->label, yes)) return press(c), wait();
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
      press(Pressable(seen, "ButtonR"));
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

  // Anything else: a pressable control, avoiding the ones that leave the story, chosen by seed.
  std::vector<const SeenControl*> options;
  for (const SeenControl& c : seen.controls)
    if (c.pressable && !Avoided(c)) options.push_back(&c);
  if (options.empty())
    for (const SeenControl& c : seen.controls)
      if (c.pressable) options.push_back(&c);
  if (!options.empty()) press(options[Next() % options.size()]);
  return wait();
}

}  // namespace virir
