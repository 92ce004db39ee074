#pragma once
// The root component of every screen. It names its screen by its node's name, registers with the
// scene manager while it is enabled, and is told when it gains or loses the focus: then it switches
// the direct children of its panel off (or back on), broadcasts the scene's start or end to every
// handler below it, and raises its own enter or exit event. It also passes time-of-day changes on
// to its tree, and creates the common object when a scene is opened without one.

#include "core/node_component.h"
#include "core/time_zone.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/scene_man.h"

#include <string_view>
#include <vector>

namespace virir {

class UiRect;

class SceneController : public NodeComponent {
 public:
  /// The common object's template.
  static constexpr std::string_view CommonPath = "Prefabs/Common";

  /// One recorded child and its own active flag at the time of recording.
  class ChildInfo {
   public:
    ChildInfo(Node* node, bool isActive) : node_(node), isActive_(isActive) {}
    Node* node() const { return node_.Get(); }
    bool isActive() const { return isActive_; }

   private:
    Handle<Node> node_;
    bool isActive_;
  };

  static void Describe(Fields<SceneController>& f);

  bool IsFocus() const { return IsFocus_; }
  SceneMan::Scene Scene() const { return Scene_; }
  const std::vector<ChildInfo>& ChildList() const { return ChildList_; }

  /// Gives or takes the focus; called by the scene manager only.
  void SceneActive(bool active);
  /// Takes the focus, leaves the scene manager and destroys the controller's node.
  void SceneDelete();
  /// Broadcasts the time of day to every handler below the controller.
  void TimeChange(TimeZone zone);

  /// Raised after the scene-start broadcast, when the focus is gained.
  Event<> EvSceneEnter;
  /// Raised after the scene-end broadcast, when the focus is lost.
  Event<> EvSceneExit;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void UpdateList();
  void SetActiveChildren(bool active);

  bool IsFocus_ = false;
  SceneMan::Scene Scene_ = SceneMan::Scene::InVaild_;
  std::vector<ChildInfo> ChildList_;
  Handle<UiRect> RootPanel_;
};

}  // namespace virir
