#pragma once
// The wrapper through which every screen works a button: one action, which does not run in the
// first two frames after the button is enabled (so that a tap meant for the screen before cannot
// land on it) nor while pushing is switched off; a label found once by path.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace virir {

class Button;
class Text;

class UIButton : public NodeComponent {
 public:
  static void Describe(Fields<UIButton>&) {}

  /// Replaces every click listener of the button by one that runs `action` when it may.
  void SetupAction(std::function<void()> action);
  /// Raises the click as a tap would: the same two conditions hold.
  void Action();
  /// The interactable flag and the push switch together.
  void SetInteractive(bool on);
  bool IsInteractive() const;
  /// The push switch alone: the button keeps its look.
  void SetCanPush(bool on) { IsCanPush_ = on; }
  bool IsCanPush() const { return IsCanPush_; }
  /// The first call finds the label at `path` and keeps it; every call sets its text.
  void SetText(std::string text, std::string_view path);
  std::string GetText() const;
  /// The button component itself.
  void SetEnabled(bool on);
  bool IsFirstFrame() const { return FrameCount_ < 2; }
  Button* GetButton() const { return Button_.Get(); }

 protected:
  void OnCreate() override { Setup(); }
  void OnEnable() override { FrameCount_ = 0; }
  void OnUpdate() override { ++FrameCount_; }
  /// Finds the button; derived buttons extend it.
  virtual void Setup();

 private:
  bool MayPush() const { return FrameCount_ > 1 && IsCanPush_; }

  Handle<Button> Button_;
  Handle<Text> Text_;
  bool IsCanPush_ = true;
  std::function<void()> pushAction_;
  int FrameCount_ = 0;
};

}  // namespace virir
