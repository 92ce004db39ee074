/*
 * Runs script commands against a game on a scripted platform: taps, drags and other input, waits,
 * and checks of what the screen shows. Boot sets up the recording and the render device once, then
 * Restart builds the platform and the game on them; the commands need a successful Boot first,
 * since they use both directly. Run splits a line into words and picks the command, targets are
 * looked up in what Inspect sees, and gestures push input events and then let Frames carry the
 * game forward. The monkey and the auto player work through callbacks to these same methods. With
 * a record folder set, the steps and pictures of settled screens are written along the way.
 */
#include "driver.h"

#include "app/game.h"
#include "app/inspector.h"
#include "auto_player.h"
#include "engine/render/gl_device.h"
#include "engine/render/null_device.h"
#include "engine/render/presenter.h"
#include "monkey.h"
#include "offscreen_gl.h"
#include "phone/tutorial_man.h"
#include "platform/kept_surface.h"
#include "platform/platform.h"
#include "platform/scripted_gyroscope.h"
#include "platform/scripted_keyboard.h"
#include "platform/scripted_log.h"
#include "platform/scripted_runner.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace virir {

namespace {

constexpr double kUntilLimit = 60;  // game seconds a target may take to appear
// Recording, how long a screen waited for is given to settle (its fades and the first letters of
// a line) before its picture is kept; then, while it still changes from one look to the next
// (a target shown in the middle of a cross-fade), it is given more, up to a limit.
constexpr double kSettle = 0.5;
constexpr double kSettleStep = 0.25;
constexpr double kSettleLimit = 3;
// How far apart, as the root mean square of the channels from 0 to 1, two looks at a still
// screen may be: a man swaying, the stars twinkling, a few letters of a line.
constexpr double kStill = 0.02;

// The root mean square difference of two pictures' colour channels, from 0 to 1; 1 where their
// sizes differ.
double Apart(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return 1;
  double sum = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i) {
    // Every fourth byte is alpha and does not count, so the mean is over three channels a pixel:
    // two pixels are 8 bytes, and 8 / 4 * 3 = 6 channels. A result of 0.02, the limit for a still
    // screen, equals about 5 of 255 levels on every channel.
    if (i % 4 == 3) continue;
    const double d = (int(a.rgba[i]) - int(b.rgba[i])) / 255.0;
    sum += d * d;
  }
  // Two empty pictures of one size count as equal; without this case the division would be 0 by 0.
  return a.rgba.empty() ? 0 : std::sqrt(sum / double(a.rgba.size() / 4 * 3));
}

// Words of a command; a word in double quotes keeps its blanks (and its quotes, to mark a text).
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Blanks at the end of a line stop here and add no word, so no word in the result is ever
    // empty. Run relies on that when it reads the first character of the first word.
    if (i >= line.size()) break;
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      // With no closing quote the word takes the rest of the line. It then has a quote at its
      // front only, so IsText takes it for a path and not a text.
      const size_t stop = end == line.npos ? line.size() : end + 1;
      out.emplace_back(line.substr(i, stop - i));
      i = stop;
    } else {
      // A quote inside a bare word has no meaning: a"b c gives the words a"b and c.
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
      out.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return out;
}

// The whole word must be a number: "1.5" gives 1.5, while "1.5s" and an empty word give nothing.
std::optional<double> Number(const std::string& s) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

bool IsText(const std::string& target) {
  // The length check keeps a lone quote character from serving as both the opening and the closing
  // one.
  return target.size() >= 2 && target.front() == '"' && target.back() == '"';
}
std::string Unquote(const std::string& target) {
  return IsText(target) ? target.substr(1, target.size() - 2) : target;
}

bool PathEndsWith(const std::string& path, const std::string& end) {
  if (end.empty() || path.size() < end.size()) return false;
  if (path.compare(path.size() - end.size(), end.size(), end) != 0) return false;
  // The match must begin at a whole path part: "Start" fits "Menu/Start" but not
  // "Menu/ButtonStart". Equal lengths are tested first, because the index of the character before
  // the match would wrap below zero there.
  return path.size() == end.size() || path[path.size() - end.size() - 1] == '/';
}

// What a target resolved to. A pressable target is also visible, and the centre, in top-left
// pixels as Tap takes it, means something only when the target is visible.
struct Found {
  bool visible = false;
  bool pressable = false;
  Vec2 centre{0};
};

