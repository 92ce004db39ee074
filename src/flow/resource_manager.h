#pragma once
// The UI sprites, preloaded during scene changes and looked up by name: the entry point of every
// sprite lookup of the user interface, which falls back to the current character's sprites.

#include "core/i_preload_cache.h"
#include "core/singleton.h"
#include "engine/assets/asset.h"
#include "engine/scene/fields.h"
#include "flow/preload_budget.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace virir {

class UiImage;

class ResourceManager : public Singleton<ResourceManager>, public IPreloadCache {
 public:
  static void Describe(Fields<ResourceManager>& f);

  /// Starts the load; its pass begins on the next frame. A load started while one runs joins it.
  static void StartLoad();
  static bool IsEndLoad();
  static float LoadRate();
  /// The UI sprite of that name, else the character cache's; an empty name gives null at once.
  static std::shared_ptr<const Sprite> GetSprite(std::string_view name);
  /// Puts the UI sprite of that name on the image, then the character cache's when it has one:
  /// with both, the character's stays.
  static void SetSprite(UiImage* image, std::string_view name);
  /// Stops a running load and empties the cache; the rate keeps its value.
  static void ClearResource();
  void ClearPreload() override { ClearResource(); }

  bool IsCallLoadAtStart_ = true;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Begin();
  void Clear();
  Routine Load(uint64_t pass);

  std::vector<std::shared_ptr<const Sprite>> LoadedData_;
  std::unordered_map<std::string, size_t> DataIndex_;
  bool IsEndLoad_ = false;
  float LoadRate_ = 0;
  Preload::LoadPass pass_;
};

}  // namespace virir
