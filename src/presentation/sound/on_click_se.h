#pragma once
// Plays an effect when its node is clicked, or when a control's event calls OnClick.

#include "presentation/sound/sound_define.h"

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/pointer_handlers.h"

namespace virir {

class OnClickSE : public Component, public PointerClickHandler {
 public:
  SoundDefine::SEList ID = SoundDefine::SEList::UI_OK;

  static void Describe(Fields<OnClickSE>& f);

  void OnPointerClick(PointerEvent& e) override;
  void OnClick();
};

}  // namespace virir
