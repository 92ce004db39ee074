#pragma once
// Opens the object-graph assets (the colour table, costume flags, event cameras, vowel tracks):
// each is one MS-NRBF stream whose root is a record of the asked type. The asynchronous open
// reads the stream on a worker thread while the frames go on; it is the only work of the game off
// the main thread, and it shares nothing with it but the job below.

#include "core/asset_bundle_manager.h"
#include "core/content_error.h"
#include "core/debug.h"
#include "core/nrbf_read.h"
#include "core/nrbf_write.h"
#include "core/platform_log.h"
#include "core/string_extensions.h"
#include "core/text_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeinfo>

namespace virir {

namespace TextAssetUtility {

namespace detail {

/// The bytes of a text asset, with the store's copy released; none when there is none.
std::optional<std::string> TakeBytes(std::string_view path);

/// A worker's job. The worker owns the bytes and the result until it sets `end` (with release
/// order, so that the result is visible to the main thread's acquire load).
template <class T>
struct BinaryDeserializer {
  explicit BinaryDeserializer(std::string target) : Target_(std::move(target)) {}
  void Begin() {
    try {
      Result_ = nrbf::ReadGraph<T>(Target_);
    } catch (const std::exception& e) {
      Error_ = e.what();
      Result_.reset();
    }
    IsEnd_.store(true, std::memory_order_release);
  }
  bool IsEnd() const { return IsEnd_.load(std::memory_order_acquire); }

  std::string Target_;
  std::unique_ptr<T> Result_;
  std::string Error_;
  std::atomic<bool> IsEnd_{false};
};

template <class T>
Routine AwaitGraph(std::string path, std::function<void(std::unique_ptr<T>)> on_finished) {
  std::optional<std::string> bytes = TakeBytes(path);
  if (!bytes) {
    Debug::LogWarning("[TextAssetUtility] Load Error => " + path);
    on_finished(nullptr);
    co_return;
  }
  // Shared with the worker: if this routine ends first (its component died), the job is freed
  // when the worker lets go of it, never while it still reads.
  auto job = std::make_shared<BinaryDeserializer<T>>(std::move(*bytes));
  try {
    std::thread([job] { job->Begin(); }).detach();
  } catch (const std::exception& e) {
    PlatformLogError(path + ": no worker thread: " + e.what());
    on_finished(nullptr);
    co_return;
  }
  // Polled once a frame from the next one on, however fast the worker is: the caller always hears
  // back on a later frame, never inside its own call.
  do {
    co_await NextFrame();
  } while (!job->IsEnd());
  if (!job->Error_.empty()) PlatformLogError(path + ": " + job->Error_);
  on_finished(std::move(job->Result_));
}

}  // namespace detail

/// The root of an object-graph asset; null when there is no such asset or its root is null.
/// Throws ContentError, naming the path, for a broken stream or a root of another type.
template <Record T>
std::unique_ptr<T> OpenAsset(std::string_view path) {
  std::optional<std::string> bytes = detail::TakeBytes(path);
  if (!bytes) {
    Debug::LogWarning("[TextAssetUtility] Load Error => " + std::string(path));
    return nullptr;
  }
  try {
    return nrbf::ReadGraph<T>(*bytes);
  } catch (const nrbf::Error& e) {
    throw ContentError(std::string(path) + ": " + e.what());
  }
}

/// Reads the asset on a worker thread; `on_finished` is called exactly once on the main thread
/// (null when the asset is missing or cannot be read), unless `customer` dies first. Without a
/// customer or a callback nothing starts.
template <Record T>
void OpenAssetAsync(Component* customer, std::string_view path,
                    std::function<void(std::unique_ptr<T>)> on_finished) {
  if (!customer) {
    Debug::LogError(std::string("TextAssetUtility OpenAssetAsync<") + typeid(T).name() +
                    "> : the owning component is missing!!");
    return;
  }
  if (!on_finished) {
    Debug::LogError(std::string("TextAssetUtility OpenAssetAsync<") + typeid(T).name() +
                    "> : OnFinished callback is missing!!");
    return;
  }
  customer->StartRoutine(detail::AwaitGraph<T>(std::string(path), std::move(on_finished)));
}

template <Record T>
std::unique_ptr<T> OpenAssetForEditor(std::string_view /*path*/) {
  return nullptr;
}
template <Record T>
void SaveAssetForEditor(std::string_view /*path*/, const T& /*data*/) {}

/// The authoring side's resources folder, relative to the working directory.
inline constexpr std::string_view kResourcesFolder = "data";

/// Writes the file in full, replacing what was there. False (logged) when it cannot.
bool WriteWholeFile(const std::string& file, std::string_view bytes);

/// Authoring side: writes `data` as "<resources>/<path>.bytes". Nothing in the game calls it.
template <Record T>
bool SaveAsset(std::string_view path, const T& data) {
  return WriteWholeFile(std::string(kResourcesFolder) + "/" + std::string(path) + ".bytes",
                        nrbf::WriteGraph(data));
}

}  // namespace TextAssetUtility

/// Authoring-side object-graph files by file-system path; nothing in the game calls them.
namespace DatUtility {

std::optional<std::string> ReadWholeFile(const std::string& path);

/// Null, logged, for a missing file; throws ContentError for a broken one.
template <Record T>
std::unique_ptr<T> LoadFile(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    Debug::LogError(StringExtensions::Red("[DATUtility] NotFound : " + path));
    return nullptr;
  }
  try {
    return nrbf::ReadGraph<T>(*bytes);
  } catch (const nrbf::Error& e) {
    throw ContentError(path + ": " + e.what());
  }
}

template <Record T>
bool SaveFile(const std::string& path, const T& data) {
  return TextAssetUtility::WriteWholeFile(path, nrbf::WriteGraph(data));
}

}  // namespace DatUtility

}  // namespace virir
