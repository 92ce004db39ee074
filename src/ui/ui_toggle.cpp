/*
 * Ties one action to the toggle's value event and mutes it while code sets the value: SetSilently
 * raises IsNoCallAction_ around the change, and the listener tests that flag first.
 */
#include "ui/ui_toggle.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace virir {

Toggle* UIToggle::GetToggle() {
  // While no toggle is found the lookup and its log line repeat on each call.
  if (!Toggle_) {
    Toggle_.Reset(GetNode().Get<Toggle>());
    if (!Toggle_) LogUI("UIToggle: no toggle on ", GetNode().Name());
  }
  return Toggle_.Get();
}

void UIToggle::SetupAction(std::function<void(bool)> action) {
  // An empty function becomes one that does nothing, so the listener can call Action_ untested.
  Action_ = action ? std::move(action) : [](bool) {};
  Toggle* toggle = GetToggle();
  if (!toggle) return;
  toggle->on_value_changed.Bound().clear();
  toggle->on_value_changed.RemoveAll();
  toggle->on_value_changed.Add(
      [this](bool on) {
        if (IsNoCallAction_) return;
        auto action = Action_;  // it may set up another
        action(on);
      },
      this);
}

void UIToggle::SetupAction(std::function<void()> action) {
  // An empty action must be caught inside, since the lambda around it does not count as empty.
  SetupAction([action = std::move(action)](bool on) {
    if (on && action) action();
  });
}

void UIToggle::SetSilently(bool on) {
  Toggle* toggle = GetToggle();
  if (!toggle) return;
  IsNoCallAction_ = true;
  toggle->SetIsOn(on);
  IsNoCallAction_ = false;
}

void UIToggle::SetInteractive(bool on) {
  if (Toggle* toggle = GetToggle()) toggle->SetInteractable(on);
}

void UIToggle::SetText(std::string text, std::string_view path) {
  // The path matters until a text is found; after that the kept handle is used.
  if (!Text_) {
    Text_.Reset(GetSafeDeepChildComponent<Text>(path));
    if (!Text_) {
      LogUI("UIToggle::SetText: no text at ", path);
      return;
    }
  }
  Text_->SetText(std::move(text));
}

}  // namespace virir
