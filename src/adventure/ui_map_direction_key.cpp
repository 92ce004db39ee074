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
  if (!scroll || UIMan::IsTutorial()) return;
  if (UIButton* b = RightArrowButton_.Get()) b->SetInteractive(scroll->IsCenterOrLeft());
  if (UIButton* b = LeftArrowButton_.Get()) b->SetInteractive(scroll->IsCenterOrRight());
}

}  // namespace virir
