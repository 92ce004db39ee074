#pragma once
// Keeps the title's camera over the man whose page the character select's strip shows, so that
// the two men, drawn live from their models, slide with their pages: the strip's 1440 units
// between the pages are `_Spacing` metres between the men. The camera draws into the character
// select's window, wherever the screen's height puts it. The men wear their day clothes: their
// models carry every costume, and the stage hides the sleepwear. While a page over the character
// select hides the camera's picture whole, the men stand still, to move on where they were.

#include "core/node_component.h"
#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_rect.h"

#include <vector>

namespace virir {

class TitleCharaStage : public NodeComponent {
 public:
  static void Describe(Fields<TitleCharaStage>& f) {
    f.Field("_Strip", &TitleCharaStage::Strip_)
        .Field("_Window", &TitleCharaStage::Window_)
        .Field("_Spacing", &TitleCharaStage::Spacing_)
        .Field("_Men", &TitleCharaStage::Men_);
  }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLate() override;

 private:
  Handle<UiRect> Strip_;
  Handle<UiRect> Window_;
  float Spacing_ = 3;
  std::vector<Handle<Node>> Men_;
  float BaseX_ = 0;
  std::vector<Handle<Animator>> Motions_;  // the men's, found once they are built
};

}  // namespace virir
