#include "ui/scroll_rect_ex.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"

#include <cmath>

namespace virir {

void ScrollRectEx::OnBeginDrag(PointerEvent& e) {
  scrolling_ = IsUpdate_;
  if (scrolling_)
    ScrollView::OnBeginDrag(e);
  else
    LastPressObj_ = e.press_hit;
}

void ScrollRectEx::OnDrag(PointerEvent& e) {
  if (!IsUpdate_) {
    LastPressObj_ = e.press_hit;
    return;
  }
  LastPressObj_.Reset();
  // The view starts its drag where the finger is now, so the content does not jump by the
  // movement it was held back from.
  if (!scrolling_) {
    scrolling_ = true;
    ScrollView::OnBeginDrag(e);
  }
  ScrollView::OnDrag(e);
}

void ScrollRectEx::OnEndDrag(PointerEvent& e) {
  if (scrolling_) ScrollView::OnEndDrag(e);
  scrolling_ = false;
}

void ScrollRectEx::OnLate() {
  ScrollView::OnLate();
  const Input& input = GetNode().GetWorld().GetInput();
  // The click uses the decision of the frame before: the release frame has no movement of its own.
  if (input.Up(0) && !IsUpdate_ && LastPressObj_) {
    Button* button = LastPressObj_->GetInParent<Button>();
    if (button && button->IsInteractable()) {
      LastPressObj_.Reset();
      button->Press();
    }
  }
  const float height = input.screen_size.y > 0 ? input.screen_size.y : 1;
  const float y = input.Position(0).y / height;
  if (input.Down(0)) {
    PushTime_ = 0;
    PreFramePosY_ = y;
    LastPressObj_.Reset();
    IsUpdate_ = false;
  } else if (!input.Held(0)) {
    IsUpdate_ = false;
  } else {
    PushTime_ += GetNode().GetWorld().GetTime().delta;
    IsUpdate_ = PushTime_ >= kHoldSeconds || std::fabs(y - PreFramePosY_) > kStillFraction;
  }
}

}  // namespace virir
