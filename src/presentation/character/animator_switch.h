/*
 * Gives templates five handlers without arguments, each a fixed trigger name passed to Set, which
 * finds the animator on first use and keeps a handle to it.
 */
#pragma once
// Sets the opening and closing triggers of its node's animator, for buttons bound in templates.

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

#include <string_view>

namespace virir {

class AnimatorSwitch : public Component {
 public:
  static void Describe(Fields<AnimatorSwitch>& f) {
    f.Handler("OpenTrigger", &AnimatorSwitch::OpenTrigger)
        .Handler("CloseTrigger", &AnimatorSwitch::CloseTrigger)
        .Handler("OpenTrigger2", &AnimatorSwitch::OpenTrigger2)
        .Handler("CloseTrigger2", &AnimatorSwitch::CloseTrigger2)
        .Handler("BackClose", &AnimatorSwitch::BackClose);
  }
  void OpenTrigger() { Set("OpenTrigger"); }
  void CloseTrigger() { Set("CloseTrigger"); }
  // The trigger names here and in CloseTrigger2 differ from the method names, so a controller must
  // define "Open" and "Close" for them.
  void OpenTrigger2() { Set("Open"); }
  void CloseTrigger2() { Set("Close"); }
  void BackClose() { Set("BackClose"); }

 private:
  void Set(std::string_view trigger) {
    // An empty handle is looked up again on each call, so an animator added later is still found.
    if (!MyAnim_) MyAnim_.Reset(GetNode().Get<Animator>());
    if (Animator* a = MyAnim_.Get()) a->SetTrigger(trigger);
  }
  Handle<Animator> MyAnim_;
};

}  // namespace virir
