/*
 * Hands each call straight on to the static function of the same name in SoundMan, keeping no
 * state.
 */
#include "presentation/sound/sound_man_service.h"

#include "presentation/sound/sound_man.h"

namespace virir {

void SoundManService::RequestSE(int id, std::function<void()> end) {
  SoundMan::RequestSE(id, std::move(end));
}
void SoundManService::Pause() { SoundMan::Pause(); }
void SoundManService::Resume() { SoundMan::Resume(); }

}  // namespace virir
