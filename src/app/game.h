#pragma once
// The game as the platform runs it: the engine with every component of the game listed, the content
// mounted from beside the binary, and one picture a frame. main builds it on the desktop platform,
// the driver on the scripted one; dropping it drops everything but the files.

#include "engine/engine.h"
#include "platform/frame_client.h"

#include <cstdint>
#include <memory>
#include <string>

namespace virir {

struct Platform;
class RenderDevice;

class Game final : public FrameClient {
 public:
  struct Options {
    uint64_t seed = 1;
    std::string data_dir;  // the cooked content; empty: "data" beside the binary
    // The scene to open first, by name; empty: the boot scene. The engine's showcase is opened
    // this way, since the game's own flow never reaches it.
    std::string first_scene;
  };

  /// `device` draws the picture; null runs headless (the null device counts the draws).
  Game(Platform& platform, RenderDevice* device, Options options);
  ~Game() override;

  /// Mounts the content and opens the first scene; false with one line in `error` when the
  /// content is missing.
  bool Boot(std::string& error);

  void Deliver(InputEvent event) override;
  int TargetFps() override;
  bool NeverSleep() override;
  bool Frame(const FrameInfo& info) override;
  void Background() override;
  void Foreground() override;

  Engine& GetEngine() { return engine_; }
  RenderDevice& Device() { return *device_; }
  /// The folder the content was mounted from.
  const std::string& DataDir() const { return data_dir_; }

 private:
  void FitSurface();

  Platform& platform_;
  std::unique_ptr<RenderDevice> null_device_;
  RenderDevice* device_;
  Options options_;
  std::string data_dir_;
  Engine engine_;
};

/// The folder holding the running binary, from any working directory.
std::string BinaryFolder();

}  // namespace virir
