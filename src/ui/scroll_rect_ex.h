#pragma once
// A scroll view that lets taps through to the buttons on it: a press that moves less than 2.5 % of
// the screen height within a second does not scroll, and its release clicks the button it began
// on, although the view had taken the drag from that button. A longer or larger move scrolls.

#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/scroll_view.h"

namespace virir {

class ScrollRectEx : public ScrollView {
 public:
  static constexpr float kStillFraction = 0.025f;  // of the screen height
  static constexpr float kHoldSeconds = 1;

  static void Describe(Fields<ScrollRectEx>&) {}

  bool IsUpdate() const { return IsUpdate_; }

  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;

 protected:
  void OnLate() override;

 private:
  float PreFramePosY_ = 0;
  float PushTime_ = 0;
  bool IsUpdate_ = false;
  Handle<Node> LastPressObj_;
  bool scrolling_ = false;  // the view has been handed this press's drag
};

}  // namespace virir
