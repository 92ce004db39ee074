#pragma once
/// A window of the boot scene that opens and closes by its animation: "CheckDialog" plays it in,
/// "CheckDialogNorm" out, and once the closing animation has ended the window's node is hidden.
/// Two wrappers may drive one window (the boot scene's confirmation and error dialogs do), so the
/// last call on the window is kept with the window, not with the wrapper: a window that one
/// wrapper has reopened is never hidden by the other.

#include "engine/scene/handle.h"

#include <memory>
#include <string_view>

namespace virir {

class Animator;
class Node;

class BootWindow {
 public:
  /// Whether the last call on one window was Close; shared by every wrapper of that window.
  struct Shared {
    bool closing = false;
  };

  /// Drives the node at `dialog_path` below the root, whose animator is at `animator_path`
  /// below the node.
  BootWindow(std::shared_ptr<Shared> shared, std::string_view dialog_path,
             std::string_view animator_path);

  /// Finds the window on first use and activates it; finds its animator.
  void Find(Node& root);
  void Open();
  void Close();
  /// Once a frame: hides the window when it was closed and its closing animation has ended.
  void Update();

  Node* Dialog() const { return dialog_.Get(); }
  Animator* WindowAnimator() const { return animator_.Get(); }

 private:
  std::shared_ptr<Shared> shared_;
  std::string_view dialog_path_;
  std::string_view animator_path_;
  Handle<Node> dialog_;
  Handle<Animator> animator_;
};

}  // namespace virir
