#pragma once
// Plays the real game on the scripted platform from commands, as a player's finger would: taps land
// where a finger's would, so a covered or disabled button cannot be pressed. One command a line:
//
//   wait SECONDS | until TARGET | expect [not] TARGET | tap TARGET | tap X Y | hold X Y SECONDS
//   drag X Y X Y SECONDS | back | type TEXT | tilt DEGREES | away SECONDS | restart | look
//   shot FILE.png | play 1|2 until SCENARIO_ID [lean N] [restarts] [begun] | monkey N
//   tutorial done
//
// `monkey N` gives N random taps, drags, holds, back keys and trips away (see monkey.h).
// `tutorial done` fails unless Duda's chain has completed its last row: a tutorial that the story
// outran looks the same on the screen as one that ended, so this one looks inside.
//
// A TARGET is a visible text in double quotes, or the end of a node path. X and Y are logical
// pixels from the top left, as in a screenshot.
//
// Recording (`Options::record`), the driver writes the play to `steps` in that folder as a real
// window can replay it with a pointer and a keyboard, one step a line:
//
//   wait SECONDS | tap X Y | type TEXT | restart | match FILE.png
//
// Wherever the script waits for a target, the driver lets the screen settle (until two looks a
// moment apart are alike, or a few seconds have passed) and keeps a screenshot of it: `match`
// stands for that wait, and asks the window to show the same picture before it goes on. The inputs
// that a pointer cannot give as a finger does (holds, drags, the back key, tilts, trips away,
// `monkey` and `play`) are refused.

#include "engine/math.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace virir {

class Game;
class OffscreenGl;
class RenderDevice;
struct ScriptedPlatform;
struct Seen;

class Driver {
 public:
  struct Options {
    std::string home;  // saves go to home/storage
    uint64_t seed = 1;
    Vec2 screen{1080, 1920};  // pixels of the scripted display
    std::string data_dir;     // the cooked content; empty: beside the binary
    std::string scene;        // the scene to open first; empty: the game's boot scene
    // Draw every frame on a surface of the screen's size, as the window would, rather than only
    // for a screenshot: the benchmarks time the real picture this way.
    bool present = false;
    // Write the saves on a thread, as the desktop game does, rather than in counted order: the
    // benchmarks time the frames a player has.
    bool background_writes = false;
    // A folder to write, beside the script's run, the same play as a real window can replay it
    // (see `Record`). Empty: nothing is written.
    std::string record;
    // Around each frame the driver runs, for the benchmarks; either may be empty.
    std::function<void()> before_frame;
    std::function<void(Game&)> after_frame;
  };

  explicit Driver(Options options);
  ~Driver();

  /// Boots the game; false with the reason.
  bool Boot(std::string& error);
  /// Runs one command; false with the reason. Blank lines and lines starting with '#' do nothing.
  bool Run(std::string_view line, std::string& error);
  /// The first error the game logged, if any.
  std::string LoggedError() const;
  /// Scene, visible texts and pressable controls, one to a line.
  std::string Look();

 private:
  bool Frames(double seconds);
  bool WaitFor(const std::string& target, bool pressable, double limit, std::string& error);
  bool Tap(Vec2 top_left_point);
  bool Hold(Vec2 top_left_point, double seconds);
  bool Drag(Vec2 from, Vec2 to, double seconds);
  bool Back();
  void Press(Vec2 point, bool down);
  void Move(Vec2 point);
  bool Restart(std::string& error);
  std::string SavesStamp() const;
  void Record(const std::string& step);
  void RecordTap(Vec2 at);
  bool RecordMatch(std::string& error);
  double Fps() const;
  Vec2 ToInput(Vec2 top_left_point) const;

  Options options_;
  std::unique_ptr<OffscreenGl> gl_;
  std::unique_ptr<RenderDevice> device_;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<Game> game_;
  int monkeys_ = 0;      // monkey commands run so far
  std::ofstream steps_;  // the recorded play's steps, when recording
  int matches_ = 0;      // screens recorded so far
};

}  // namespace virir
