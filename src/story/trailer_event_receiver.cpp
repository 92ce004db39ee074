/*
 * Offers three sound handlers by name and passes their argument on to SoundMan: a number for
 * effects and music, a name for voices. The handler strings must match those used by the events.
 */
#include "story/trailer_event_receiver.h"

#include "presentation/sound/sound_man.h"

namespace virir {

void TrailerEventReceiver::Describe(Fields<TrailerEventReceiver>& f) {
  f.Handler("SetSE", &TrailerEventReceiver::SetSE)
      .Handler("SetBGM", &TrailerEventReceiver::SetBGM)
      .Handler("SetVoice", &TrailerEventReceiver::SetVoice);
}

void TrailerEventReceiver::SetSE(int id) { SoundMan::RequestSE(id, nullptr); }

void TrailerEventReceiver::SetBGM(int id) { SoundMan::RequestBGM(id, nullptr); }

void TrailerEventReceiver::SetVoice(const std::string& voicename) {
  SoundMan::RequestVoice({voicename});
}

}  // namespace virir
