#pragma once
// The visit's event text box: a plain box over the scene with the event command's text typed into
// it at half the window's speed, with no tag replacement and no back-log entry. The first tap
// while it types completes it; the next hides it.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>

namespace virir {

class Text;
class UiImage;

class VisitationEventController : public NodeComponent {
 public:
  static constexpr float TextSpeed = 5;  // characters per second

  static void Describe(Fields<VisitationEventController>& f);

  void SetText(const std::string& text);
  void ReqViewOff();
  bool IsFinished() const;
  void ForceFinished();
  bool IsDraw() const { return IsDraw_; }
  /// The characters shown now.
  int ShownCount() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Draw();

  bool IsDraw_ = false;
  std::string Text_;
  float TextCount_ = 0;
  Handle<Node> Box_;
  Handle<virir::Text> Label_;
};

}  // namespace virir
