#pragma once
// Keeps one live copy of the stored template that carries the game-wide state. It makes the copy
// when it is created in any scene but the title; the title screen renews it each time it is
// entered, so the title always starts from a fresh game-wide state.

#include "core/singleton.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"

#include <memory>

namespace virir {

class MainSystemCreater : public Singleton<MainSystemCreater> {
 public:
  /// The build index of the title scene.
  static constexpr int kTitleSceneIndex = 2;

  static void Describe(Fields<MainSystemCreater>& f) {
    f.Field("_MainSystemObject", &MainSystemCreater::MainSystemObject_);
  }

  /// Destroys the live copy at once, then makes a new one under this node.
  void CreateMainSystem();

  Node* SystemObject() const { return SystemObject_.Get(); }

  /// The template, set up in content.
  std::shared_ptr<const Template> MainSystemObject_;

 protected:
  void OnCreate() override;

 private:
  Handle<Node> SystemObject_;
};

}  // namespace virir
