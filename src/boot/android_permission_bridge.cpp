/*
 * Answers permission requests through the one live bridge. A request stores its two callbacks
 * there, asks the device at once and queues the result; the bridge's update then runs the matching
 * callback, so none runs inside the request itself. Only the two storage permissions can be
 * granted.
 */
#include "boot/android_permission_bridge.h"

#include "boot/device_services.h"
#include "core/enum_text.h"
#include "core/platform_log.h"
#include "engine/scene/handle.h"

#include <utility>

namespace virir {

namespace {

// A handle shared by the static methods; it is empty until a bridge registers and after that
// bridge is destroyed.
Handle<AndroidPermissionBridge>& Live() {
  static Handle<AndroidPermissionBridge> live;
  return live;
}

bool IsStorage(AndroidPermissionBridge::Permission p) {
  using P = AndroidPermissionBridge::Permission;
  return p == P::READ_EXTERNAL_STORAGE || p == P::WRITE_EXTERNAL_STORAGE;
}

}  // namespace

std::string AndroidPermissionBridge::PermissionString(Permission permission) {
  return "android.permission." + std::string(EnumName(permission));
}

bool AndroidPermissionBridge::IsMarshmallow() {
  DeviceServices* device = DeviceServices::Find();
  return device && device->GetPermission().AsksAtRunTime();
}

bool AndroidPermissionBridge::HasPermission(Permission permission) {
  DeviceServices* device = DeviceServices::Find();
  return device && IsStorage(permission) && device->GetPermission().StorageGranted();
}

void AndroidPermissionBridge::RequestPermission(Permission permission, Action on_permit,
                                                Action on_denied) {
  AndroidPermissionBridge* bridge = Live().Get();
  if (!bridge) {
    PlatformLogError("AndroidPermissionBridge: no bridge takes the answer to " +
                     PermissionString(permission));
    return;
  }
  bridge->OnPermitEvent_ = std::move(on_permit);
  bridge->OnDeniedEvent_ = std::move(on_denied);
  DeviceServices* device = DeviceServices::Find();
  // Putting the question off is no permission: the game asks again.
  const bool granted =
      device && IsStorage(permission) &&
      device->GetPermission().RequestStorage() == ::virir::Permission::Answer::Granted;
  // With no device services, or for a permission other than storage, this queues a denial, so the
  // caller still gets an answer.
  bridge->Answers_.push_back(granted);
}

void AndroidPermissionBridge::InitializeCallbacks() {
  if (AndroidPermissionBridge* bridge = Live().Get()) {
    bridge->OnPermitEvent_ = {};
    bridge->OnDeniedEvent_ = {};
  }
}

void AndroidPermissionBridge::OnPermit() {
  // Both callbacks are cleared before the call, so one that requests again keeps the new pair it
  // has just stored.
  Action permit = std::exchange(OnPermitEvent_, {});
  OnDeniedEvent_ = {};
  if (permit) permit();
}

void AndroidPermissionBridge::OnDenied() {
  Action denied = std::exchange(OnDeniedEvent_, {});
  OnPermitEvent_ = {};
  if (denied) denied();
}

void AndroidPermissionBridge::OnUpdate() {
  // The queue is emptied first: a request made from a callback lands in the fresh list and waits
  // for the next update, leaving this loop's list unchanged.
  std::vector<bool> answers = std::exchange(Answers_, {});
  for (bool granted : answers) granted ? OnPermit() : OnDenied();
}

void AndroidPermissionBridge::OnDestroy() {
  // A duplicate that removes itself also comes through here, and must not clear the live bridge's
  // handle.
  if (Live().Get() == this) Live().Reset(nullptr);
}

bool AndroidPermissionBridge::HasOther() const { return Live() && Live().Get() != this; }

void AndroidPermissionBridge::Register() { Live().Reset(this); }

}  // namespace virir
