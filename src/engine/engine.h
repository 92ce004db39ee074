#pragma once
// The engine in one piece: the component list, the world, the asset store and the systems that step
// with the frame. The game adds its own components to Registry() before Boot(), then calls Frame()
// once a frame; dropping the engine drops everything but the files.

#include "engine/assets/assets.h"
#include "engine/assets/template_scene_source.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace virir {

class Font;
class Mixer;
class Presenter;
class RenderDevice;
class ScenePresenter;

struct EngineSettings {
  Clocks clocks;
  uint64_t seed = 1;
  Vec2 screen{1080, 1920};                      // logical size, fixed for the run
  std::vector<std::string> scenes;              // by build index
  std::function<void(const std::string&)> log;  // content and I/O errors
  RenderDevice* device = nullptr;               // required; the null device runs headless
  std::shared_ptr<const Font> font;             // the UI's text; none lays text out as blocks
};

class Engine {
 public:
  Engine();
  ~Engine();

  /// Component types of the engine are listed already; the game adds its own before Boot.
  ComponentRegistry& Registry() { return registry_; }

  /// Makes the world and its systems; the asset folders are mounted afterwards.
  void Boot(EngineSettings settings);
  World& GetWorld() { return *world_; }
  Assets& GetAssets() { return *assets_; }
  Mixer& GetMixer();

  Presenter& GetPresenter();

  /// The real pixels the screen is drawn on, and how many of them make a logical unit.
  void SetSurface(int pixel_width, int pixel_height);
  void SetPixelScale(float pixels_per_unit);
  float PixelScale() const { return pixel_scale_; }

  /// One frame of `dt` seconds.
  void Frame(float dt);
  /// Whether the last frame drew a new picture for the window.
  bool Drew() const;

 private:
  ComponentRegistry registry_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<World> world_;
  std::unique_ptr<TemplateSceneSource> scene_source_;
  std::unique_ptr<ScenePresenter> scene_presenter_;
  float pixel_scale_ = 1;
  bool release_pending_ = false;  // a scene was replaced in this frame
};

}  // namespace virir
