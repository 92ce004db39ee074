/*
 * Routes the clicks of the node's button through one stored action. A real click and Action() both
 * go through on_click, so the test in the listener covers both.
 */
#include "ui/ui_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace virir {

void UIButton::Setup() {
  if (!Button_) Button_.Reset(GetNode().Get<Button>());
}

void UIButton::SetupAction(std::function<void()> action) {
  // Looks for the button again, so an action can be set before OnCreate has run.
  Setup();
  Button* button = Button_.Get();
  if (!button) {
    ErrorUI("UIButton: no button on ", GetNode().Name());
    return;
  }
  pushAction_ = std::move(action);
  // Clears the bound and the added listeners, so that repeated setup does not stack actions.
  button->on_click.Bound().clear();
  button->on_click.RemoveAll();
  button->on_click.Add(
      [this] {
        if (MayPush() && pushAction_) {
          // The copy keeps the running function alive if pushAction_ is replaced during the call.
          auto action = pushAction_;  // it may set up another
          action();
        }
      },
      this);
}

void UIButton::Action() {
  if (Button* button = Button_.Get()) button->on_click.Invoke();
}

void UIButton::SetInteractive(bool on) {
  if (Button* button = Button_.Get(); button && button->Interactable() != on)
    button->SetInteractable(on);
  IsCanPush_ = on;
}

bool UIButton::IsInteractive() const {
  const Button* button = Button_.Get();
  return button && button->Interactable();
}

void UIButton::SetText(std::string text, std::string_view path) {
  // Once a label is held, `path` is ignored.
  if (!Text_) {
    Text_.Reset(GetSafeDeepChildComponent<Text>(path));
    if (!Text_) {
      LogUI("UIButton::SetText: no text at ", path);
      return;
    }
  }
  Text_->SetText(std::move(text));
}

std::string UIButton::GetText() const { return Text_ ? Text_->GetText() : std::string(); }

void UIButton::SetEnabled(bool on) {
  if (Button* button = Button_.Get()) button->SetEnabled(on);
}

}  // namespace virir
