#include "engine/assets/assets.h"

#include "engine/assets/load_worker.h"
#include "engine/scene/world.h"

#include <physfs.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>

namespace virir {

namespace {
int g_physfs_users = 0;

const char* PhysfsError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

using ReadAhead = std::unordered_map<std::string, std::string>;
// The files read for the prefetch that this thread, the store's worker, is making now; null on
// every other thread.
thread_local const ReadAhead* t_read_ahead = nullptr;
}  // namespace

struct Assets::Pending {
  std::future<std::shared_ptr<void>> made;  // null when the load failed on the worker
  std::weak_ptr<const void> hold;
};

size_t Assets::KeyHash::operator()(const Key& k) const {
  return std::hash<std::string>()(k.path) ^ (k.type.hash_code() * 0x9E3779B97F4A7C15ull);
}

Assets::Assets() {
  if (g_physfs_users++ == 0) PHYSFS_init(nullptr);
#if defined(__GLIBC__)
  // Pictures are the store's big blocks, megabytes each, made and freed scene after scene. By
  // default the C library raises its threshold for mapping a block on its own each time such a
  // block is freed, after which the next ones come from its heap, which fragments and never
  // shrinks, so the process grew episode by episode. A fixed threshold keeps every block of a
  // mebibyte or more in its own mapping, handed back to the system when it is freed.
  static const bool fixed = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
  (void)fixed;
#endif
}

Assets::~Assets() {
  worker_.reset();  // its jobs call the loaders, which may refer to this store
  pending_.clear();
  cache_.clear();
  UnmountAll();
  if (--g_physfs_users == 0) PHYSFS_deinit();
}

bool Assets::MountFolder(const std::string& dir) {
  if (!PHYSFS_mount(dir.c_str(), nullptr, 0)) {
    Error("cannot use the asset folder " + dir + ": " + PhysfsError());
    return false;
  }
  mounts_.push_back(dir);
  return true;
}

bool Assets::MountArchive(const std::string& zip_file) {
  if (!PHYSFS_mount(zip_file.c_str(), nullptr, 0)) {
    Error("cannot open the content archive " + zip_file + ": " + PhysfsError());
    return false;
  }
  mounts_.push_back(zip_file);
  return true;
}

void Assets::UnmountAll() {
  for (const auto& m : mounts_) PHYSFS_unmount(m.c_str());
  mounts_.clear();
}

bool Assets::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != path.npos || path.find('\0') != path.npos || path.find(':') != path.npos)
    return false;
  size_t pos = 0;
  while (pos <= path.size()) {
    const size_t slash = path.find('/', pos);
    const std::string_view part = path.substr(pos, slash == path.npos ? path.npos : slash - pos);
    if (part == ".." || part == "." || part.empty()) return false;
    if (slash == path.npos) break;
    pos = slash + 1;
  }
  return true;
}

std::optional<std::string> Assets::ReadFile(std::string_view path) const {
  if (!IsSafePath(path)) return std::nullopt;
  const std::string p(path);
  if (t_read_ahead) {  // on the worker, which must not touch the mounts or the count of bytes
    auto it = t_read_ahead->find(p);
    return it == t_read_ahead->end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  PHYSFS_File* f = PHYSFS_openRead(p.c_str());
  if (!f) return std::nullopt;
  std::string bytes;
  const PHYSFS_sint64 len = PHYSFS_fileLength(f);
  if (len > 0) {
    bytes.resize(size_t(len));
    if (PHYSFS_readBytes(f, bytes.data(), PHYSFS_uint64(len)) != len) {
      PHYSFS_close(f);
      return std::nullopt;
    }
  }
  PHYSFS_close(f);
  bytes_read_ += bytes.size();
  return bytes;
}

bool Assets::Exists(std::string_view path) const {
  if (!IsSafePath(path)) return false;
  return PHYSFS_exists(std::string(path).c_str()) != 0;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
  std::vector<std::string> out;
  if (!folder.empty() && !IsSafePath(folder)) return out;
  char** list = PHYSFS_enumerateFiles(std::string(folder).c_str());
  if (!list) return out;
  for (char** i = list; *i; ++i) out.emplace_back(*i);
  PHYSFS_freeList(list);
  return out;
}

std::shared_ptr<void> Assets::LoadAny(std::type_index type, std::string_view path) {
  Key key{type, std::string(path)};
  ++loads_;
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.used = loads_;
    return it->second.asset;
  }
  // A prefetch that failed on the worker is made again here, which reports it as usual.
  if (auto it = pending_.find(key); it != pending_.end())
    if (std::shared_ptr<void> asset = Arrive(it)) return asset;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) {
    Error("no loader for the asset type of " + key.path);
    return nullptr;
  }
  if (!IsSafePath(path)) {
    Error("refused asset path \"" + key.path + "\"");
    return nullptr;
  }
  for (const std::string& ext : loader->second.extensions) {
    const std::string file = key.path + ext;
    std::optional<std::string> bytes;
    if (loader->second.reads_file)
      bytes = ReadFile(file);
    else if (Exists(file))
      bytes.emplace();
    if (!bytes) continue;
    std::string error;
    std::shared_ptr<void> asset = loader->second.load(key.path, *bytes, error);
    if (!asset) {
      Error(file + ": " + (error.empty() ? "cannot be read" : error));
      return nullptr;
    }
    return Store(key, loader->second, std::move(asset));
  }
  if (loader->second.fallback) {
    std::string error;
    if (std::shared_ptr<void> asset = loader->second.fallback(key.path, error))
      return Store(key, loader->second, std::move(asset));
    if (!error.empty()) {
      Error(key.path + ": " + error);
      return nullptr;
    }
  }
  if (!reported_misses_[key]) {
    reported_misses_[key] = true;
    Error("missing asset " + key.path);
  }
  return nullptr;
}

