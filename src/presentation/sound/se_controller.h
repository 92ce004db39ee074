#pragma once
// An effect source: takes a preloaded row's clip from the clip pool, else loads it from
// "Sound/SE/".

#include "presentation/sound/sound_controller_base.h"

namespace virir {

class SEController : public SoundControllerBase {
 public:
  static void Describe(Fields<SEController>&) {}

 protected:
  bool SetResource() override;
};

}  // namespace virir
