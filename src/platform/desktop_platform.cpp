#include "platform/platform.h"

#include "platform/desktop_browser.h"
#include "platform/desktop_expansion.h"
#include "platform/desktop_files.h"
#include "platform/desktop_gyroscope.h"
#include "platform/desktop_keyboard.h"
#include "platform/desktop_log.h"
#include "platform/desktop_permission.h"
#include "platform/desktop_runner.h"
#include "platform/desktop_window.h"
#include "platform/system_clock.h"

#include <SDL.h>

namespace virir {

namespace {

// The folder that holds the binary, with its closing '/'.
std::string BaseFolder() {
  std::string base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  }
  return base;
}

// Where a missing archive is downloaded from: an absolute path as it stands, a relative one beside
// the binary; empty when the build names no such place.
std::string ExpansionSource() {
  std::string setting = VIRIR_EXPANSION_SOURCE;
  if (setting.empty() || setting.front() == '/') return setting;
  return BaseFolder() + setting;
}

}  // namespace

std::unique_ptr<Platform> MakeDesktopPlatform(std::string& error) {
  std::optional<std::string> folder = DesktopDataFolder();
  if (!folder) {
    error = "virir: no home folder to keep the game's files in (set HOME or XDG_DATA_HOME)";
    return nullptr;
  }
  if (FileError e = MakeDirs(*folder); !e.ok()) {
    error = "virir: cannot use the data folder: " + e.message;
    return nullptr;
  }
  std::unique_ptr<DesktopWindow> window = DesktopWindow::Open("VIRIR", error);
  if (!window) return nullptr;

  auto p = std::make_unique<Platform>();
  p->log = std::make_unique<DesktopLog>();
  auto clock = std::make_unique<SystemClock>();
  auto keyboard = std::make_unique<DesktopKeyboard>(*window);
  p->runner = std::make_unique<DesktopRunner>(*window, *keyboard, *clock);
  p->clock = std::move(clock);
  p->keyboard = std::move(keyboard);
  p->display = std::move(window);
  p->files = std::make_unique<DesktopFiles>(*folder);
  p->permission = std::make_unique<DesktopPermission>();
  // The build cooks the archive into the data folder beside the binary, where the game reads it.
  p->expansion = std::make_unique<DesktopExpansion>(ExpansionSource(),
                                                    BaseFolder() + "data/virir-content.zip");
  p->browser = std::make_unique<DesktopBrowser>();
  p->gyroscope = std::make_unique<DesktopGyroscope>();
  p->background_writes = true;
  return p;
}

}  // namespace virir
