/*
 * Passes an effect id from an animation event on to the sound manager, unless one of its two flags
 * holds it back.
 */
#include "presentation/sound/event_se_receiver.h"

#include "core/find_service.h"
#include "presentation/sound/i_monitoring_focus.h"
#include "presentation/sound/sound_man.h"

namespace virir {

void EventSeReceiver::Describe(Fields<EventSeReceiver>& f) {
  f.Field("isDummy", &EventSeReceiver::isDummy)
      .Field("isMonitoring", &EventSeReceiver::isMonitoring);
  f.Handler("EventSe", &EventSeReceiver::EventSe);
}

void EventSeReceiver::EventSe(int id) {
  if (isDummy) return;
  if (isMonitoring) {
    const IMonitoringFocus* focus = FindService<IMonitoringFocus>();
    // With no focus service to ask, a monitoring receiver stays silent.
    if (!focus || !focus->IsMonitoringSceneFocus()) return;
  }
  SoundMan::RequestSE(id, nullptr);
}

}  // namespace virir
