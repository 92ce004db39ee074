/*
 * Readies a music source's clip: a custom clip counts as loaded, otherwise the row's name picks
 * the asset.
 */
#include "presentation/sound/bgm_controller.h"

namespace virir {

bool BGMController::SetResource() {
  if (IsSetCustomClip_) return true;
  return LoadClip("Sound/BGM/" + CurrentData_.name);
}

}  // namespace virir
