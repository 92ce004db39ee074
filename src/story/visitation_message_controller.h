#pragma once
// The visit's text window: one of three speaker styles (the character, the player, anyone else)
// with a name plate and a line that types itself out, a next-arrow cursor and up to three choice
// buttons. It logs every line, lets the character's lips follow the typed text when no voice
// plays, and turns presses on the window into the visit controller's tap handling.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <array>
#include <string>
#include <vector>

namespace virir {

class Animator;
class Button;
class LipController;
class Text;
class UiImage;

class VisitationMessageController : public NodeComponent {
 public:
  /// One speaker style, built from the node "RootPanel/pre_txt_" + kind.
  struct WindowObjects {
    Handle<Node> Top;
    Handle<Node> NameTop;
    Handle<Text> NameText;
    Handle<Node> TextTop;
    Handle<Text> MainText;
    std::string ConvName;
    std::string ConvText;
    int DispNum_ = 0;
  };

  /// One choice slot; slot k is the node "bg_select0" + (2 - k).
  struct SelectUI {
    int Index = 0;
    Handle<Node> Object;
    Handle<UiImage> Frame;
    Handle<virir::Text> Text;
    Handle<virir::Button> Button;
  };

  static constexpr int MAX_CHOICE_ = 3;
  static inline float TextSpeed = 10;  // characters per second, the sub-message line's too

  static void Describe(Fields<VisitationMessageController>& f);

  void SetText(const std::string& name, const std::string& text);
  /// Two or three choices; with flags, choice i is pressable only where flags[i] is set.
  void SetChoiceText(const std::vector<std::string>& args);
  void SetChoiceText(const std::vector<std::string>& args, const std::vector<bool>& flags);
  void EndChoice();
  int GetChoice(int slot) const;
  /// Ends the text and closes the window `sec` seconds after it has been typed to its end.
  void ReqViewOff(float sec);
  /// Skips the typing: the whole text shows and counts as ended at once.
  void ReqNextArrow();
  bool IsTextEnd() const { return ViewNextArrow_; }
  bool isHisMessage() const;
  void SendLastString();
  /// What the current window shows now: the text up to the typed count, with its tags.
  std::string ShownText() const;

  bool IsDraw = false;
  bool IsEnableTextTap = false;
  /// Set by the end terms while a text may be paged on; the window itself does not read it.
  bool IsEnableArrow = false;

  const WindowObjects& Window_General() const { return Windows_[0]; }
  const WindowObjects& Window_His() const { return Windows_[1]; }
  const WindowObjects& Window_Player() const { return Windows_[2]; }
  /// The window of the current text; null before the first text.
  const WindowObjects* CurrentActiveWindow() const { return CurrentActiveWindow_; }
  const std::array<SelectUI, MAX_CHOICE_>& Choice() const { return Choice_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  enum Kind { General = 0, His = 1, Player = 2 };

  void BuildWindow(WindowObjects& w, const char* kind);
  void HookButtons();
  void ViewOff();
  static void RestoreInputState();
  int TargetLength() const;

  std::array<WindowObjects, 3> Windows_;  // general, his, player
  WindowObjects* CurrentActiveWindow_ = nullptr;
  Handle<Node> Arrow_;
  Handle<Animator> textCursor_;
  Handle<Node> SelectObject_;
  std::array<SelectUI, MAX_CHOICE_> Choice_;
  bool ViewNextArrow_ = false;
  float ViewOffTimer_ = 0;
  float TextCount_ = 0;
  int TextLength_ = 0;  // of the raw text, before its tags were replaced
  std::string Name_;
  int sendstring_ = 0;
  int oldtextcnt_ = 0;
  Handle<LipController> lip_;
};

}  // namespace virir