// Looks a target up among the controls first, by label for a quoted text and by path end
// otherwise. The first pressable match wins at once, even when one that cannot be pressed came
// before it.
Found Find(const Seen& seen, const std::string& target) {
  Found f;
  const std::string want = Unquote(target);
  const bool text = IsText(target);
  for (const SeenControl& c : seen.controls) {
    const bool match = text ? c.label.find(want) != std::string::npos : PathEndsWith(c.path, want);
    if (!match) continue;
    f.visible = true;
    if (c.pressable) return {true, true, c.centre};
    // No return here, as a later control may still be pressable. If none is, the centre of the
    // last match stays.
    f.centre = c.centre;
  }
  // Plain texts count only when no control matched, and they are never pressable. A tap on a
  // target that is only a text therefore waits until its limit and fails.
  for (const SeenText& t : seen.texts) {
    const bool match = text ? t.text.find(want) != std::string::npos : PathEndsWith(t.path, want);
    if (match && !f.visible) return {true, false, t.rect.Center()};
  }
  return f;
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {}
Driver::~Driver() {
  // The order matters: the game was built on the platform and the device, so it goes before them,
  // and the GL context goes last because the device was created while it existed.
  game_.reset();
  platform_.reset();
  device_.reset();
  gl_.reset();
}

bool Driver::Boot(std::string& error) {
  if (!options_.record.empty()) {
    std::error_code ec;
    // The error code is not read, since a folder that could not be made shows up when the steps
    // file fails to open. From here on, an open steps file is what marks a recording.
    std::filesystem::create_directories(options_.record, ec);
    steps_.open(std::filesystem::path(options_.record) / "steps");
    if (!steps_) {
      error = "cannot write the steps in " + options_.record;
      return false;
    }
  }
  std::string gl_error;
  // A missing GL context is no failure of Boot: the null device below takes over, the script still
  // runs, and only the commands that need a picture fail. When the frames are presented, the
  // surface gets the size of the screen.
  gl_ = options_.present
            ? OffscreenGl::Create(gl_error, int(options_.screen.x), int(options_.screen.y))
            : OffscreenGl::Create(gl_error);
  if (gl_) {
    auto created = GlDevice::Create();
    if (created.device) {
      // The offscreen surface is never swapped: what is drawn on it stays.
      created.device->SetWindowKept(KeepPictureThroughSwaps());
      device_ = std::move(created.device);
    }
  }
  if (!device_) device_ = std::make_unique<NullDevice>();
  return Restart(error);
}

// Replaces the game and the platform but keeps the device, the GL context and the files in the
// home folder, so the new game finds what the old one had saved. The old game must be gone before
// its platform is replaced.
bool Driver::Restart(std::string& error) {
  game_.reset();  // as a kill would: nothing is saved on the way out
  platform_ = MakeScriptedPlatform(options_.home, options_.screen);
  platform_->background_writes = options_.background_writes;
  Game::Options go;
  go.seed = options_.seed;
  go.data_dir = options_.data_dir;
  go.first_scene = options_.scene;
  // The phone as a normal build leaves it: the permission held and the archive in place.
  platform_->InstallContent((go.data_dir.empty() ? BinaryFolder() + "/data" : go.data_dir) +
                            "/virir-content.zip");
  game_ = std::make_unique<Game>(*platform_, device_.get(), go);
  if (!game_->Boot(error)) return false;
  // Set on every start, because the presenter belongs to the engine of the game just made.
  game_->GetEngine().GetPresenter().SetPresenting(options_.present);
  return true;
}

std::string Driver::LoggedError() const {
  // There is no platform yet when Boot stopped at the record folder, and a caller may still ask
  // for the logged error then. An empty result means that there is none.
  if (!platform_ || !platform_->scripted_log) return {};
  return platform_->scripted_log->FirstError().value_or("");
}

// At least 1, so that 1 / Fps() is always finite. It asks the game on each call, as the target
// rate may change.
double Driver::Fps() const { return std::max(1, game_->TargetFps()); }

Vec2 Driver::ToInput(Vec2 p) const {
  // Scripts and Inspect measure y from the top, the input from the bottom: on a screen 1920 high,
  // y 1650 becomes 270.
  const Vec2 size = game_->GetEngine().GetWorld().GetInput().screen_size;
  return {p.x, size.y - p.y};
}

bool Driver::Frames(double seconds) {
  // Part of a frame counts as a whole one: 0.25 s at 30 frames a second is 7.5, so 8 frames run.
  // The small subtraction keeps a rounding error from adding one, as when 1 / Fps() times Fps()
  // comes out just above 1.
  const uint64_t frames = uint64_t(std::ceil(seconds * Fps() - 1e-9));
  // Frames run one by one so that the hooks surround each and a quit is seen right after the frame
  // that asked for it. Restart replaces both the game and the platform, so they are read through
  // the members on every turn; the frames left over run on the new game.
  for (uint64_t i = 0; i < frames; ++i) {
    if (options_.before_frame) options_.before_frame();
    platform_->scripted_runner->RunFrames(*game_, 1);
    if (options_.after_frame) options_.after_frame(*game_);
    if (platform_->scripted_runner->QuitRequested()) {
      // The game quit (the back key on the title): boot it again, as a player would.
      std::string error;
      platform_->scripted_runner->ClearQuit();
      if (!Restart(error)) return false;
    }
  }
  return true;
}

// Only hands the event to the runner. The caller has to run frames after it for the game to take
// it in.
void Driver::Press(Vec2 point, bool down) {
  InputEvent e;
  e.kind = down ? InputEvent::Kind::Down : InputEvent::Kind::Up;
  e.position = ToInput(point);
  platform_->scripted_runner->Push(e);
}

void Driver::Move(Vec2 point) {
  InputEvent e;
  e.kind = InputEvent::Kind::Move;
  e.position = ToInput(point);
  platform_->scripted_runner->Push(e);
}

// Down and up go to separate frames, so the game sees the finger held for one frame.
bool Driver::Tap(Vec2 p) {
  Press(p, true);
  Frames(1 / Fps());
  Press(p, false);
  return Frames(1 / Fps());
}

// With 0 seconds no frame runs between down and up, so both arrive before the same frame.
bool Driver::Hold(Vec2 p, double seconds) {
  Press(p, true);
  Frames(seconds);
  Press(p, false);
  return Frames(1 / Fps());
}

bool Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from, true);
  Frames(1 / Fps());
  // One move for each frame, and at least one: 0.5 s at 60 frames a second gives 30 moves, the
  // last of them on the end point. With the frames for down and up, the drag takes two frames more
  // than its moves.
  const int steps = std::max(1, int(std::ceil(seconds * Fps())));
  for (int i = 1; i <= steps; ++i) {
    Move(from + (to - from) * (float(i) / float(steps)));
    Frames(1 / Fps());
  }
  Press(to, false);
  return Frames(1 / Fps());
}

