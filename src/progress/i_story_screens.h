#pragma once
// What the story engine tells the screens below it: the monitoring gift list and the phone shell.
// Each is implemented by the component that owns it; found with FindService, and while one is
// missing its calls are skipped. The UI state and the dialogs sit above and are called directly.

namespace virir {

/// The monitoring gift list.
class IGiftIntimacy {
 public:
  virtual ~IGiftIntimacy() = default;
  /// The short-term intimacy that a unique and a generic gift add.
  virtual void SetAddValueIntimacy(float unique, float generic) = 0;
};

/// The phone shell.
class IPhoneShellReturn {
 public:
  virtual ~IPhoneShellReturn() = default;
  /// The shell switches to its main menu at its next chance.
  virtual void RequestMainMenuState() = 0;
};

}  // namespace virir
