/*
 * Subscribes OnClick to the node's button at start and plays SetSE as a one-shot on SoundObj.
 */
#include "presentation/sound/play_se.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace virir {

void PlaySE::Describe(Fields<PlaySE>& f) {
  f.Field("SetSE", &PlaySE::SetSE).Field("SoundObj", &PlaySE::SoundObj);
  f.Handler("OnClick", &PlaySE::OnClick);
}

void PlaySE::OnStart() {
  if (Button* button = GetNode().Get<Button>()) button->on_click.Add([this] { OnClick(); }, this);
}

void PlaySE::OnClick() {
  // Without a clip it returns before an audio source is made.
  if (!SetSE) return;
  if (!SoundObj) SoundObj.Reset(GetNode().Add<AudioSource>());
  SoundObj->PlayOneShot(SetSE);
}

}  // namespace virir
