#include "adventure/ui_adventure_name_input.h"

#include "adventure/adventure_system.h"
#include "adventure/ui_adventure_name_input_dialog00.h"
#include "adventure/ui_adventure_name_input_dialog01.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "presentation/sound/sound_man.h"
#include "ui/anim_state_check_dialog.h"
#include "ui/dialog_system.h"

#include <algorithm>

namespace virir {

namespace {
// Above the scene's own canvas.
constexpr int kSortOrder = 50;

template <class T>
T* FindBelow(Node& node, std::string_view name) {
  std::vector<T*> all;
  node.GetAllInChildren(all, true);
  for (T* t : all)
    if (t->GetNode().Name() == name) return t;
  return nullptr;
}

Animator* WindowAnimator(Component& dialog) {
  Node* window = NodeComponent::GetDeepChildObject(&dialog.GetNode(), "Window");
  return window ? window->Get<Animator>() : nullptr;
}

// A closing window takes no touch and no back key: they go to the window that opens meanwhile.
void SetTakesInput(Component& dialog, bool on) {
  dialog.SetEnabled(on);
  if (Node* window = NodeComponent::GetDeepChildObject(&dialog.GetNode(), "Window"))
    if (Group* group = window->Get<Group>()) group->SetBlocksInput(on);
}
}  // namespace

void UIAdventureNameInput::SetDialogActive(Component* dialog, bool active) {
  if (!dialog) return;
  std::erase_if(closing_, [dialog](const Closing& c) { return c.dialog.Get() == dialog; });
  Node& node = dialog->GetNode();
  Animator* animator = WindowAnimator(*dialog);
  if (active) {
    node.SetActive(true);
    SetTakesInput(*dialog, true);
    if (animator) AnimState_CheckDialog::PlayOpen(*animator);
  } else if (animator && node.ActiveInTree()) {
    // It eases out as it eased in, and is hidden at the end (see OnUpdate).
    AnimState_CheckDialog::PlayClose(*animator);
    SetTakesInput(*dialog, false);
    closing_.push_back({Handle<Component>(dialog), 0});
  } else {
    node.SetActive(false);
  }
}

void UIAdventureNameInput::OnCreate() {
  dialog00_.Reset(FindBelow<UIAdventureNameInputDialog00>(GetNode(), "Dialog_Name0"));
  dialog01_.Reset(FindBelow<UIAdventureNameInputDialog01>(GetNode(), "Dialog_Name1"));
  stateMachine_.Add(State::None, {.enter = [this] {
                      SetDialogActive(dialog00_.Get(), false);
                      SetDialogActive(dialog01_.Get(), false);
                    }});
  stateMachine_.Add(State::Input, {.enter =
                                       [this] {
                                         SetDialogActive(dialog00_.Get(), true);
                                         if (auto* d = dialog00_.Get())
                                           d->OpenDialog(
                                               [this] { stateMachine_.SetState(State::Check); },
                                               [this] { stateMachine_.SetState(State::Error); });
                                       },
                                   .exit = [this] { SetDialogActive(dialog00_.Get(), false); }});
  stateMachine_.Add(State::Check, {.enter =
                                       [this] {
                                         SetDialogActive(dialog01_.Get(), true);
                                         auto* entry = dialog00_.Get();
                                         if (auto* d = dialog01_.Get())
                                           d->OpenDialog(
                                               entry ? entry->FamilyName() : "",
                                               entry ? entry->FirstName() : "",
                                               [this] { stateMachine_.SetState(State::Finish); },
                                               [this] { stateMachine_.SetState(State::Input); });
                                       },
                                   .exit = [this] { SetDialogActive(dialog01_.Get(), false); }});
  stateMachine_.Add(State::Error, {.enter = [this] {
                      DialogSystem::ButtonEvents events;
                      events.button0event = [this] {
                        SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
                        if (auto* d = dialog00_.Get()) d->DeleteName();
                        stateMachine_.SetState(State::Input);
                      };
                      // The back key or a tap beside the notice goes on as its button does.
                      events.buttonCancel = events.button0event;
                      DialogSystem::CreateDialog("dia_0000", events, "", {""});
                    }});
  // The scene destroys the name entry once its last window has eased out.
  stateMachine_.Add(State::Finish, {.update = [this] {
                      if (!closing_.empty()) return;
                      if (AdventureSystem* system = AdventureSystem::Ins())
                        system->CloseNameDialog();
                    }});
  stateMachine_.SetState(State::None);
}

void UIAdventureNameInput::OnStart() {
  if (auto* canvas = GetNode().Get<Canvas>()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortOrder(kSortOrder);
  }
}

void UIAdventureNameInput::Run() { stateMachine_.SetState(State::Input); }

void UIAdventureNameInput::OnUpdate() {
  const float delta = GetNode().GetWorld().GetTime().delta;
  std::erase_if(closing_, [delta](Closing& c) {
    Component* dialog = c.dialog.Get();
    if (!dialog) return true;
    c.seconds += delta;
    const Animator* animator = WindowAnimator(*dialog);
    if (animator && !AnimState_CheckDialog::IsCloseEnd(*animator) &&
        c.seconds < AnimState_CheckDialog::kMostCloseSeconds)
      return false;
    dialog->GetNode().SetActive(false);
    return true;
  });
  stateMachine_.UpdateState();
}

}  // namespace virir
