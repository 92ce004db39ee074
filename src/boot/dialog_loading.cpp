/*
 * Keeps a closing flag of its own, shared with no other window.
 */
#include "boot/dialog_loading.h"

namespace virir {

Dialog_Loading::Dialog_Loading()
    : window_(std::make_shared<BootWindow::Shared>(), kDialogPath, "Window") {}

void Dialog_Loading::Init(Node& root) {
  window_.Find(root);
  window_.Close();
}

}  // namespace virir
