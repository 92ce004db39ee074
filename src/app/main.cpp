// The desktop game: one window, the player's data folder, and the game's frames until it quits.

#include "app/game.h"
#include "engine/render/gl_device.h"
#include "platform/audio/audio_device.h"
#include "platform/desktop_files.h"
#include "platform/heap_tuning.h"
#include "platform/instance_lock.h"
#include "platform/kept_surface.h"
#include "platform/platform.h"
#include "platform/quit_signal.h"

#include <cstdio>

int main() {
  using namespace virir;
  TuneHeap();
  // One line for the player, and a non-zero exit. The platform's lines name the game already.
  auto refuse = [](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
  };
  auto fail = [&](const std::string& line) { return refuse("virir: " + line); };
  // A quit asked for while the game boots is kept for the frame loop, which then ends at once.
  QuitSignal::Install();
  const std::optional<std::string> folder = DesktopDataFolder();
  if (!folder) return fail("no folder for the game's files (set HOME or XDG_DATA_HOME)");
  std::string error;
  auto lock = InstanceLock::Acquire(*folder, error);
  if (!lock) return refuse(error);
  auto platform = MakeDesktopPlatform(error);
  if (!platform) return refuse(error);
  auto device = GlDevice::Create();
  if (!device.device) return fail(device.error);
  device.device->SetWindowKept(KeepPictureThroughSwaps());
  Game game(*platform, device.device.get(), {});
  if (!game.Boot(error)) return fail(error);
  // With no sound device the game plays on in silence, on frame time.
  AudioDevice audio(game.GetEngine().GetMixer(),
                    [&](const std::string& line) { platform->log->Warning(line); });
  platform->runner->Run(game);
  return 0;
}
