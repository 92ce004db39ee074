#pragma once
// The asset store: loads typed assets by a path without extension ("Textures/T_UI_panel"), from the
// asset root (a folder, or the mounted expansion archive). A miss answers null and is logged once.
// What nothing holds is dropped between scenes, except the types that are slow to make and come
// back often (pictures): those stay, least recently loaded going first, within a budget of bytes.
// Paths with "..", a leading '/', a backslash or a NUL are refused: table cells and saves end up in
// paths, and must never reach outside the root.

#include "engine/assets/asset.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace virir {

class World;

/// How to make one asset type from bytes; registered per type by the part of the engine that owns
/// it.
struct AssetLoader {
  std::vector<std::string> extensions;  // tried in order: ".png", ".yaml", ...
  /// Builds the asset; on failure returns null and fills `error`.
  std::function<std::shared_ptr<void>(const std::string& path, std::string_view bytes,
                                      std::string& error)>
      load;
  /// Tried when no file of the path exists (a sprite inside a sheet); null when it has none.
  std::function<std::shared_ptr<void>(const std::string& path, std::string& error)> fallback;
  /// False for a type made from another asset of the same file (a sprite from its picture): its
  /// file is only looked for, not read, and `load` is given no bytes.
  bool reads_file = true;
  /// The bytes an asset of this type holds, for a type worth keeping once nothing holds it; null
  /// for the rest, which go as soon as nothing holds them.
  std::function<size_t(const void* asset)> kept_size;
};

class Assets {
 public:
  Assets();
  ~Assets();

  /// Folders and archives searched in order of mounting, later ones first.
  bool MountFolder(const std::string& dir);
  bool MountArchive(const std::string& zip_file);
  void UnmountAll();

  static bool IsSafePath(std::string_view path);
  /// Raw bytes of a file below the root, with its extension; none on a miss or a refused path.
  std::optional<std::string> ReadFile(std::string_view path_with_extension) const;
  bool Exists(std::string_view path_with_extension) const;
  std::vector<std::string> List(std::string_view folder) const;

  template <class T>
  void RegisterLoader(AssetLoader loader) {
    loaders_[typeid(T)] = std::move(loader);
  }
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(LoadAny(typeid(T), path));
  }
  std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);

  /// Puts an asset made in memory under a path (tests, generated content, sprite sheets).
  void Put(std::type_index type, std::string path, std::shared_ptr<void> asset);

  /// Drops every cached asset that nothing else holds (between scenes), but keeps the most
  /// recently loaded of the kept types within the budget, and tells on_kept_idle of each one it
  /// keeps. Returns how many went.
  size_t ReleaseUnused();
  /// Called by ReleaseUnused with each kept asset that the store alone holds: what the store
  /// keeps of a picture is its file, and what others made of it, such as the device's copy, need
  /// not wait for a scene that may never come back.
  std::function<void(std::type_index type, const void* asset)> on_kept_idle;
  /// The bytes of kept assets that nothing else holds, beyond which ReleaseUnused drops them.
  static constexpr size_t kDefaultKeepBytes = size_t(64) << 20;
  void SetKeepBudget(size_t bytes) { keep_budget_ = bytes; }
  /// The bytes of kept assets that the store alone holds now.
  size_t KeptBytes() const;
  /// Assets made by a loader so far (misses of the cache), for tests and measurements.
  uint64_t MadeCount() const { return made_; }
  /// Bytes read from the root so far: the measure of loading work that does not depend on the
  /// clock, so that a routine sharing it out over frames does the same on every machine.
  uint64_t BytesRead() const { return bytes_read_; }
  /// Drops one cached asset now (a table whose bytes its reader has copied).
  void Unload(std::type_index type, std::string_view path);

  /// Makes this store the one that the game code of `world` loads from (app/ does it once).
  void AttachTo(World& world);
  /// The store attached to `world`, or null.
  static Assets* Of(World& world);

  std::function<void(const std::string&)> on_error;

 private:
  struct Entry {
    std::shared_ptr<void> asset;  // the cache's own reference; released when it is the last
    size_t kept_bytes = 0;        // a kept type's size; 0 for the rest
    uint64_t used = 0;            // the load that last asked for it
  };
  struct Key {
    std::type_index type;
    std::string path;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  void Error(const std::string& message);
  std::shared_ptr<void> Store(const Key& key, const AssetLoader& loader,
                              std::shared_ptr<void> asset);
  size_t DropUnheld();
  size_t TrimKept();
  std::unordered_map<std::type_index, AssetLoader> loaders_;
  std::unordered_map<Key, Entry, KeyHash> cache_;
  std::unordered_map<Key, bool, KeyHash> reported_misses_;
  std::vector<std::string> mounts_;
  size_t keep_budget_ = kDefaultKeepBytes;
  uint64_t loads_ = 0;
  uint64_t made_ = 0;
  mutable uint64_t bytes_read_ = 0;
};

}  // namespace virir