bool Driver::Back() {
  InputEvent e;
  e.kind = InputEvent::Kind::Back;
  platform_->scripted_runner->Push(e);
  return Frames(1 / Fps());
}

// Looks before it runs a frame, so a target that is already there costs no time. The limit is in
// game time, added up frame by frame, and does not depend on how fast the machine draws.
bool Driver::WaitFor(const std::string& target, bool pressable, double limit, std::string& error) {
  for (double waited = 0;; waited += 1 / Fps()) {
    const Found f = Find(Inspect(*game_), target);
    if (pressable ? f.pressable : f.visible) return true;
    if (waited >= limit) {
      error = fmt::format("{} did not become {} within {:g} s", target,
                          pressable ? "pressable" : "visible", limit);
      return false;
    }
    if (!Frames(1 / Fps())) return false;
  }
}

// Does nothing without a recording. Each step is flushed, so the file is complete up to the
// command at which a run stops.
void Driver::Record(const std::string& step) {
  if (steps_.is_open()) steps_ << step << '\n' << std::flush;
}

// A tap, and the two frames that it takes here (down, then up) as a wait.
void Driver::RecordTap(Vec2 at) {
  // The recorded point is rounded to whole pixels, while the tap made here keeps its fraction.
  Record(fmt::format("tap {:g} {:g}", std::round(at.x), std::round(at.y)));
  Record(fmt::format("wait {:g}", 2 / Fps()));
}

