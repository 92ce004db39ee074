#pragma once
// The text window of the Adventure scene: a coloured name plate over a line that types itself out
// at a fixed speed, a page cursor, and the portrait of the person speaking drawn behind the
// window's own parts. A tap completes the line, the next tap (or auto play) reports it read.

#include "adventure/adventure_event_man.h"
#include "core/node_component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "flow/fade_manager.h"

#include <string>
#include <vector>

namespace virir {

class Animator;
class Text;
class UiImage;

class UIAdventureTextArea : public NodeComponent,
                            public PointerClickHandler,
                            public PointerExitHandler {
 public:
  static void Describe(Fields<UIAdventureTextArea>& f);

  void SetDisp(bool flag);
  /// `rawname` is the speaker cell before its tags were replaced.
  void SetTalker(const std::string& name, const std::string& rawname);
  void SetText(const std::string& text);
  bool IsTextEnd() const { return isTextEnd_; }
  bool IsWindowTap() const { return isWindowTap_; }
  void OnWindowTap();
  void SetNpcTexture(const std::string& id, AdventureEventMan::NPCDirection npcEffect);
  void SetNpcBGDirection(AdventureEventMan::BGDirection bgDirection);

  const std::string& TalkerText() const { return talkerText_; }
  const std::string& NpcId() const { return npcId_; }
  Node* NpcObject() const { return npcObject_.Get(); }

  void OnPointerClick(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void AddColor(const std::string& name, const std::string& rawname);
  static Color GetGrayColor(const std::string& id);
  void CheckFadeState();

  float textSpeed_ = 10;  // characters per second
  bool isEnableTapAction_ = true;
  Handle<Text> mainText_;
  Handle<Text> talker_;
  Handle<UiImage> talkerLine_;
  Handle<UiImage> talkerBack_;
  std::string fullText_;
  int fullTextLength_ = 0;
  std::string talkerText_;
  bool isTextEnd_ = true;
  float textCount_ = 0;
  bool isWindowTap_ = false;
  Handle<Animator> textCursor_;
  std::string npcId_;
  Handle<Node> npcObject_;
  std::vector<Handle<UiImage>> npcImages_;
  AdventureEventMan::NPCDirection npcDirection_ = AdventureEventMan::NPCDirection::Num;
  FadeManager::State fadeState_ = FadeManager::State::OFF;
  float autoPlayCount_ = 0;
  Handle<UiImage> BG_;
};

}  // namespace virir
