#pragma once
// Shows one picture of a list on the image of its node, chosen by index, and follows the index
// when code changes it; an index outside the list leaves the picture as it is.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <memory>
#include <vector>

namespace virir {

struct Sprite;

class ChangeTexture : public Component {
 public:
  static void Describe(Fields<ChangeTexture>& f) {
    f.Field("ImageTex", &ChangeTexture::ImageTex).Field("CIndex", &ChangeTexture::CIndex);
  }

  std::vector<std::shared_ptr<const Sprite>> ImageTex;
  int CIndex = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  int oldCIndex = -1;
};

}  // namespace virir
