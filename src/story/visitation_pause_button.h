#pragma once
// A button of the visit that opens the pause; it can be hidden without being deactivated, so that
// it keeps its place and its state.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <vector>

namespace virir {

class Button;
class UiImage;

class VisitationPauseButton : public NodeComponent {
 public:
  static void Describe(Fields<VisitationPauseButton>& f);

  /// Shows or hides every image of the button, inactive ones included.
  void setDisp(bool value);
  void OnTapPauseButton();

  Handle<virir::Button> Button;

 protected:
  void OnStart() override;

 private:
  std::vector<Handle<UiImage>> Images;
  bool HasImages_ = false;
};

}  // namespace virir
