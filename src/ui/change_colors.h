#pragma once
// Colours the image on its node with one entry of a list, chosen by index, when it starts.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <vector>

namespace virir {

class ChangeColors : public Component {
 public:
  static void Describe(Fields<ChangeColors>& f) {
    f.Field("ImageColor", &ChangeColors::ImageColor).Field("CIndex", &ChangeColors::CIndex);
  }

  std::vector<Color> ImageColor;
  int CIndex = 0;

 protected:
  void OnStart() override;
};

}  // namespace virir
