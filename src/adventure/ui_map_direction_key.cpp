#include "adventure/ui_map_direction_key.h"

#include "adventure/ui_map_scroll.h"
#include "ui/ui_button.h"
#include "ui/ui_man.h"

namespace virir {

void UIMapDirectionKey::OnCreate() {
  Scroll_.Reset(GetDeepChildComponent<UIMapScroll>("../Content"));
  LeftArrowButton_.Reset(AddDeepChildComponentIfNothing<UIButton>("ButtonL"));
  RightArrowButton_.Reset(AddDeepChildComponentIfNothing<UIButton>("ButtonR"));
  if (UIButton* b = LeftArrowButton_.Get())
    b->SetupAction([this] {
      if (UIMapScroll* scroll = Scroll_.Get()) scroll->MoveLeft();
    });
  if (UIButton* b = RightArrowButton_.Get())
    b->SetupAction([this] {
      if (UIMapScroll* scroll = Scroll_.Get()) scroll->MoveRight();
    });
}

void UIMapDirectionKey::OnUpdate() {
  const UIMapScroll* scroll = Scroll_.Get();
  if (!scroll) return;
  UIButton* right = RightArrowButton_.Get();
  UIButton* left = LeftArrowButton_.Get();
  if (!UIMan::IsTutorial()) {
    if (right) right->SetInteractive(scroll->IsCenterOrLeft());
    if (left) left->SetInteractive(scroll->IsCenterOrRight());
    return;
  }
  // The tutorial turns no arrow on, but one that points past the island's end from the page the
  // map rests on does nothing, and so it looks off there too.
  if (right && scroll->IsRight()) right->SetInteractive(false);
  if (left && scroll->IsLeft()) left->SetInteractive(false);
}

}  // namespace virir
