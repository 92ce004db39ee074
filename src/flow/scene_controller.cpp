#include "flow/scene_controller.h"

#include "core/asset_bundle_manager.h"
#include "core/execute_events_ex.h"
#include "core/i_scene_disable_cansel.h"
#include "core/i_scene_event_handler.h"
#include "core/i_time_change_handler.h"
#include "engine/assets/template.h"
#include "engine/ui/ui_rect.h"

namespace virir {

namespace {

// The UI's test whether a node can handle the event: an active, enabled component on it.
bool KeepsItsState(const Node& n) {
  for (size_t i = 0; i < n.ComponentCount(); ++i) {
    const Component* c = n.ComponentAt(i);
    if (!c->IsDestroying() && dynamic_cast<const ISceneDisableCansel*>(c) &&
        c->IsActiveAndEnabled())
      return true;
  }
  return false;
}

}  // namespace

void SceneController::Describe(Fields<SceneController>& f) {
  f.Field("_RootPanel", &SceneController::RootPanel_)
      .Field("EvSceneEnter", &SceneController::EvSceneEnter)
      .Field("EvSceneExit", &SceneController::EvSceneExit);
}

void SceneController::OnCreate() {
  Scene_ = StringExtensions::ToEnum<SceneMan::Scene>(GetNode().Name());
  World& world = GetNode().GetWorld();
  if (world.FindWithTag("Common")) return;
  auto common = AB::AssetBundleManager::LoadAsset<Template>(CommonPath);
  if (!common || !common->root) {
    world.LogError(std::string(CommonPath) + ": the common object cannot be made");
    return;
  }
  if (Node* made = Instantiate(*common, nullptr)) made->SetName("Common");
}

void SceneController::OnEnable() { SceneMan::AddController(this); }

void SceneController::OnStart() { UpdateList(); }

void SceneController::OnDisable() { SceneMan::RemController(this); }

void SceneController::UpdateList() {
  ChildList_.clear();
  Node* panel = RootPanel_ ? &RootPanel_->GetNode() : &GetNode();
  for (size_t i = 0; i < panel->ChildCount(); ++i) {
    Node* child = panel->Child(i);
    if (child && !child->IsDestroying()) ChildList_.emplace_back(child, child->ActiveSelf());
  }
}

void SceneController::SetActiveChildren(bool active) {
  for (const ChildInfo& info : ChildList_) {
    Node* child = info.node();
    if (!child || !info.isActive() || KeepsItsState(*child)) continue;
    child->SetActive(active);
  }
}

void SceneController::SceneActive(bool active) {
  if (IsFocus_ == active) return;
  IsFocus_ = active;
  // Recorded at the moment of leaving, so that coming back restores what was shown then.
  if (!active) UpdateList();
  // The monitoring screen never hides its objects; they read the focus themselves.
  if (Scene_ != SceneMan::Scene::Monitoring) SetActiveChildren(active);
  // Switched before the broadcast: a start reaches the children just shown, an end only what
  // is still shown. A component not created yet (the first focus comes from inside the scene's
  // creation) is not active and enabled, so it hears nothing.
  if (active) {
    ExecuteEventsEx::ExecuteChildrens<ISceneEventHandler>(
        &GetNode(), [](ISceneEventHandler& h) { h.SceneStart(); });
    EvSceneEnter.Invoke();
  } else {
    ExecuteEventsEx::ExecuteChildrens<ISceneEventHandler>(
        &GetNode(), [](ISceneEventHandler& h) { h.SceneEnd(); });
    EvSceneExit.Invoke();
  }
}

void SceneController::SceneDelete() {
  SceneActive(false);
  SceneMan::RemController(this);
  GetNode().GetWorld().Destroy(&GetNode());
}

void SceneController::TimeChange(TimeZone zone) {
  ExecuteEventsEx::ExecuteChildrens<ITimeChangeHandler>(
      &GetNode(), [zone](ITimeChangeHandler& h) { h.TimeChange(zone); });
}

}  // namespace virir
