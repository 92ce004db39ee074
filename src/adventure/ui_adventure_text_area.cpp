/*
 * Types out a line of conversation, shows the coloured talker name and holds the NPC portrait.
 * SetText lays out a line and resets its counters, and OnUpdate then reveals it by elapsed time.
 * Taps, Enter and auto play all end in OnWindowTap, which first completes the line and then, once
 * it is complete, marks it as tapped. OnUpdate also watches the screen fade and hides the window
 * when a fade has covered the screen.
 */
#include "adventure/ui_adventure_text_area.h"

#include "adventure/adventure_system.h"
#include "core/utility.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "presentation/sound/sound_man.h"
#include "ui/color_man.h"
#include "ui/localization.h"
#include "ui/text_replace.h"

#include <cmath>

namespace virir {

void UIAdventureTextArea::Describe(Fields<UIAdventureTextArea>& f) {
  f.Field("_textSpeed", &UIAdventureTextArea::textSpeed_).Field("_BG", &UIAdventureTextArea::BG_);
  f.Handler("OnWindowTap", &UIAdventureTextArea::OnWindowTap);
}

void UIAdventureTextArea::OnCreate() {
  mainText_.Reset(GetSafeDeepChildComponent<Text>("Text"));
  talker_.Reset(GetSafeDeepChildComponent<Text>("TalkerName"));
  talkerLine_.Reset(GetSafeDeepChildComponent<UiImage>("TalkerLine"));
  talkerBack_.Reset(GetSafeDeepChildComponent<UiImage>("TalkerBG"));
  textCursor_.Reset(GetSafeDeepChildComponent<Animator>("Button"));
  if (auto* button = GetSafeDeepChildComponent<Button>("Button"))
    button->on_click.Add([this] { OnWindowTap(); });
  if (talker_) talker_->SetText("");
  // Comes after the handles are set, because SetDisp uses the talker's line and plate.
  SetDisp(false);
}

void UIAdventureTextArea::SetDisp(bool flag) {
  // The background's enabled flag serves as the record of whether the window is shown, so a call
  // that changes nothing ends here.
  if (!BG_ || BG_->Enabled() == flag) return;
  std::vector<UiImage*> images;
  GetNode().GetAllInChildren(images);
  for (UiImage* i : images) i->SetEnabled(flag);
  std::vector<Text*> texts;
  GetNode().GetAllInChildren(texts);
  for (Text* t : texts) t->SetEnabled(flag);
  // The loops above switch on every image, the name plate included, so it is set again here and
  // stays hidden when there is no talker.
  const bool plate = flag && !talkerText_.empty();
  if (talkerLine_) talkerLine_->SetEnabled(plate);
  if (talkerBack_) talkerBack_->SetEnabled(plate);
}

void UIAdventureTextArea::SetTalker(const std::string& name, const std::string& rawname) {
  if (name == talkerText_) return;
  // An empty name, a single space and "none" all mean no talker, which clears the label and hides
  // its plate.
  if (name.empty() || name == " " || name == "none")
    talkerText_.clear();
  else
    AddColor(name, rawname);
  if (talker_) talker_->SetText(talkerText_);
  const bool plate = !talkerText_.empty();
  if (talkerLine_) talkerLine_->SetEnabled(plate);
  if (talkerBack_) talkerBack_->SetEnabled(plate);
}

void UIAdventureTextArea::AddColor(const std::string& name, const std::string& rawname) {
  localization& texts = localization::GetInstance();
  ColorDefine::Define color = ColorDefine::Define::npc_00;
  // The player is recognised by the raw name, so the colour does not depend on what the player is
  // called. Four fixed names share another colour, and any other talker gets npc_00.
  if (TextReplace::IsPlayerTag(rawname))
    color = ColorDefine::Define::UI_Window_01;
  else if (name == "zav" || name == "dez" || name == texts.getKey("yxk_cs_textReplace_zududi3") ||
           name == texts.getKey("yxk_cs_textReplace_duv3"))
    color = ColorDefine::Define::UI_Window_00;
  talkerText_ = StringExtensions::ColorHex(name, ColorMan::Get().GetStringHEX(color));
}

void UIAdventureTextArea::SetText(const std::string& text) {
  isWindowTap_ = false;
  fullText_ = text;
  // Tags are left out of the count, since it is compared with the number of characters shown.
  fullTextLength_ = StringExtensions::GetLengthWithoutTag(text);
  textCount_ = 0;
  isTextEnd_ = false;
  // The whole line is laid out at once and revealed from the front, so that no character moves
  // to the next line while the line types itself out.
  if (mainText_) {
    mainText_->SetText(text);
    mainText_->SetVisibleLength(0);
  }
  if (textCursor_) textCursor_->Play("Normal", 0);
}

void UIAdventureTextArea::OnUpdate() {
  World& world = GetNode().GetWorld();
  // Enter stands for a tap on the window, where one would reach it.
  if (world.GetInput().Submit())
    if (UiImage* bg = BG_.Get(); bg && EventSystem::IsTapTarget(world, bg->GetNode()))
      OnWindowTap();
  const float dt = float(world.GetTime().delta);
  if (!isTextEnd_) {
    // The count is a float so that parts of a character add up between frames: at a speed of 30
    // and a delta of 1/60 it grows by 0.5, which shows a new character every second frame. An
    // empty line ends on its first update.
    if (int(textCount_) < fullTextLength_) textCount_ += textSpeed_ * dt;
    if (int(textCount_) >= fullTextLength_) {
      textCount_ = float(fullTextLength_);
      isTextEnd_ = true;
      if (textCursor_) textCursor_->Play("Pressed", 0);
    }
  }
  if (mainText_) {
    const int shown = int(textCount_);
    // The complete line gets -1 in place of a count. With a length of 10, a count of 9.7 shows 9
    // characters and a count of 10 gives -1.
    const int visible = shown >= fullTextLength_ ? -1 : shown;
    if (mainText_->VisibleLength() != visible) mainText_->SetVisibleLength(visible);
  }
  if (MainSystem* main = MainSystem::Ins(); main && main->Option().IsAutoPlay && isTextEnd_) {
    SoundMan* sound = SoundMan::Ins();
    // The wait runs only while no voice is playing and the line is complete. If taps are disabled,
    // OnWindowTap returns before it clears the counter, so the tap is tried again on each update
    // until they are enabled.
    if (!sound || !sound->IsPlayVoice()) {
      autoPlayCount_ += dt;
      if (autoPlayCount_ > main->ConfigAutoPlayWaitTime()) OnWindowTap();
    }
  }
  CheckFadeState();
}

void UIAdventureTextArea::CheckFadeState() {
  FadeManager* fade = FadeManager::Ins();
  if (!fade) return;
  const FadeManager::State now = fade->FadeState();
  // A timed fade that ended by covering the screen takes the window with it.
  if (now == FadeManager::State::ON && fadeState_ == FadeManager::State::Changing) SetDisp(false);
  fadeState_ = now;
}

// Does not fetch the next line itself. On a complete line it sets isWindowTap_, which SetText
// clears again, and the sound plays only for the first such tap. On a line still typing it shows
// the rest, except in the mini window, where the tap is ignored.
void UIAdventureTextArea::OnWindowTap() {
  if (!isEnableTapAction_) return;
  if (isTextEnd_) {
    if (!isWindowTap_) SoundMan::RequestSE(SoundDefine::SEList::UI_TEXTSKIP);
    isWindowTap_ = true;
  } else {
    AdventureSystem* system = AdventureSystem::Ins();
    if (system && system->IsInMiniWindow()) return;
    textCount_ = float(fullTextLength_);
    isTextEnd_ = true;
  }
  autoPlayCount_ = 0;
}

void UIAdventureTextArea::OnPointerClick(PointerEvent&) { OnWindowTap(); }

void UIAdventureTextArea::OnPointerExit(PointerEvent& e) {
  if (auto* events = GetNode().GetWorld().FindSystem<EventSystem>()) events->EndPress(e.touch);
}

void UIAdventureTextArea::SetNpcTexture(const std::string& id,
                                        AdventureEventMan::NPCDirection npcEffect) {
  using Dir = AdventureEventMan::NPCDirection;
  // A new id replaces the portrait, while a new direction alone only recolours the images that are
  // already there.
  if (id == npcId_ && npcEffect == npcDirection_) return;
  if (id != npcId_) {
    npcId_ = id;
    if (Node* old = npcObject_.Get()) GetNode().GetWorld().Destroy(old);
    npcObject_.Reset(nullptr);
    npcImages_.clear();
    if (!id.empty()) {
      Node* portrait = CreateFromResources("Prefabs/Images/NPC/" + id, &GetNode(), false);
      if (!portrait) return;
      portrait->SetName(id);
      portrait->SetSiblingIndex(0);  // behind the window's own parts
      npcObject_.Reset(portrait);
      std::vector<UiImage*> images;
      portrait->GetAllInChildren(images, true);
      for (UiImage* i : images) npcImages_.emplace_back(i);
      // Forgets the old portrait's direction, so that the check below does not skip the colour for
      // the new images when the direction is the same as before.
      npcDirection_ = Dir::Num;
    }
  }
  // Num asks for no direction and leaves the colour as it is.
  if (npcEffect == Dir::Num || npcEffect == npcDirection_) return;
  npcDirection_ = npcEffect;
  const Color color = npcEffect == Dir::Grayout ? GetGrayColor(id) : Color::White();
  for (const Handle<UiImage>& i : npcImages_)
    if (i) i->SetColor(color);
}

Color UIAdventureTextArea::GetGrayColor(const std::string& id) {
  // Reads the two characters that start four from the end: an id ending in "0312" gives 3 and so
  // colour 6. Ids shorter than four characters and numbers outside 0 to 15 give white.
  const int n = id.size() >= 4 ? Utility::ParseInt(id.substr(id.size() - 4, 2)) : -1;
  if (n < 0 || n > 15) return Color::White();
  return ColorMan::Get().GetColor(ColorDefine::Define(n + 3));
}

// Reaches only the images of the current portrait, so it has to be called again after
// SetNpcTexture has made a new one.
void UIAdventureTextArea::SetNpcBGDirection(AdventureEventMan::BGDirection bgDirection) {
  for (const Handle<UiImage>& i : npcImages_)
    if (i) i->SetSepia(bgDirection == AdventureEventMan::BGDirection::Sepia);
}

}  // namespace virir
