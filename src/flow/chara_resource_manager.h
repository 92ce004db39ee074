#pragma once
// The sprites of the current character, preloaded during scene changes and looked up by name. It
// holds one character at a time: a load for a character first empties the cache.

#include "core/i_preload_cache.h"
#include "core/singleton.h"
#include "core/ui_def.h"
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

class CharaResourceManager : public Singleton<CharaResourceManager>, public IPreloadCache {
 public:
  static void Describe(Fields<CharaResourceManager>&) {}

  /// Empties the cache and loads the textures of `chara`; the pass begins within this call. A
  /// load of the character already loading joins it; a load of another character replaces it.
  static void StartLoad(UIDef::Chara chara);
  static bool IsLoading();
  static float ProgressRate();
  static bool IsEndLoad();
  /// The sprite of that name, or null (also while a load runs: the index is built at its end).
  static std::shared_ptr<const Sprite> GetSprite(std::string_view name);
  /// Puts the sprite of that name on the image when the cache has it; else leaves the image.
  static void SetSprite(UiImage* image, std::string_view name);
  /// Stops a running load and empties the cache.
  static void ResetResource();
  void ClearPreload() override { ResetResource(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Begin(UIDef::Chara chara);
  void Reset();
  Routine Load(UIDef::Chara chara, uint64_t pass);

  std::vector<std::shared_ptr<const Sprite>> LoadedData_;
  std::unordered_map<std::string, size_t> DataIndex_;
  bool IsLoading_ = false;
  float LoadRate_ = 0;
  bool IsEndLoad_ = false;
  Preload::LoadPass pass_;
  UIDef::Chara loading_chara_ = UIDef::Chara::Zududi;
};

}  // namespace virir
