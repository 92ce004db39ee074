#pragma once
// A notice that closes itself: it shows its message (and an optional icon), sets its animation
// trigger once its lifetime has passed, and is removed when tapped. For templates; the game's code
// makes none.

#include "core/node_component.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class CheckDialog : public NodeComponent {
 public:
  static void Describe(Fields<CheckDialog>& f);

  std::string Text;
  std::string Icon;  // a sprite name; empty shows no picture
  float Lifetime = 2;
  std::string TriggerString = "OpenTrigger";

  void OnTap();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float time_ = 0;
  bool triggered_ = false;
};

}  // namespace virir
