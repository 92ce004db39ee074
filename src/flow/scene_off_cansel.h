#pragma once
// A marker component: its node stays shown when its scene controller loses the focus.

#include "core/i_scene_disable_cansel.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class SceneOFFCansel : public Component, public ISceneDisableCansel {
 public:
  static void Describe(Fields<SceneOFFCansel>&) {}
};

}  // namespace virir