// The screen that a wait was for, settled and kept, for the window to match.
bool Driver::RecordMatch(std::string& error) {
  // Without a recording no settling time passes, so the same script takes less game time than it
  // does when recorded.
  if (!steps_.is_open()) return true;
  Presenter& presenter = game_->GetEngine().GetPresenter();
  if (!Frames(kSettle)) return false;
  double settled = kSettle;
  std::optional<Image> image = presenter.Shot();
  // From 0.5 s on, each turn adds 0.25 s, so at most ten turns reach the limit of 3 s. A screen
  // that never comes to rest is then kept as it last looked.
  while (image && settled < kSettleLimit) {
    if (!Frames(kSettleStep)) return false;
    settled += kSettleStep;
    std::optional<Image> next = presenter.Shot();
    const bool still = next && Apart(*image, *next) <= kStill;
    // The newer picture is kept even when both look the same, so that it always belongs to the
    // moment given by settled, which is the wait written below. A failed shot leaves it empty and
    // ends the loop.
    image = std::move(next);
    if (still) break;
  }
  if (!image) {
    error = "no renderer here to draw the screens to match with (no OpenGL ES 3.0 context)";
    return false;
  }
  const std::string file = fmt::format("{:03}.png", ++matches_);
  if (!WritePng(*image, (std::filesystem::path(options_.record) / file).string(), &error))
    return false;
  // Only the settling is written as a wait; the time that WaitFor spent before it is not in the
  // steps.
  Record(fmt::format("wait {:g}", settled));
  Record("match " + file);
  return true;
}

// The names and contents of the files in the saves' folder: it changes whenever the game saves
// something new, and not when it writes again what it had (as a continued game does at once).
std::string Driver::SavesStamp() const {
  std::string stamp;
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::path(options_.home) / "storage";
  // A folder that does not exist sets the error code and gives an empty stamp, so the first save
  // made later counts as a change.
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::ifstream file(it->path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The hash is only good for comparing stamps within one run of the program; std::hash may give
    // other values in the next.
    stamp += fmt::format("{}:{:x};", it->path().string(), std::hash<std::string>{}(bytes));
  }
  return stamp;
}

// Lists only the pressable controls, so expect can find a control that is missing here.
std::string Driver::Look() {
  const Seen seen = Inspect(*game_);
  std::string out = "scene: " + seen.scene + "\n";
  for (const SeenText& t : seen.texts)
    out += fmt::format("text \"{}\" at {:g} {:g} {:g} {:g}\n", t.text, t.rect.x, t.rect.y, t.rect.w,
                       t.rect.h);
  for (const SeenControl& c : seen.controls)
    if (c.pressable)
      out += fmt::format("control {} \"{}\" at {:g} {:g} {:g} {:g}\n", c.path, c.label, c.rect.x,
                         c.rect.y, c.rect.w, c.rect.h);
  return out;
}

