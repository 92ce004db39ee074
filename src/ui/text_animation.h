#pragma once
/// Cycles a label through a list of texts, one every `Interval` seconds of game time.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace virir {

class TextAnimation : public NodeComponent {
 public:
  static void Describe(Fields<TextAnimation>& f) {
    f.Field("stringList", &TextAnimation::stringList).Field("Interval", &TextAnimation::Interval);
  }

  std::vector<std::string> stringList;
  float Interval = 1;

  int Index() const { return Index_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Show();

  Handle<Text> Label_;
  float Time_ = 0;
  int Index_ = 0;
};

}  // namespace virir
