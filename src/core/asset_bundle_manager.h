#pragma once
// The one way the game loads its assets: by resource path, with or without an extension (the
// extension is removed and the asset store finds the file). The operations that take a bundle name
// ignore it: every asset comes from the same store. The static loads work with or without the
// facade component, which only registers itself and reads the asset index when it starts.

#include "core/debug.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

/// Every asset at one path (all the sprites of a texture, say). The part of the engine that owns
/// T registers a loader for AssetList<T> beside the one for T.
template <class T>
using AssetList = std::vector<std::shared_ptr<const T>>;

namespace AB {

class AssetBundleManager : public Component {
 public:
  /// Extensions that are part of the name: a ".5sec" clip keeps it.
  static inline const std::vector<std::string> EXCEPT_EXTENSIONS_ = {".5sec"};
  static constexpr std::string_view BUNDLE_STORAGE_PATH_ = "DLC";

  template <class T>
  static std::shared_ptr<const T> LoadAsset(std::string_view path) {
    return LoadFromResources<T>(path);
  }
  template <class T>
  static std::shared_ptr<const T> LoadAsset(std::string_view /*bundle_name*/,
                                            std::string_view path) {
    return LoadFromResources<T>(path);
  }
  template <class T>
  static AssetList<T> LoadAllAsset(std::string_view path) {
    return LoadAllFromResources<T>(path);
  }
  template <class T>
  static AssetList<T> LoadAllAsset(std::string_view /*bundle_name*/, std::string_view path) {
    return LoadAllFromResources<T>(path);
  }

  /// The asset of type T at the path, or null (reported to the silent facade; the store itself
  /// tells the platform log once).
  template <class T>
  static std::shared_ptr<const T> LoadFromResources(std::string_view path) {
    Assets* store = Store();
    const std::string name = RemoveExtension(path);
    std::shared_ptr<const T> asset = store ? store->Load<T>(name) : nullptr;
    if (!asset)
      Debug::Log("AssetBundleManager LoadFromResources : " + name + " is not found in storage!!");
    return asset;
  }
  template <class T>
  static AssetList<T> LoadAllFromResources(std::string_view path) {
    Assets* store = Store();
    const std::string name = RemoveExtension(path);
    const auto list = store ? store->Load<AssetList<T>>(name) : nullptr;
    if (!list) {
      Debug::Log("AssetBundleManager LoadAllFromResources : " + name +
                 " is not found in storage!!");
      return {};
    }
    return *list;
  }
  /// Lets the store forget one asset at once (a table whose bytes have been copied).
  template <class T>
  static void Unload(std::string_view path) {
    if (Assets* store = Store()) store->Unload(typeid(T), RemoveExtension(path));
  }

  /// The text from the last '.' to the end, when that '.' follows the last '/' and is not the last
  /// character, and is not an excepted extension; else empty.
  static std::string GetExtension(std::string_view path);
  /// The path without its extension (only the suffix is removed).
  static std::string RemoveExtension(std::string_view path);
  static bool IsExistBundle(std::string_view /*bundle_name*/) { return true; }

  static AssetBundleManager* Instance() { return Instance_.Get(); }
  static bool IsReady() { return Instance() != nullptr; }
  static constexpr std::string_view Platform() { return "Android"; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static Assets* Store() {
    World* w = World::Current();
    return w ? Assets::Of(*w) : nullptr;
  }
  // A live handle is also the "set up" flag: it reads as none once the facade is gone.
  static inline Handle<AssetBundleManager> Instance_;
};

}  // namespace AB

}  // namespace virir
