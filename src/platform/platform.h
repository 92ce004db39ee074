#pragma once
// Everything the game gets from the device, in one place: main builds the desktop one, the driver
// and the tests the scripted one, and nothing else touches the clock, the files or the screen.
// The game implements FrameClient for the runner and hands `keyboard` to its Input
// (SetKeyboardHost). Members are declared so that the runner is destroyed first and the log last.

#include "engine/input/input.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/expansion_file.h"
#include "platform/files.h"
#include "platform/frame_runner.h"
#include "platform/gyroscope.h"
#include "platform/permission.h"
#include "platform/platform_log.h"

#include <memory>
#include <string>

namespace virir {

class ScriptedClock;
class ScriptedFiles;
class ScriptedDisplay;
class ScriptedKeyboard;
class ScriptedRunner;
class ScriptedPermission;
class ScriptedExpansion;
class ScriptedBrowser;
class ScriptedGyroscope;
class ScriptedLog;

struct Platform {
  virtual ~Platform();

  std::unique_ptr<PlatformLog> log;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Files> files;
  std::unique_ptr<Display> display;
  std::unique_ptr<KeyboardHost> keyboard;
  std::unique_ptr<Permission> permission;
  std::unique_ptr<ExpansionFile> expansion;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Gyroscope> gyroscope;
  std::unique_ptr<FrameRunner> runner;

  /// Whether the game may write its saves on a thread of its own, so that no frame waits for the
  /// disk. The scripted platform says no: its files count their operations, and the faults armed
  /// on them, in one order.
  bool background_writes = false;
};

/// The scripted platform, with its parts also reachable by their own types so a test or the
/// driver can steer them. The pointers are views of the members above.
struct ScriptedPlatform final : Platform {
  ScriptedLog* scripted_log = nullptr;
  ScriptedClock* scripted_clock = nullptr;
  ScriptedFiles* scripted_files = nullptr;
  ScriptedDisplay* scripted_display = nullptr;
  ScriptedKeyboard* scripted_keyboard = nullptr;
  ScriptedPermission* scripted_permission = nullptr;
  ScriptedExpansion* scripted_expansion = nullptr;
  ScriptedBrowser* scripted_browser = nullptr;
  ScriptedGyroscope* scripted_gyroscope = nullptr;
  ScriptedRunner* scripted_runner = nullptr;

  /// As a normal build leaves a phone: the storage permission held and the expansion archive
  /// (the cooked `archive`) already in place, so that the game boots without a question.
  void InstallContent(std::string archive);

  /// The simulated process died at a file operation; the game must be dropped and booted again on
  /// a new scripted platform over the same folder.
  bool Killed() const;
};

/// The desktop platform: the window (and its GL context, current on return), the data folder, which
/// it makes if missing, and the rest. Null when the window or the folder cannot be had; `error`
/// then holds one line for the player. Take the InstanceLock first.
std::unique_ptr<Platform> MakeDesktopPlatform(std::string& error);

/// A platform with no window and clocks that move only by the frame, whose files live in `dir`
/// (which it makes). `screen` is the display's size in pixels.
std::unique_ptr<ScriptedPlatform> MakeScriptedPlatform(const std::string& dir,
                                                       Vec2 screen = {1080, 1920});

}  // namespace virir
