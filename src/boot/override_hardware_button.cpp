/*
 * Passes the leave hint to the device log, or drops it without device services.
 */
#include "boot/override_hardware_button.h"

#include "boot/device_services.h"

namespace virir {

void OverrideHardwareButton::OnUserLeaveHint(std::string text) {
  if (DeviceServices* device = DeviceServices::Find()) device->Log().Info(text);
}

}  // namespace virir
