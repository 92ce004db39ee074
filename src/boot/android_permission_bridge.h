#pragma once
/// Asks the phone for a run-time permission and hands its answer back a frame later, as the
/// phone's own dialog would: the permit or the denied action of the latest request runs, then
/// both are forgotten. One request is pending at a time; a second replaces the first's actions.
/// The phone's answer goes through the platform's permission service, which knows the storage
/// permission; any other is never granted.

#include "boot/android_bridge_base.h"
#include "engine/scene/field_traits.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class AndroidPermissionBridge : public AndroidBridgeBase {
 public:
  /// Named as the phone names them.
  enum class Permission : int {
    ACCESS_COARSE_LOCATION,
    ACCESS_FINE_LOCATION,
    ADD_VOICEMAIL,
    BODY_SENSORS,
    CALL_PHONE,
    CAMERA,
    GET_ACCOUNTS,
    PROCESS_OUTGOING_CALLS,
    READ_CALENDAR,
    READ_CALL_LOG,
    READ_CONTACTS,
    READ_EXTERNAL_STORAGE,
    READ_PHONE_STATE,
    READ_SMS,
    RECEIVE_MMS,
    RECEIVE_SMS,
    RECEIVE_WAP_PUSH,
    RECORD_AUDIO,
    SEND_SMS,
    USE_SIP,
    WRITE_CALENDAR,
    WRITE_CALL_LOG,
    WRITE_CONTACTS,
    WRITE_EXTERNAL_STORAGE,
  };
  using Action = std::function<void()>;

  static void Describe(Fields<AndroidPermissionBridge>&) {}

  /// "android.permission." and the permission's name.
  static std::string PermissionString(Permission permission);

  /// The phone grants permissions while the game runs.
  static bool IsMarshmallow();
  static bool HasPermission(Permission permission);
  /// Keeps the two actions (replacing an earlier pair) and asks the phone; without a bridge in
  /// this world nobody can take the answer, and the request is reported and dropped.
  static void RequestPermission(Permission permission, Action on_permit, Action on_denied);
  /// Forgets the stored actions.
  static void InitializeCallbacks();

  /// The phone's answers: each runs its stored action, if any, then forgets both.
  void OnPermit();
  void OnDenied();

 protected:
  void OnUpdate() override;
  void OnDestroy() override;
  bool HasOther() const override;
  void Register() override;

 private:
  Action OnPermitEvent_;
  Action OnDeniedEvent_;
  std::vector<bool> Answers_;  // granted or not, one per request, delivered next frame
};

template <>
struct EnumNames<AndroidPermissionBridge::Permission> {
  static constexpr std::string_view names[] = {"ACCESS_COARSE_LOCATION",
                                               "ACCESS_FINE_LOCATION",
                                               "ADD_VOICEMAIL",
                                               "BODY_SENSORS",
                                               "CALL_PHONE",
                                               "CAMERA",
                                               "GET_ACCOUNTS",
                                               "PROCESS_OUTGOING_CALLS",
                                               "READ_CALENDAR",
                                               "READ_CALL_LOG",
                                               "READ_CONTACTS",
                                               "READ_EXTERNAL_STORAGE",
                                               "READ_PHONE_STATE",
                                               "READ_SMS",
                                               "RECEIVE_MMS",
                                               "RECEIVE_SMS",
                                               "RECEIVE_WAP_PUSH",
                                               "RECORD_AUDIO",
                                               "SEND_SMS",
                                               "USE_SIP",
                                               "WRITE_CALENDAR",
                                               "WRITE_CALL_LOG",
                                               "WRITE_CONTACTS",
                                               "WRITE_EXTERNAL_STORAGE"};
};

}  // namespace virir
