#pragma once
// The wrapper through which every screen works a toggle: one action that hears the player's
// switching, and silent setters for the screen's own changes.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace virir {

class Text;
class Toggle;

class UIToggle : public NodeComponent {
 public:
  static void Describe(Fields<UIToggle>&) {}

  /// Replaces every value listener of the toggle by `action`, told the new value.
  void SetupAction(std::function<void(bool)> action);
  /// The same with an action that runs only when the toggle goes on.
  void SetupAction(std::function<void()> action);
  /// Silent: the action does not run.
  void On() { SetSilently(true); }
  void Off() { SetSilently(false); }
  void SetOnOff(bool on) { SetSilently(on); }
  void SetInteractive(bool on);
  void SetText(std::string text, std::string_view path);
  Toggle* GetToggle();

 private:
  void SetSilently(bool on);

  Handle<Toggle> Toggle_;
  bool IsNoCallAction_ = false;
  Handle<Text> Text_;
  std::function<void(bool)> Action_ = [](bool) {};
};

}  // namespace virir
