#pragma once
// The icons of the townspeople, preloaded one sprite per icon and looked up by file name. Unlike
// the other sprite caches it answers for the icons loaded so far while its load runs.

#include "core/i_preload_cache.h"
#include "core/singleton.h"
#include "engine/assets/asset.h"
#include "engine/scene/fields.h"
#include "flow/preload_budget.h"

#include <memory>
#include <string_view>
#include <vector>

namespace virir {

class UiImage;

class UINpcResourceManager : public Singleton<UINpcResourceManager>, public IPreloadCache {
 public:
  /// The folder of the icons.
  static constexpr std::string_view Path = "Textures/Images/NPC/";

  static void Describe(Fields<UINpcResourceManager>& f);

  /// Starts the load; its pass begins on the next frame. A load started while one runs joins it.
  static void StartLoad();
  static bool IsEndLoad();
  static float LoadRate();
  /// Puts the first loaded icon of exactly that name on the image; with none, clears the image.
  static void SetSprite(UiImage* image, std::string_view fileName);
  /// Stops a running load and empties the cache.
  static void ClearResource();
  void ClearPreload() override { ClearResource(); }

  bool IsCallLoadAtStart_ = true;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Begin();
  Routine Load(uint64_t pass);

  // One entry per listed icon; a missing icon leaves an empty entry that no look-up matches.
  std::vector<std::shared_ptr<const Sprite>> LoadedSpriteList_;
  bool IsEndLoad_ = false;
  float LoadRate_ = 0;
  Preload::LoadPass pass_;
};

}  // namespace virir
