/*
 * Open and Close set the shared flag and restart a clip; Update, run each frame, reads both flag
 * and clip and hides the node when the way out has finished. Find has to come first, since without
 * its handles nothing moves on screen.
 */
#include "boot/boot_window.h"

#include "core/node_extensions.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace virir {

BootWindow::BootWindow(std::shared_ptr<Shared> shared, std::string_view dialog_path,
                       std::string_view animator_path)
    : shared_(std::move(shared)), dialog_path_(dialog_path), animator_path_(animator_path) {}

void BootWindow::Find(Node& root) {
  if (!dialog_) dialog_.Reset(NodeExtensions::GetDeepChildObject(&root, dialog_path_));
  Node* dialog = dialog_.Get();
  if (!dialog) return;
  dialog->SetActive(true);
  Node* window = NodeExtensions::GetDeepChildObject(dialog, animator_path_);
  // Unlike the dialog, looked up again at each call.
  animator_.Reset(window ? window->Get<Animator>() : nullptr);
}

void BootWindow::Open() {
  if (Node* dialog = dialog_.Get()) dialog->SetActive(true);
  shared_->closing = false;
  if (Animator* a = animator_.Get()) a->Play("CheckDialog", 0, 0.f);
}

void BootWindow::Close() {
  shared_->closing = true;
  if (Animator* a = animator_.Get()) a->Play("CheckDialogNorm", 0, 0.f);
}

void BootWindow::Update() {
  Node* dialog = dialog_.Get();
  Animator* a = animator_.Get();
  if (!dialog || !a || !dialog->ActiveSelf() || !shared_->closing) return;
  const AnimStateInfo info = a->CurrentState(0);
  // The name counts too: CheckDialog at time 1.2 hides nothing, CheckDialogNorm at 1.0 does.
  if (info.IsName("CheckDialogNorm") && info.normalized_time >= 1) dialog->SetActive(false);
}

}  // namespace virir