std::shared_ptr<void> Assets::Store(const Key& key, const AssetLoader& loader,
                                    std::shared_ptr<void> asset) {
  ++made_;
  // A loader may have loaded this very key on the way (a sprite its picture): the entry is
  // assigned, not inserted, so that the last word wins.
  Entry& e = cache_[key];
  e.asset = asset;
  e.kept_bytes = loader.kept_size ? std::max<size_t>(1, loader.kept_size(asset.get())) : 0;
  e.used = loads_;
  return asset;
}

void Assets::Put(std::type_index type, std::string path, std::shared_ptr<void> asset) {
  Key key{type, std::move(path)};
  ForgetPending(key);
  cache_[std::move(key)] = {std::move(asset), 0, loads_, {}};
}

std::shared_ptr<void> Assets::ReadyAny(std::type_index type, std::string_view path) {
  const Key key{type, std::string(path)};
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.asset;
  auto it = pending_.find(key);
  if (it == pending_.end() ||
      it->second->made.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return nullptr;
  return Arrive(it);
}

Assets::Hold Assets::PrefetchAny(std::type_index type, std::string_view path) {
  Key key{type, std::string(path)};
  auto hold_of = [](std::weak_ptr<const void>& weak) {
    Hold hold = weak.lock();
    if (!hold) weak = hold = std::make_shared<const bool>(true);
    return hold;
  };
  if (auto it = cache_.find(key); it != cache_.end()) return hold_of(it->second.hold);
  if (auto it = pending_.find(key); it != pending_.end()) return hold_of(it->second->hold);
  auto loader = loaders_.find(type);
  if (loader == loaders_.end() || !loader->second.pure || !loader->second.reads_file)
    return nullptr;
  for (const std::string& ext : loader->second.extensions) {
    std::optional<std::string> bytes = ReadFile(key.path + ext);
    if (!bytes) continue;
    ReadAhead also;
    if (loader->second.also_reads)
      for (std::string& other : loader->second.also_reads(key.path, *bytes))
        if (std::optional<std::string> read = ReadFile(other)) also[std::move(other)] = *read;
    std::promise<std::shared_ptr<void>> promise;
    auto pending = std::make_unique<Pending>();
    pending->made = promise.get_future();
    Hold hold = hold_of(pending->hold);
    // The job owns copies of all it reads: the loader, the path and the files.
    const AssetLoader& made_by = loader->second;
    auto job = [load = made_by.load_ahead ? made_by.load_ahead : made_by.load, path = key.path,
                bytes = std::move(*bytes), also = std::move(also),
                promise = std::make_shared<decltype(promise)>(std::move(promise))] {
      std::string error;
      std::shared_ptr<void> asset;
      t_read_ahead = &also;
      try {
        asset = load(path, bytes, error);
      } catch (...) {
        asset = nullptr;  // made again at its Load, where the failure shows
      }
      t_read_ahead = nullptr;
      promise->set_value(std::move(asset));
    };
    Worker().Post(std::move(job));
    pending_.emplace(std::move(key), std::move(pending));
    return hold;
  }
  return nullptr;
}

LoadWorker& Assets::Worker() {
  if (!worker_) worker_ = std::make_unique<LoadWorker>();
  return *worker_;
}

void Assets::DecodeAhead(const Texture& texture) {
  texture.DecodeAhead([this](std::function<void()> job) { Worker().Post(std::move(job)); });
}

std::shared_ptr<void> Assets::Arrive(PendingMap::iterator it) {
  const Key key = it->first;
  std::unique_ptr<Pending> pending = std::move(it->second);
  pending_.erase(it);
  std::shared_ptr<void> asset = pending->made.get();
  if (!asset) return nullptr;
  asset = Store(key, loaders_.at(key.type), std::move(asset));
  cache_[key].hold = pending->hold;
  return asset;
}

void Assets::ForgetPending(const Key& key) {
  // The worker finishes the job all the same; its promise outlives the entry.
  pending_.erase(key);
}

size_t Assets::DropUnheld() {
  size_t n = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.asset.use_count() == 1 && it->second.kept_bytes == 0 && !Spared(it->second)) {
      it = cache_.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

size_t Assets::TrimKept() {
  std::vector<decltype(cache_)::iterator> idle;
  size_t bytes = 0;
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    if (it->second.kept_bytes > 0 && it->second.asset.use_count() == 1 && !Spared(it->second)) {
      idle.push_back(it);
      bytes += it->second.kept_bytes;
    }
  }
  if (bytes <= keep_budget_) return 0;
  std::sort(idle.begin(), idle.end(),
            [](auto a, auto b) { return a->second.used < b->second.used; });
  size_t n = 0;
  for (auto it : idle) {
    if (bytes <= keep_budget_) break;
    bytes -= it->second.kept_bytes;
    cache_.erase(it);
    ++n;
  }
  return n;
}

size_t Assets::ReleaseUnused() {
  // A prefetch that nothing keeps any more arrives first, so that the rules below treat it as a
  // loaded asset whether or not the worker had finished with it.
  for (auto it = pending_.begin(); it != pending_.end();) {
    auto next = std::next(it);
    if (it->second->hold.expired()) Arrive(it);
    it = next;
  }
  // Releasing one asset (a template) can release what it held; repeat until nothing changes.
  size_t total = 0;
  for (;;) {
    const size_t n = DropUnheld() + TrimKept();
    total += n;
    if (n == 0) break;
  }
  if (on_kept_idle)
    for (const auto& [key, e] : cache_)
      if (e.kept_bytes > 0 && e.asset.use_count() == 1) on_kept_idle(key.type, e.asset.get());
#if defined(__GLIBC__)
  // What was freed below the mapping threshold stays with the C library, spread over its arenas;
  // between scenes it goes back to the system.
  if (total > 0) malloc_trim(0);
#endif
  return total;
}

size_t Assets::KeptBytes() const {
  size_t bytes = 0;
  for (const auto& [key, e] : cache_)
    if (e.kept_bytes > 0 && e.asset.use_count() == 1) bytes += e.kept_bytes;
  return bytes;
}

void Assets::ForEachLoaded(std::type_index type, const std::function<void(const void*)>& fn) const {
  for (const auto& [key, e] : cache_)
    if (key.type == type && e.asset) fn(e.asset.get());
}

void Assets::Unload(std::type_index type, std::string_view path) {
  Key key{type, std::string(path)};
  ForgetPending(key);
  cache_.erase(key);
}

namespace {
// Holds a world's store, so that code holding only the world can find it.
struct AssetsLink final : WorldSystem {
  explicit AssetsLink(Assets* a) : assets(a) {}
  Assets* assets;
};
}  // namespace

void Assets::AttachTo(World& world) {
  if (AssetsLink* link = world.FindSystem<AssetsLink>())
    link->assets = this;
  else
    world.AddSystem<AssetsLink>(Phase::Late, this);
}

Assets* Assets::Of(World& world) {
  AssetsLink* link = world.FindSystem<AssetsLink>();
  return link ? link->assets : nullptr;
}

void Assets::Error(const std::string& message) {
  if (on_error)
    on_error(message);
  else
    std::fprintf(stderr, "virir: %s\n", message.c_str());
}

}  // namespace virir
