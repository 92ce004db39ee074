/*
 * Sends both the pointer click and the described OnClick handler to the same SoundMan::RequestSE
 * call, with ID as the effect.
 */
#include "presentation/sound/on_click_se.h"

#include "presentation/sound/sound_man.h"

namespace virir {

void OnClickSE::Describe(Fields<OnClickSE>& f) {
  f.Field("ID", &OnClickSE::ID);
  f.Handler("OnClick", &OnClickSE::OnClick);
}

void OnClickSE::OnPointerClick(PointerEvent&) { OnClick(); }

void OnClickSE::OnClick() { SoundMan::RequestSE(ID); }

}  // namespace virir