bool Driver::Run(std::string_view line, std::string& error) {
  const std::vector<std::string> w = Words(line);
  // Blank lines and lines whose first word starts with # succeed and do nothing.
  if (w.empty() || w[0].front() == '#') return true;
  const std::string& cmd = w[0];
  // A missing word and a word that is not a number both give nothing, so the commands check the
  // two at once.
  auto number = [&](size_t i) -> std::optional<double> {
    return i < w.size() ? Number(w[i]) : std::nullopt;
  };
  auto usage = [&](const char* form) {
    error = std::string("usage: ") + form;
    return false;
  };

  // These commands have no step to be replayed by, so they are refused before they can move the
  // game away from what the steps describe. Commands that only look, such as expect, look and
  // shot, still run and write no step.
  if (steps_.is_open()) {
    static constexpr std::string_view kUnrecorded[] = {"hold", "drag",   "back", "tilt",
                                                       "away", "monkey", "play"};
    for (std::string_view refused : kUnrecorded)
      if (cmd == refused) {
        error = "\"" + cmd + "\" cannot be recorded for a window";
        return false;
      }
  }
  if (cmd == "wait") {
    auto s = number(1);
    if (!s || *s < 0) return usage("wait SECONDS");
    Record(fmt::format("wait {:g}", *s));
    return Frames(*s);
  }
  if (cmd == "until") {
    if (w.size() != 2) return usage("until TARGET");
    // The picture is taken only once the target has appeared.
    return WaitFor(w[1], false, kUntilLimit, error) && RecordMatch(error);
  }
  if (cmd == "expect") {
    // Unlike until, this judges the screen as it is now and runs no frames. A lone "expect not"
    // has two words and looks for a target named not.
    const bool negate = w.size() == 3 && w[1] == "not";
    if (w.size() != (negate ? 3u : 2u)) return usage("expect [not] TARGET");
    const Found f = Find(Inspect(*game_), w.back());
    // Equal means failure both ways: visible although "not" was given, or hidden although it was
    // not.
    if (f.visible == negate) {
      error = fmt::format("{} is {}", w.back(), negate ? "visible" : "not visible");
      return false;
    }
    return true;
  }
  if (cmd == "tap") {
    // Two numbers tap at once, with no wait and no picture to match. A target with blanks needs
    // its quotes, or it would be split and taken for this form.
    if (w.size() == 3) {
      auto x = number(1), y = number(2);
      if (!x || !y) return usage("tap X Y");
      RecordTap({float(*x), float(*y)});
      return Tap({float(*x), float(*y)});
    }
    if (w.size() != 2) return usage("tap TARGET | tap X Y");
    if (!WaitFor(w[1], true, kUntilLimit, error) || !RecordMatch(error)) return false;
    // Looked up again, because the settling in RecordMatch runs frames during which the control
    // may have moved.
    const Vec2 at = Find(Inspect(*game_), w[1]).centre;
    RecordTap(at);
    return Tap(at);
  }
  if (cmd == "hold") {
    auto x = number(1), y = number(2), s = number(3);
    if (!x || !y || !s || w.size() != 4) return usage("hold X Y SECONDS");
    return Hold({float(*x), float(*y)}, *s);
  }
  if (cmd == "drag") {
    auto x0 = number(1), y0 = number(2), x1 = number(3), y1 = number(4), s = number(5);
    if (!x0 || !y0 || !x1 || !y1 || !s || w.size() != 6) return usage("drag X Y X Y SECONDS");
    return Drag({float(*x0), float(*y0)}, {float(*x1), float(*y1)}, *s);
  }
  if (cmd == "back") return Back();
  if (cmd == "type") {
    // The text is cut from the line itself, not from its words, so blanks inside it survive: type
    // a  b keeps both. Blanks in front are dropped unless the text is quoted.
    const size_t at = line.find("type") + 4;
    std::string text(line.substr(at));
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    text = Unquote(text);
    Record("type " + text);
    Record(fmt::format("wait {:g}", 1 / Fps()));
    // Only enters the text; the keyboard's done key is not pressed, unlike in the typing that play
    // does.
    if (!platform_->scripted_keyboard->Type(text)) {
      error = "the keyboard is not open";
      return false;
    }
    return Frames(1 / Fps());
  }
  if (cmd == "tilt") {
    auto d = number(1);
    if (!d) return usage("tilt DEGREES");
    platform_->scripted_gyroscope->Set(Vec3(float(*d), 0, 0));
    return Frames(1 / Fps());
  }
  if (cmd == "away") {
    auto s = number(1);
    if (!s || *s < 0) return usage("away SECONDS");
    // The runner does this on its own and not through Frames, so the hooks before and after a
    // frame are not called.
    platform_->scripted_runner->Away(*game_, *s);
    return true;
  }
  if (cmd == "restart") {
    Record("restart");
    return Restart(error);
  }
  if (cmd == "tutorial") {
    // Only checks and changes nothing: it succeeds when the row in progress is the last step and
    // that row is completed.
    if (w.size() != 2 || w[1] != "done") return usage("tutorial done");
    const TutorialMan* tutorial = TutorialMan::HasInstance() ? TutorialMan::Ins() : nullptr;
    if (!tutorial || tutorial->InprogressID().empty()) {
      error = "no tutorial runs";
      return false;
    }
    const std::string& id = tutorial->InprogressID();
    const FlagProgress progress = tutorial->GetFlagProgress(id);
    if (TutorialMan::StepNumber(id) == TutorialMan::kLastStep &&
        progress == FlagProgress::Completed)
      return true;
    error = fmt::format("the tutorial stands at {} ({}), not at its completed last row", id,
                        EnumName(progress));
    return false;
  }
  if (cmd == "look") {
    std::fputs(Look().c_str(), stdout);
    return true;
  }
  // Takes the screen as it is, without the settling that recorded pictures get.
  if (cmd == "shot") {
    if (w.size() != 2) return usage("shot FILE.png");
    auto image = game_->GetEngine().GetPresenter().Shot();
    if (!image) {
      error = "no renderer here to draw a screenshot with (no OpenGL ES 3.0 context)";
      return false;
    }
    return WritePng(*image, w[1], &error);
  }
  if (cmd == "monkey") {
    auto n = number(1);
    if (!n || *n < 0 || w.size() != 2) return usage("monkey N");
    // The seed below grows by one with each monkey of the run: with seed 1 the first gets 7919 +
    // 17 + 0 = 7936 and the second 7937.
    Monkey::Hands hands;
    hands.screen = [this] { return game_->GetEngine().GetWorld().GetInput().screen_size; };
    hands.tap = [this](Vec2 p) { return Tap(p); };
    hands.drag = [this](Vec2 from, Vec2 to, double s) { return Drag(from, to, s); };
    hands.hold = [this](Vec2 p, double s) { return Hold(p, s); };
    hands.back = [this] { return Back(); };
    hands.away = [this](double s) {
      platform_->scripted_runner->Away(*game_, s);
      return true;
    };
    hands.wait = [this](double s) { return Frames(s); };
    hands.logged_error = [this] { return LoggedError(); };
    // Each monkey of a script plays differently, and the same on every run of it.
    Monkey monkey(std::move(hands), options_.seed * 7919 + 17 + uint64_t(monkeys_++));
    return monkey.Run(int(*n), error);
  }
  if (cmd == "play") {
    auto chara = number(1);
    const auto play_usage = [&] {
      return usage("play 1|2 until SCENARIO_ID [lean N] [restarts] [begun]");
    };
    if (!chara || (*chara != 1 && *chara != 2) || w.size() < 4 || w[2] != "until")
      return play_usage();
    AutoPlayer::Style style;
    // The options may come in any order, and lean also takes the word after it: in "lean 0
    // restarts" the index steps over the 0 and goes on at restarts. A fraction is cut off, so 1.7
    // becomes 1.
    for (size_t i = 4; i < w.size(); ++i) {
      if (w[i] == "restarts") {
        style.restarts = true;
      } else if (w[i] == "begun") {
        style.begun = true;
      } else if (w[i] == "lean" && i + 1 < w.size() && number(i + 1)) {
        style.lean = int(*number(++i));
      } else {
        return play_usage();
      }
    }
    // The callbacks hold the driver and not the game, because a restart in the middle of a play
    // replaces the game and the platform under them.
    AutoPlayer::Hands hands;
    hands.look = [this] { return Inspect(*game_); };
    hands.tap = [this](Vec2 p) { return Tap(p); };
    hands.keyboard_open = [this] { return platform_->scripted_keyboard->IsOpen(); };
    // A frame runs between the text and the done key so that the game can take the text in first.
    // The first part that fails, such as a keyboard that is not open, ends the chain.
    hands.type = [this](std::string_view text) {
      return platform_->scripted_keyboard->Type(text) && Frames(1 / Fps()) &&
             platform_->scripted_keyboard->Finish() && Frames(1 / Fps());
    };
    hands.wait = [this](double s) { return Frames(s); };
    hands.back = [this] { return Back(); };
    hands.logged_error = [this] { return LoggedError(); };
    hands.game = [this]() -> Game& { return *game_; };
    // The reason is dropped here, as the player reports a failed restart in its own words.
    hands.restart = [this] {
      std::string ignored;
      return Restart(ignored);
    };
    hands.saves = [this] { return SavesStamp(); };
    hands.shot = [this]() -> std::string {
      // The picture lies in the home folder but outside its storage folder, so SavesStamp does not
      // take it for a save. With no renderer the command fails and the name comes back empty.
      const std::string file = (std::filesystem::path(options_.home) / "play-stopped.png").string();
      std::string ignored;
      return Run("shot " + file, ignored) ? file : std::string();
    };
    // Each play starts from the same seed, so unlike the monkeys, two plays in one script begin
    // with the same random numbers.
    AutoPlayer player(std::move(hands), options_.seed);
    const bool played = player.Play(int(*chara), w[3], style, error);
    // The counts are printed for a failed play too, but only when restarts were asked for.
    if (!style.restarts) return played;
    std::printf("play: %d restarts, %d of them after a new save\n", player.Restarts(),
                player.RestartsAfterSaves());
    // A play that never killed the game after a save has not tried its saves at all.
    if (played && player.RestartsAfterSaves() == 0) {
      error = "the play saw no new save to kill the game after";
      return false;
    }
    return played;
  }
  error = "unknown command \"" + cmd + "\"";
  return false;
}

}  // namespace virir
