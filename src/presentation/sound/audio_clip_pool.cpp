/*
 * Keeps two caches of shared clips, effects and joined music loops, each as a list plus a map from
 * name to position. Loading effects replaces their whole cache, while the music cache only grows.
 * A lookup of an unknown name gives null.
 */
#include "presentation/sound/audio_clip_pool.h"

#include "core/asset_bundle_manager.h"

namespace virir {

void AudioClipPool::OnCreate() { DestroyIfHaveInstance(); }

void AudioClipPool::Rebuild(const std::vector<Clip>& list,
                            std::unordered_map<std::string, size_t>& index) {
  index.clear();
  // emplace keeps the first position for a repeated name, so a second clip of that name stays in
  // the list but is not the one found.
  for (size_t p = 0; p < list.size(); ++p) index.emplace(list[p]->Name(), p);
}

void AudioClipPool::LoadClipSE(const std::vector<std::string>& names) {
  SELoadCache_.clear();
  SECacheIndex_.clear();
  for (const std::string& name : names) {
    if (SECacheIndex_.contains(name)) continue;
    if (Clip clip = AB::AssetBundleManager::LoadAsset<AudioClip>("Sound/SE/" + name)) {
      // Indexed by the row's name, which is the clip's path below "Sound/SE/".
      SECacheIndex_.emplace(name, SELoadCache_.size());
      // Appended after its position was noted: with three clips held, the new one is indexed as 3
      // and lands at 3.
      SELoadCache_.push_back(std::move(clip));
    }
  }
}

AudioClipPool::Clip AudioClipPool::GetSEClip(const std::string& name) const {
  auto it = SECacheIndex_.find(name);
  // The caller shares ownership, so a clip in use outlives a later LoadClipSE that empties the
  // cache.
  return it == SECacheIndex_.end() ? nullptr : SELoadCache_[it->second];
}

bool AudioClipPool::IsCachedBGM(const std::string& name) const {
  return SplitBGMCacheIndex_.contains(name);
}

AudioClipPool::Clip AudioClipPool::GetBGM(const std::string& name) const {
  auto it = SplitBGMCacheIndex_.find(name);
  return it == SplitBGMCacheIndex_.end() ? nullptr : SplitBGMLoadCache_[it->second];
}

void AudioClipPool::AddBGM(Clip clip) {
  if (!clip) return;
  SplitBGMLoadCache_.push_back(std::move(clip));
  Rebuild(SplitBGMLoadCache_, SplitBGMCacheIndex_);
}

}  // namespace virir
