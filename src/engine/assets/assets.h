#pragma once
// The asset store: loads typed assets by a path without extension ("Textures/T_UI_panel"), from the
// asset root (a folder, or the mounted expansion archive). A miss answers null and is logged once.
// What nothing holds is dropped between scenes, except the types that are slow to make and come
// back often (pictures): those stay, least recently loaded going first, within a budget of bytes.
// Paths with "..", a leading '/', a backslash or a NUL are refused: table cells and saves end up in
// paths, and must never reach outside the root.
//
// An asset can be made ahead of its use (Prefetch): its file is read at once, on the calling
// thread, and a loader that needs nothing but those bytes runs on the store's worker. The result
// enters the cache only when the path is next loaded, or at ReleaseUnused, so what the game sees
// never depends on how fast the worker was: a driver's run is the same with or without it.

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

class LoadWorker;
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
  /// `load` is a function of its bytes alone: it touches no GL, no global and nothing of the store
  /// but ReadFile, so a prefetch may run it on another thread. There ReadFile answers only the
  /// files that `also_reads` named; a load that needs another fails there, and its asset is made
  /// again at its Load.
  bool pure = false;
  /// For a pure loader, what a prefetch runs in its place on the worker: an asset made ahead is
  /// about to be used, so it may do there what `load` leaves for its first use (a picture decodes
  /// its pixels). Null: `load`.
  std::function<std::shared_ptr<void>(const std::string& path, std::string_view bytes,
                                      std::string& error)>
      load_ahead;
  /// For a pure loader whose file names others (a model's pictures): the paths below the root
  /// that a load of these bytes will read, so that a prefetch reads them along with the file.
  /// Null for a type whose files name none.
  std::function<std::vector<std::string>(const std::string& path, std::string_view bytes)>
      also_reads;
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
  /// A prefetch's load on the worker is answered the files read for it in advance, and nothing
  /// else: the mounts and the count of bytes read are the calling thread's.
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

  /// What a caller keeps to carry a prefetch through ReleaseUnused: while any copy lives, the
  /// asset stays, arrived or not (a scene change starts the next scene's assets before it
  /// releases the last scene's). Null when there is nothing to keep.
  using Hold = std::shared_ptr<const void>;
  /// Starts making the asset of `path` ahead of its use: its file is read now and the type's
  /// loader runs on the store's worker. The next Load of the path takes the result, waiting for it
  /// if need be; an asset that no Load asks for is released as usual once its hold has gone. Does
  /// nothing for a type whose loader is not pure or a path with no file (its Load reports a miss
  /// or a failure, as always); for an asset already cached or on its way it answers the hold.
  template <class T>
  Hold Prefetch(std::string_view path) {
    return PrefetchAny(typeid(T), path);
  }
  Hold PrefetchAny(std::type_index type, std::string_view path);
  /// The asset of `path` if it is at hand without waiting or reading: cached, or made ahead and
  /// arrived (which a Load would take). Null otherwise.
  template <class T>
  std::shared_ptr<const T> Ready(std::string_view path) {
    return std::static_pointer_cast<const T>(ReadyAny(typeid(T), path));
  }
  std::shared_ptr<void> ReadyAny(std::type_index type, std::string_view path);

  /// Starts decoding a picture's pixels on the store's worker, after the prefetches before it (see
  /// Texture::DecodeAhead).
  void DecodeAhead(const Texture& texture);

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
  /// Calls `fn` with each cached asset of type T (prefetches that no Load has taken are not yet
  /// cached).
  template <class T, class F>
  void ForEachLoaded(F&& fn) const {
    ForEachLoaded(typeid(T), [&fn](const void* asset) { fn(*static_cast<const T*>(asset)); });
  }
  void ForEachLoaded(std::type_index type, const std::function<void(const void*)>& fn) const;
  /// Drops one cached asset now (a table whose bytes its reader has copied).
  void Unload(std::type_index type, std::string_view path);

  /// Makes this store the one that the game code of `world` loads from (app/ does it once).
  void AttachTo(World& world);
  /// The store attached to `world`, or null.
  static Assets* Of(World& world);

  std::function<void(const std::string&)> on_error;

 private:
  struct Entry {
    std::shared_ptr<void> asset;     // the cache's own reference; released when it is the last
    size_t kept_bytes = 0;           // a kept type's size; 0 for the rest
    uint64_t used = 0;               // the load that last asked for it
    std::weak_ptr<const void> hold;  // a prefetch's hold, which spares it while it lives
  };
  struct Key {
    std::type_index type;
    std::string path;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Pending;  // a prefetch on its way
  using PendingMap = std::unordered_map<Key, std::unique_ptr<Pending>, KeyHash>;
  void Error(const std::string& message);
  std::shared_ptr<void> Store(const Key& key, const AssetLoader& loader,
                              std::shared_ptr<void> asset);
  // Waits for a prefetch and caches its asset; null, and forgotten, when it failed.
  std::shared_ptr<void> Arrive(PendingMap::iterator it);
  void ForgetPending(const Key& key);
  static bool Spared(const Entry& e) { return !e.hold.expired(); }
  size_t DropUnheld();
  size_t TrimKept();
  std::unordered_map<std::type_index, AssetLoader> loaders_;
  std::unordered_map<Key, Entry, KeyHash> cache_;
  PendingMap pending_;
  LoadWorker& Worker();
  std::unique_ptr<LoadWorker> worker_;  // made by the first prefetch
  std::unordered_map<Key, bool, KeyHash> reported_misses_;
  std::vector<std::string> mounts_;
  size_t keep_budget_ = kDefaultKeepBytes;
  uint64_t loads_ = 0;
  uint64_t made_ = 0;
  mutable uint64_t bytes_read_ = 0;
};

}  // namespace virir
