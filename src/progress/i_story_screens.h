#pragma once
// What the story engine and the visit table tell the screens: the monitoring gift list, the
// phone shell, and the UI state that outlives a scene. Each is implemented by the component that
// owns it; found with FindService, and while one is missing its calls are skipped and its
// questions answer no.

#include <string>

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

/// The UI state that a visit and a continued game read, and the dialog layer.
class IStoryUi {
 public:
  virtual ~IStoryUi() = default;
  /// A continued game was saved during the next-episode trailer.
  virtual void SetNextEpisodeFromContinue(bool value) = 0;
  /// A gallery replay is being ended early.
  virtual bool IsForceEndGalleryVisit() const = 0;
  /// The player took the call offered after a visit.
  virtual bool IsRequestTelephoneFromVisit() const = 0;
  /// Opens a dialog of the dialog table without actions.
  virtual void OpenDialog(const std::string& dialogID) = 0;
};

}  // namespace virir
