#pragma once
// Plays the effect that an animation event of its node names, so that a motion can carry its own
// footsteps or door. A dummy ignores every event; a monitoring one sounds only while the
// monitoring scene is the one the player sees.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class EventSeReceiver : public Component {
 public:
  bool isDummy = false;
  bool isMonitoring = false;

  static void Describe(Fields<EventSeReceiver>& f);

  /// Called by animation events, with an id of the effect table.
  void EventSe(int id);
};

}  // namespace virir
