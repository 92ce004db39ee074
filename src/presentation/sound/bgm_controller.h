#pragma once
// A music source: loads its clip from "Sound/BGM/", unless the row came with a clip of its own (a
// joined split loop).

#include "presentation/sound/sound_controller_base.h"

namespace virir {

class BGMController : public SoundControllerBase {
 public:
  static void Describe(Fields<BGMController>&) {}

 protected:
  bool SetResource() override;
};

}  // namespace virir
