#pragma once
// The animation clips by name: preloaded during scene changes from the asset index's list, and
// loaded on demand for any other name. A name whose clip is missing is remembered as missing.

#include "core/i_preload_cache.h"
#include "core/singleton.h"
#include "engine/anim/clip.h"
#include "engine/scene/fields.h"
#include "flow/preload_budget.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace virir {

class AnimationLoader : public Singleton<AnimationLoader>, public IPreloadCache {
 public:
  static void Describe(Fields<AnimationLoader>&) {}

  /// Starts the preload; its pass begins on the next frame. One started while one runs joins it.
  static void StartLoad();
  static bool IsEndLoad();
  static float LoadRate();
  /// The clip from "Animations/" + name, asked of the asset store once per name; null when it is
  /// missing or there is no loader.
  static std::shared_ptr<const AnimationClip> Load(std::string_view name);
  /// Stops a running preload and forgets every clip.
  static void ClearResource();
  void ClearPreload() override { ClearResource(); }

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<const AnimationClip> Find(std::string_view name);
  void Begin();
  Routine PreloadClips(uint64_t pass);

  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clipList_;
  bool isEndLoad_ = false;
  float loadRate_ = 0;
  Preload::LoadPass pass_;
};

}  // namespace virir
