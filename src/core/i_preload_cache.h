#pragma once
// What the asset index asks of the preload caches, which live further down the folder order: when
// the preload lists are dropped, every cache is emptied too and marked not loaded, so that the
// next scene change fills it again from the new lists.

namespace virir {

class IPreloadCache {
 public:
  virtual ~IPreloadCache() = default;
  /// Stops a running load and empties the cache.
  virtual void ClearPreload() = 0;
};

}  // namespace virir
