/*
 * Runs the name entry as a state machine in which each window or notice gets callbacks that set
 * the next state. OnCreate finds both windows, registers the states and rests in None until Run
 * asks for Input. OK in the entry window leads to Check or Error, the confirmation leads to Finish
 * or back to Input, and the notice leads back to Input. Finish asks AdventureSystem to close the
 * dialog.
 */
#include "adventure/ui_adventure_name_input.h"

#include "adventure/adventure_system.h"
#include "adventure/ui_adventure_name_input_dialog00.h"
#include "adventure/ui_adventure_name_input_dialog01.h"
#include "engine/ui/canvas.h"
#include "presentation/sound/sound_man.h"
#include "ui/dialog_system.h"

namespace virir {

namespace {
// Above the scene's own canvas.
constexpr int kSortOrder = 50;

// Compares the node's own name, not a path, so with two nodes of that name the first one collected
// wins. Returns null when none matches.
template <class T>
T* FindBelow(Node& node, std::string_view name) {
  std::vector<T*> all;
  node.GetAllInChildren(all, true);
  for (T* t : all)
    if (t->GetNode().Name() == name) return t;
  return nullptr;
}

// Takes null, so a state can still be entered when its window was not found.
void SetDialogActive(Component* dialog, bool active) {
  if (dialog) dialog->GetNode().SetActive(active);
}
}  // namespace

void UIAdventureNameInput::OnCreate() {
  dialog00_.Reset(FindBelow<UIAdventureNameInputDialog00>(GetNode(), "Dialog_Name0"));
  dialog01_.Reset(FindBelow<UIAdventureNameInputDialog01>(GetNode(), "Dialog_Name1"));
  stateMachine_.Add(State::None, {.enter = [this] {
                      SetDialogActive(dialog00_.Get(), false);
                      SetDialogActive(dialog01_.Get(), false);
                    }});
  // Entered from Run, from a cancelled Check and after Error. The names typed before are still in
  // the fields after a cancel, since OpenDialog does not clear them.
  stateMachine_.Add(State::Input, {.enter =
                                       [this] {
                                         SetDialogActive(dialog00_.Get(), true);
                                         if (auto* d = dialog00_.Get())
                                           d->OpenDialog(
                                               [this] { stateMachine_.SetState(State::Check); },
                                               [this] { stateMachine_.SetState(State::Error); });
                                       },
                                   .exit = [this] { SetDialogActive(dialog00_.Get(), false); }});
  // The names come from the entry window's text components, which keep them although that window
  // is inactive by now.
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
  // Clears both names even if only one was refused, so the player starts again with two empty
  // fields.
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
  // Reached only through the confirmation's OK, which has handed the names to TextReplace before
  // it calls back.
  stateMachine_.Add(State::Finish, {.enter = [] {
                      if (AdventureSystem* system = AdventureSystem::Ins())
                        system->CloseNameDialog();
                    }});
  // Comes last because a state has to be registered before it can be set.
  stateMachine_.SetState(State::None);
}

void UIAdventureNameInput::OnStart() {
  if (auto* canvas = GetNode().Get<Canvas>()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortOrder(kSortOrder);
  }
}

void UIAdventureNameInput::Run() { stateMachine_.SetState(State::Input); }

void UIAdventureNameInput::OnUpdate() { stateMachine_.UpdateState(); }

}  // namespace virir
