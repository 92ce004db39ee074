#pragma once
// Scenes by index or name. A load replaces every root that is not kept across loads, or adds to
// them; an asynchronous load prepares over frames, holds its progress at 0.9 until it is allowed to
// activate, and activates at the start of a frame, in the order the loads were requested.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class World;

/// Where scenes come from: the template loader reads "Scenes/<name>" and builds its roots.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  /// Reads and checks the scene; false (with an error logged) when it cannot be built.
  virtual bool Prepare(int index) = 0;
  /// Builds the prepared scene's roots in `world` (their create and enable hooks run).
  virtual void Build(int index, World& world) = 0;
};

enum class LoadMode : uint8_t { Replace, Additive };

class SceneLoad {
 public:
  /// 0..0.9 while preparing, 0.9 while held back, 1 once active.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool allow_activation = true;
  int Index() const { return index_; }

 private:
  friend class SceneManager;
  int index_ = -1;
  LoadMode mode_ = LoadMode::Replace;
  float progress_ = 0;
  bool prepared_ = false;
  bool failed_ = false;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void SetSource(SceneSource* source) { source_ = source; }
  /// The scenes of the build, by index.
  void SetNames(std::vector<std::string> names) { names_ = std::move(names); }
  int IndexOf(std::string_view name) const;
  const std::string& NameOf(int index) const;
  int Count() const { return int(names_.size()); }

  /// Loads at once; false when there is no such scene.
  bool Load(int index, LoadMode mode = LoadMode::Replace);
  bool Load(std::string_view name, LoadMode mode = LoadMode::Replace) {
    return Load(IndexOf(name), mode);
  }
  std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::Replace);
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace) {
    return LoadAsync(IndexOf(name), mode);
  }

  /// Called after a scene replaced the others: the engine frees the assets nothing holds.
  std::function<void()> on_replaced;
  /// Destroys the roots of one loaded scene at once.
  void Unload(int index);

  /// The scene that new roots join; the last one loaded with Replace.
  int ActiveScene() const { return active_; }
  std::vector<int> LoadedScenes() const;

  /// Step 1 of a frame: prepares pending loads and activates those that are ready, in order.
  void Step();

 private:
  void Activate(SceneLoad& load);
  World& world_;
  SceneSource* source_ = nullptr;
  std::vector<std::string> names_;
  std::vector<std::shared_ptr<SceneLoad>> pending_;
  int active_ = -1;
};

}  // namespace virir
