#pragma once
// Scenes are templates too: "Scenes/<name>" holds `roots:`, a list of nodes or template uses.
// Prepare reads and checks the file; Build makes the roots live in the world.

#include "engine/scene/scene_manager.h"

#include <map>
#include <memory>
#include <string>

namespace virir {

class Assets;
struct Template;

class TemplateSceneSource : public SceneSource {
 public:
  TemplateSceneSource(Assets& assets, World& world) : assets_(assets), world_(world) {}
  bool Prepare(int index) override;
  void Build(int index, World& world) override;

 private:
  Assets& assets_;
  World& world_;
  std::map<int, std::shared_ptr<const Template>> prepared_;
};

}  // namespace virir
