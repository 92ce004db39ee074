#pragma once
// One detail page of the title: fills it from the man's character info and makes its voice button
// play his three sample voices in turn. The turn lives as long as the title, so reopening the page
// goes on with the next voice.

#include "core/node_component.h"
#include "core/ui_def.h"
#include "engine/scene/fields.h"

namespace virir {

class TitleCharaDetail : public NodeComponent {
 public:
  static void Describe(Fields<TitleCharaDetail>&) {}

  void Setup(UIDef::Chara chara);
  /// The index of the next sample voice.
  int LoopCount() const { return LoopCount_; }

 private:
  void PlayVoice();
  void SetText(const char* path, const std::string& text);

  UIDef::Chara Chara_ = UIDef::Chara::Zududi;
  int LoopCount_ = 0;
};

}  // namespace virir
