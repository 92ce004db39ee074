#pragma once
// Keeps a button's image colour right when the button component itself is switched off or on:
// off, the image takes the button's normal tint, so that it does not freeze in a pressed look;
// on again, its own colour comes back.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class Button;
class UiImage;

class DeactiveColorFix : public Component {
 public:
  static void Describe(Fields<DeactiveColorFix>&) {}

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool Find();

  Handle<Button> MyButton_;
  Handle<UiImage> MyImage_;
  Color InitColor_ = Color::White();
  bool CachedEnableFlag_ = true;
};

}  // namespace virir
