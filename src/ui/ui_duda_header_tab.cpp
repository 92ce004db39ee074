/*
 * Builds a row of tabs from a template and slides a cursor to the one pushed. Open and
 * ClearAndCreatePanel enter SetupWaitTime, which lets the layout settle and then puts the cursor
 * on the tab that SelectButton stored in FirstIndex_. From then on a push runs the tab's action,
 * stores the target in nextPos and enters Move, which returns to Wait when its timer is up.
 */
#include "ui/ui_duda_header_tab.h"

#include "engine/anim/animator.h"
#include "engine/ui/ui_rect.h"
#include "ui/ui_toggle.h"

namespace virir {

namespace {

constexpr std::string_view kOrigin = "LayoutGroup_Text/Null_Btn";
constexpr std::string_view kRow = "LayoutGroup_Text";

// A missing tab or child is skipped silently, so a template may lack the separator or the icon.
void SetChildActive(Node* tab, std::string_view child, bool active) {
  if (Node* n = tab ? NodeComponent::GetDeepChildObject(tab, child) : nullptr) n->SetActive(active);
}

}  // namespace

void UIDudaHeaderTab::SetupState() {
  // The states are added once; later calls return here, which lets Open and ClearAndCreatePanel
  // call this each time.
  if (IsEndInit) return;
  StateMachine_.Add(State::Init, Actions{});
  StateMachine_.Add(State::SetupWaitTime, {.enter = [this](State) { SetupCalls_ = 0; },
                                           .update =
                                               [this] {
                                                 // The row lays its tabs out at the end of the
                                                 // frame: their places are known a frame later.
                                                 if (++SetupCalls_ == 2) PlaceCursor();
                                               }});
  StateMachine_.Add(State::Wait, Actions{});
  StateMachine_.Add(
      State::Move, {.enter =
                        [this](State) {
                          MoveTimer_.ResetTime(AnimTime_);
                          // The slide starts from where the cursor stands on entry, not from the
                          // place of a tab.
                          if (UiRect* c = Cursor()) prePos = c->GetNode().LocalPosition().x;
                        },
                    .update =
                        [this] {
                          UiRect* c = Cursor();
                          const bool up = MoveTimer_.Update();
                          // The last step takes nextPos itself, so the cursor ends exactly there
                          // whatever the curve gives. Before that, a slide from 100 to 300 with a
                          // curve value of 0.25 stands at 150.
                          const float x = up ? nextPos
                                             : prePos + AnimCurve_.Evaluate(MoveTimer_.TimeRate()) *
                                                            (nextPos - prePos);
                          // Without a cursor nothing moves, but the timer still runs and the state
                          // still returns to Wait.
                          if (c) {
                            Vec3 p = c->GetNode().LocalPosition();
                            p.x = x;
                            c->GetNode().SetLocalPosition(p);
                          }
                          if (up) StateMachine_.SetState(State::Wait);
                        }});
  IsEndInit = true;
  StateMachine_.SetState(State::SetupWaitTime);
}

void UIDudaHeaderTab::Open() {
  GetNode().SetActive(true);
  SetupState();
  // Enters the layout wait on each opening, so the cursor is put in place without a slide.
  StateMachine_.SetState(State::SetupWaitTime);
}

// Destroys the copies only; the template, the row and the cursor are kept for the next tabs. The
// index goes back to 0 because it counted in the old list.
void UIDudaHeaderTab::Clear() {
  for (Handle<Node>& tab : ButtonList_)
    if (Node* n = tab.Get()) GetNode().GetWorld().Destroy(n);
  ButtonList_.clear();
  FirstIndex_ = 0;
}

void UIDudaHeaderTab::CreateButton(std::string text, Action pushAction, bool isNew) {
  // Looked up on first use and then kept. The template lies inside the row itself, so it is hidden
  // to leave only its copies on show.
  if (!ButtonOrigin_) {
    ButtonOrigin_.Reset(GetDeepChildObject(kOrigin));
    Row_.Reset(GetDeepChildObject(kRow));
    if (Node* origin = ButtonOrigin_.Get()) origin->SetActive(false);
  }
  Node* origin = ButtonOrigin_.Get();
  Node* row = Row_.Get();
  if (!origin || !row) {
    ErrorUI("UIDudaHeaderTab: no template tab");
    return;
  }
  Node* tab = CreateFromTemplate(origin, row, false);
  if (!tab) return;
  // The template was hidden above, so its copy is switched on explicitly.
  tab->SetActive(true);
  // Every tab but the last has its separator.
  if (!ButtonList_.empty()) SetChildActive(ButtonList_.back().Get(), "Line", true);
  SetChildActive(tab, "Line", false);
  SetChildActive(tab, "IconNew", isNew);
  ButtonList_.emplace_back(tab);
  UIToggle* toggle = tab->Get<UIToggle>();
  if (!toggle) toggle = tab->Add<UIToggle>();
  toggle->SetText(std::move(text), "Text");
  if (pushAction) {
    toggle->SetupAction([this, tab = Handle<Node>(tab), pushAction = std::move(pushAction)] {
      pushAction();
      // Read after the action and through a handle, because the action may have removed the tab;
      // nextPos then keeps its earlier value.
      if (Node* n = tab.Get()) nextPos = n->LocalPosition().x;
      StateMachine_.SetState(State::Move);
    });
  } else {
    // With an empty action a push on this tab does not move the cursor.
    toggle->SetupAction(std::function<void()>{});
  }
}

void UIDudaHeaderTab::SelectButton(int index) {
  if (index < 0 || size_t(index) >= ButtonList_.size()) {
    ErrorUI("UIDudaHeaderTab: no tab ", index);
    return;
  }
  // Kept for PlaceCursor, which runs later, once the layout is known.
  FirstIndex_ = index;
  Node* tab = ButtonList_[size_t(index)].Get();
  if (!tab) return;
  if (Animator* anim = tab->Get<Animator>()) anim->CrossFade("Highlighted", 1.f, 0);
  if (UIToggle* toggle = tab->Get<UIToggle>()) toggle->On();
}

void UIDudaHeaderTab::ClearAndCreatePanel(std::string text) {
  // The order matters: the old tabs go first, and SelectButton(0) needs the new one to be in the
  // list.
  Clear();
  CreateButton(std::move(text), nullptr, false);
  SelectButton(0);
  SetupState();
  StateMachine_.SetState(State::SetupWaitTime);
}

void UIDudaHeaderTab::UpdateNewIcon(int no, bool isNew) {
  // An index out of range is ignored without the error that SelectButton reports.
  if (no < 0 || size_t(no) >= ButtonList_.size()) return;
  SetChildActive(ButtonList_[size_t(no)].Get(), "IconNew", isNew);
}

UiRect* UIDudaHeaderTab::Cursor() { return Cursor_ ? Cursor_->Get<UiRect>() : nullptr; }

void UIDudaHeaderTab::PlaceCursor() {
  if (!Cursor_) {
    Cursor_.Reset(GetDeepChildObject("Cursor"));
    if (Node* c = Cursor_.Get()) c->SetActive(true);
  }
  if (ButtonList_.empty()) return;  // waits here until entered again
  // Limits the index to the last tab: with three tabs, 4 would become 2.
  const size_t index = std::min(size_t(FirstIndex_), ButtonList_.size() - 1);
  Node* tab = ButtonList_[index].Get();
  UiRect* cursor = Cursor();
  UiRect* tab_rect = tab ? tab->Get<UiRect>() : nullptr;
  if (cursor && tab_rect) {
    // Resized about its pivot: the pivot point stays where it was.
    cursor->SetSize(0, tab_rect->Size().x);
    // Only x is taken from the tab; the cursor keeps its own y and z.
    Vec3 p = cursor->GetNode().LocalPosition();
    p.x = tab->LocalPosition().x;
    cursor->GetNode().SetLocalPosition(p);
  }
  // Also reached when the cursor or the tab's rectangle is missing, so setup does not hang on
  // them.
  StateMachine_.SetState(State::Wait);
}

}  // namespace virir
