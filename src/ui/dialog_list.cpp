/*
 * Shows queued dialogs one at a time: a call to Update opens at most one entry, and waits while
 * the newest window of the dialog system is active. The callback it hands over is tied to this
 * queue's life and to its current generation.
 */
#include "ui/dialog_list.h"

#include "presentation/sound/sound_man.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"

namespace virir {

void DialogList::Init() {
  dialogList_.clear();
  dialogIdx_ = 0;
  ++*generation_;
}

void DialogList::AddDialog(std::string id, std::function<void()> action, std::string image,
                           std::string text00, std::string text01) {
  dialogList_.push_back(
      {std::move(id), std::move(action), std::move(image), std::move(text00), std::move(text01)});
}

void DialogList::Update() {
  if (dialogList_.empty()) return;
  if (DialogController* top = DialogSystem::GetLatestDialogController(); top && top->isActive)
    return;
  // The cursor stops at the count, so that entries added later are still shown.
  if (dialogIdx_ >= dialogList_.size()) return;
  // The index moves on before the dialog is opened, so an id that opens nothing is skipped on the
  // next call instead of being retried each frame.
  const DialogInfo& entry = dialogList_[dialogIdx_++];
  // The callback holds a weak pointer because the window can outlive this queue: lock() then gives
  // null and the action is dropped.
  std::weak_ptr<int> alive = generation_;
  const int generation = *generation_;
  std::function<void()> action = entry.action;
  auto runner = [alive, generation, action] {
    const std::shared_ptr<int> g = alive.lock();
    if (g && *g == generation && action) action();
  };
  DialogSystem::CreateDialog(entry.id, DialogSystem::ButtonEvents(runner, {}, {}, {}), entry.image,
                             {entry.text00, entry.text01});
  SoundMan::RequestSE(SoundDefine::SEList::UI_CLEARJINGLE);
}

}  // namespace virir
