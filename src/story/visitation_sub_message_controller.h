#pragma once
// The visit's sub-message line: one typed line without a name, below the text window. Typing
// counts tags as characters here, unlike the main window.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>

namespace virir {

class Text;

class VisitationSubMessageController : public NodeComponent {
 public:
  static void Describe(Fields<VisitationSubMessageController>& f);

  void SetText(const std::string& text);
  void ReqViewOff();
  bool IsActive() const { return IsActive_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Handle<Node> TextObject;
  Handle<virir::Text> Text;  // the first text component below TextObject
  bool IsActive_ = false;
  std::string Text_;
  float TextCount_ = 0;
};

}  // namespace virir
