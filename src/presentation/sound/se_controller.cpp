/*
 * Finds the clip for a row in a fixed order: custom clip, clip pool, asset load.
 */
#include "presentation/sound/se_controller.h"

#include "presentation/sound/audio_clip_pool.h"

namespace virir {

bool SEController::SetResource() {
  if (IsSetCustomClip_) return true;
  if (CurrentData_.IsPreLoad) {
    if (AudioClipPool* pool = AudioClipPool::Ins()) {
      if (auto clip = pool->GetSEClip(CurrentData_.name)) {
        // The path goes along so that a pooled clip still finds its loop points.
        PutClip(std::move(clip), "Sound/SE/" + CurrentData_.name);
        return true;
      }
    }
  }
  return LoadClip("Sound/SE/" + CurrentData_.name);
}

}  // namespace virir
