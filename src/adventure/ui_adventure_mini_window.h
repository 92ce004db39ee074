#pragma once
// The small picture window of the Adventure scene, which slides a picture in over the scene and
// out again. While it slides in, the text window does not complete a line on a tap.

#include "adventure/adventure_event_man.h"
#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>

namespace virir {

class Animator;
class UiImage;

class UIAdventureMiniWindow : public NodeComponent {
 public:
  static void Describe(Fields<UIAdventureMiniWindow>&) {}

  void SetWindow(const std::string& imgId, AdventureEventMan::WindowDirection command);
  /// The slide-in animation is running.
  bool IsInWindow() const { return isIn_; }
  bool IsDisp() const { return isDisp_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Handle<Animator> animator_;
  Handle<UiImage> image_;
  bool isDisp_ = false;
  bool isIn_ = false;
};

}  // namespace virir
