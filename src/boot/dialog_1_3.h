#pragma once
/// The boot scene's own one-button dialog: a title, a body and an OK button, with the texts of
/// its type from the UI text table. It lies outside the expansion archive, as all that boot shows.

#include "boot/boot_window.h"

#include <functional>
#include <memory>

namespace virir {

class Dialog_1_3 {
 public:
  enum class Type { Permission, Reclaim, Confirmation, Error };

  static constexpr std::string_view kDialogPath = "Canvas/RootPanel/Dialog_1_3";
  static constexpr std::string_view kOkPath = "Window/ButtonSet_1/DialogButton1_OK";

  /// Wrappers made with one `shared` state drive one window.
  explicit Dialog_1_3(std::shared_ptr<BootWindow::Shared> shared);

  /// Finds and activates the dialog below `root`, makes the OK button run `action` alone, and
  /// writes the title and the body of `type`.
  void Init(Node& root, std::function<void()> action, Type type);
  void Open();
  /// Plays the button's "Normal" look back and the window out.
  void Close();
  void update();

  Node* Dialog() const { return window_.Dialog(); }

 private:
  BootWindow window_;
};

}  // namespace virir
