#pragma once
/// The boot scene's loading window, shown while the expansion archive is fetched. It opens and
/// closes as the boot dialog does.

#include "boot/boot_window.h"

namespace virir {

class Dialog_Loading {
 public:
  static constexpr std::string_view kDialogPath = "Canvas/RootPanel/Dialog_Loading";

  Dialog_Loading();

  /// Finds and activates the window below `root`, then closes it.
  void Init(Node& root);
  void Open() { window_.Open(); }
  void Close() { window_.Close(); }
  void update() { window_.Update(); }

  Node* Dialog() const { return window_.Dialog(); }

 private:
  BootWindow window_;
};

}  // namespace virir
