/*
 * Moves from black to the policy panel, or past it, and on to the title, with one flag deciding
 * the way. LoadPolicy fills the flag from the system record at the start, and the accept button
 * sets it and writes it back at once. The button does not change the state itself: the panel's
 * update sees the flag and leaves. The states' actions and the hidden panel are set up in OnStart
 * before the first state is entered.
 */
#include "boot/logo_manager.h"

#include "boot/policy_text.h"
#include "core/sys_def.h"
#include "engine/ui/button.h"
#include "flow/scene_man.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "ui/ui_man.h"

namespace virir {

void LogoManager::OnStart() {
  SetupState();
  // Entered before LoadPolicy has run, which does no harm: the flag is first read when the 0.5 s
  // are over.
  SetState(State::BlackWait);
  LoadPolicy();
  // The logo stays for a while in any case, and its frames cost little: what the change to the
  // title would make under the cover is made now.
  SceneMan::PrepareAhead(SceneMan::Scene::Title);
}

void LogoManager::OnUpdate() { StateMachine_.UpdateState(); }

void LogoManager::LoadPolicy() {
  SaveDataManager* store = SaveDataManager::I();
  // Without a store or a record the flag stays false, and the policy is asked for.
  if (!store) return;
  auto system = store->GetSaveData<Save::SystemData>();
  if (!system) return;
  // SavePolicy does not touch this one, so after a first press it stays false for the title while
  // IsEndUserPolicy_ turns true.
  UIMan::Static().IsEndStartup = system->IsEndUserPolicy;
  IsEndUserPolicy_ = system->IsEndUserPolicy;
}

void LogoManager::SavePolicy() {
  SaveDataManager* store = SaveDataManager::I();
  if (!store) return;
  auto system = store->GetSaveData<Save::SystemData>();
  if (!system) return;
  system->IsEndUserPolicy = IsEndUserPolicy_;
  store->SetSaveData(system);
  store->Save<Save::SystemData>("");
}

void LogoManager::SetupState() {
  SetupStateInit();
  SetupStateBlackWait();
  SetupStateUserPolicy();
  SetupStateToTitle();
}

void LogoManager::SetupStateInit() {
  StateMachine_.Add(State::Init, StateMachine<State>::Actions{});
}

void LogoManager::SetupStateBlackWait() {
  StateMachine_.Add(State::BlackWait,
                    {.enter = [this](State) { Timer_.ResetTime(kBlackSeconds); },
                     .update =
                         [this] {
                           if (Timer_.Update())
                             SetState(IsEndUserPolicy_ ? State::ToTitle : State::UserPolicy);
                         }});
}

// The panel is prepared here, before the first frame, and shown only if the policy is asked for.
void LogoManager::SetupStateUserPolicy() {
  Node* panel = GetDeepChildObject(kPanelPath);
  if (auto* accept = GetSafeDeepChildComponent<Button>(kAcceptPath)) {
    accept->on_click.RemoveAll();
    // Saved at the press, so that a player who quits right away is not asked again.
    accept->on_click.Add([this] {
      IsEndUserPolicy_ = true;
      SavePolicy();
    });
  }
  if (panel) {
    const std::vector<std::string> texts = PolicyText::Read(PolicyText::kUserPolicy);
    // When nothing could be read, the panel keeps the text it has.
    if (!texts.empty()) PolicyText::Fill(*panel, texts.front());
    panel->SetActive(false);
  }
  StateMachine_.Add(State::UserPolicy, {.enter =
                                            [this](State) {
                                              if (Node* p = Walk(&GetNode(), kPanelPath, false))
                                                p->SetActive(true);
                                            },
                                        .update =
                                            [this] {
                                              if (IsEndUserPolicy_) SetState(State::ToTitle);
                                            },
                                        .exit =
                                            [this](State) {
                                              if (Node* p = Walk(&GetNode(), kPanelPath, false))
                                                p->SetActive(false);
                                            }});
}

void LogoManager::SetupStateToTitle() {
  StateMachine_.Add(State::ToTitle, {.enter = [this](State) {
                      SceneMan::Change(SceneMan::Scene::Title, false,
                                       SysDef::InGameStartState::NONE);
                      // Init has no actions, so the machine idles here while the change of scene
                      // goes on.
                      SetState(State::Init);
                    }});
}

}  // namespace virir
