/*
 * Finds the monitoring button at creation and keeps it hidden until SetActiveMonitoring(true) is
 * called.
 */
#include "ui/ui_virir_os_footer.h"

namespace virir {

void UIVirirOsFooter::OnCreate() {
  MonitoringObj_.Reset(GetDeepChildObject("Monitoring_Btn"));
  SetActiveMonitoring(false);
}

void UIVirirOsFooter::SetActiveMonitoring(bool active) {
  if (Node* n = MonitoringObj_.Get()) n->SetActive(active);
}

}  // namespace virir
