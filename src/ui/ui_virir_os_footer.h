#pragma once
// The bottom half of the phone's status bar, with the button to the room's monitor that only the
// monitoring screen shows.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class UIVirirOsFooter : public NodeComponent {
 public:
  static void Describe(Fields<UIVirirOsFooter>&) {}

  void Open() { GetNode().SetActive(true); }
  void Close() { GetNode().SetActive(false); }
  void SetActiveMonitoring(bool active);

 protected:
  void OnCreate() override;

 private:
  Handle<Node> MonitoringObj_;
};

}  // namespace virir
