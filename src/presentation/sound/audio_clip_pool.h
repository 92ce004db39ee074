#pragma once
// Keeps the clips that must not be loaded at each play: the effect clips preloaded at start and
// the split loops joined at run time, which stay for the whole run. It must exist before the
// sound manager, which fills it as it is created.

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace virir {

class AudioClipPool : public Singleton<AudioClipPool> {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  static void Describe(Fields<AudioClipPool>&) {}

  /// Empties the effect cache and loads the named clips from "Sound/SE/"; a name already loaded
  /// or without a clip is skipped.
  void LoadClipSE(const std::vector<std::string>& names);
  Clip GetSEClip(const std::string& name) const;
  size_t SECount() const { return SELoadCache_.size(); }

  bool IsCachedBGM(const std::string& name) const;
  Clip GetBGM(const std::string& name) const;
  /// Keeps a joined clip under its own name.
  void AddBGM(Clip clip);

 protected:
  void OnCreate() override;

 private:
  static void Rebuild(const std::vector<Clip>& list,
                      std::unordered_map<std::string, size_t>& index);

  std::vector<Clip> SELoadCache_;
  std::unordered_map<std::string, size_t> SECacheIndex_;
  std::vector<Clip> SplitBGMLoadCache_;
  std::unordered_map<std::string, size_t> SplitBGMCacheIndex_;
};

}  // namespace virir
