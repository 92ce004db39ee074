/*
 * Moves a two-page strip by finger or arrow through a state machine that OnLate updates, together
 * with the buttons' fade. A turn is a rate from 0 at PrePos_ to 1 at NextPos_, and the strip's
 * position, the pictures' alphas and the page indicator follow from it. Drag hands over to
 * AfterDragAnim, which ends in Wait just as ArrowAnim does. Wait reads where the strip stands and
 * prepares the next turn from there. OnCreate must have registered the states before a press, an
 * arrow or SetChara changes them.
 */
#include "boot/ui_title_scroll.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_rect.h"
#include "save/save_data_manager.h"
#include "ui/canvas_system.h"
#include "ui/ui_man.h"

#include <algorithm>

namespace virir {

namespace {

constexpr float kArrowSeconds = 0.6667f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSettleAfterFlickSeconds = 0.6667f;

// A store that is missing or not open counts as having no backup.
bool HasBackup(UIDef::Chara chara) {
  SaveDataManager* store = SaveDataManager::I();
  return store && store->IsOpen() && store->Backups().IsExistAnyBackUp(chara);
}

}  // namespace

// --- flick --------------------------------------------------------------------------------------

void UITitleScroll::FlickManager::Record(bool isDown, float x) {
  if (isDown) {
    // On the frame of the press every slot takes the same x, so the difference starts at 0 and an
    // earlier touch cannot count as movement.
    PosXForFlick_.fill(x);
    return;
  }
  // Shifts from the oldest slot down, so no value is overwritten before it has moved: 10, 8, 5
  // with a new x of 14 becomes 14, 10, 8. The difference of 6 is then a flick.
  for (int i = FlickFrame - 1; i > 0; --i) PosXForFlick_[i] = PosXForFlick_[i - 1];
  PosXForFlick_[0] = x;
}

bool UITitleScroll::FlickManager::IsFlick() const {
  return std::abs(PosXForFlick_[0] - PosXForFlick_[FlickFrame - 1]) > FlickPixelThreshold;
}

// --- the buttons' fade --------------------------------------------------------------------------

void UITitleScroll::UIFadeController::Setup(Group* ui, Group* zududi, Group* duv) {
  UICanvasGroup_.Reset(ui);
  ZududiCanvasGroup_.Reset(zududi);
  DuvCanvasGroup_.Reset(duv);
  StateMachine_.Add(State::Init, StateMachine<State>::Actions{});
  StateMachine_.Add(State::Wait, {.enter = [this](State) {
                      SetAlpha(1);
                      if (Group* g = UICanvasGroup_.Get()) g->SetInteractable(true);
                    }});
  StateMachine_.Add(State::FadeIn, {.enter =
                                        [this](State) {
                                          Group* g = UICanvasGroup_.Get();
                                          // The buttons answer from the start of the fade-in, and
                                          // FadeOut likewise stops them at its start, not at its
                                          // end.
                                          if (g) g->SetInteractable(true);
                                          FadeTimer_.ResetTime();
                                          FadeTimer_.SetTimeRate(g ? g->Alpha() : 0);
                                        },
                                    .update =
                                        [this] {
                                          const bool up = FadeTimer_.Update();
                                          SetAlpha(FadeTimer_.ClampTimeRate());
                                          if (up) StateMachine_.SetState(State::Wait);
                                        }});
  StateMachine_.Add(State::FadeOut, {.enter =
                                         [this](State) {
                                           Group* g = UICanvasGroup_.Get();
                                           if (g) g->SetInteractable(false);
                                           FadeTimer_.ResetTime();
                                           // The rate runs against the alpha here: at alpha 0.4
                                           // the timer starts at 0.6, and the update's 1 - 0.6
                                           // gives 0.4 again, so nothing jumps.
                                           FadeTimer_.SetTimeRate(g ? 1 - g->Alpha() : 0);
                                         },
                                     .update =
                                         [this] {
                                           const bool up = FadeTimer_.Update();
                                           SetAlpha(1 - FadeTimer_.ClampTimeRate());
                                           if (up) StateMachine_.SetState(State::Hide);
                                         }});
  StateMachine_.Add(State::Hide, {.enter = [this](State) {
                      SetAlpha(0);
                      if (Group* g = UICanvasGroup_.Get()) g->SetInteractable(false);
                    }});
}

bool UITitleScroll::UIFadeController::IsFade() const {
  const State s = StateMachine_.CurrentState();
  return s == State::FadeIn || s == State::FadeOut;
}

// A new fade reads only the first group's alpha as its starting point, so the three groups must be
// set together.
void UITitleScroll::UIFadeController::SetAlpha(float a) {
  for (Group* g : {UICanvasGroup_.Get(), ZududiCanvasGroup_.Get(), DuvCanvasGroup_.Get()})
    if (g) g->SetAlpha(a);
}

// --- the strip ----------------------------------------------------------------------------------

void UITitleScroll::OnCreate() {
  Trans_.Reset(GetDeepChildComponent<UiRect>("Characters"));
  ZududiCanvasGroup_.Reset(GetDeepChildComponent<Group>("Characters/Character00"));
  DuvCanvasGroup_.Reset(GetDeepChildComponent<Group>("Characters/Character01"));
  ZududiNameCanvasGroup_.Reset(GetDeepChildComponent<Group>("Characters/CharaName00"));
  DuvNameCanvasGroup_.Reset(GetDeepChildComponent<Group>("Characters/CharaName01"));
  RightButton_.Reset(GetDeepChildComponent<Button>("UI/ButtonR"));
  LeftButton_.Reset(GetDeepChildComponent<Button>("UI/ButtonL"));
  ContinueButton_.Reset(GetDeepChildObject("UI/ButtonContinue"));
  EpisodeLoadButton_.Reset(GetDeepChildObject("UI/ButtonEpisodeLoad"));
  PageControl_.Reset(GetDeepChildObject("PageControl"));
  // The fade gets the name plates, not the character pictures, whose alpha belongs to
  // SetPicturesByRate.
  UIFadeController_.Setup(GetDeepChildComponent<Group>("UI"), ZududiNameCanvasGroup_.Get(),
                          DuvNameCanvasGroup_.Get());
  // The states must exist before Wait is set, because its enter action gives PrePos_, NextPos_ and
  // CurrentChara_ their values.
  SetupStates();
  StateMachine_.SetState(State::Wait);
  SetArrows();
}

void UITitleScroll::OnStart() {
  SetIsCharaSave();
  // The pictures reach into the bottom safe area, so they widen by its margin.
  const float margin = GUIUtil::CanvasSystem::GetRootPanelInfo().Margin.bottom;
  // The margin is added to the present offset, so running this a second time would widen the
  // pictures again.
  for (const Handle<UiRect>& h : AdjustTargetsCharactorImages_)
    if (UiRect* r = h.Get()) r->SetOffsetMax(r->OffsetMax() + Vec2(margin, 0));
}

void UITitleScroll::OnLate() {
  const Input& in = GetNode().GetWorld().GetInput();
  // Recorded before the state update, because Drag may test for a flick in the same call.
  // SetButtons comes last and so uses the PrePos_ that this update leaves.
  FlickManager_.Record(in.Down(0), GetPosX());
  StateMachine_.UpdateState();
  UIFadeController_.UpdateState();
  SetButtons();
}

void UITitleScroll::SetupStates() {
  StateMachine_.Add(
      State::AfterDragAnim,
      {.enter =
           [this](State) {
             AfterDragTimer_.ResetTime(IsFlick_ ? kSettleAfterFlickSeconds : kSettleSeconds);
             // Drag may have swapped the two ends, so the rate is measured anew toward the present
             // target: a drag undone at 0.3 settles from 0.7.
             AfterDragStartRate_ = GetPosRate();
             // After a swap CurrentChara_ has to follow PrePos_, since SetPicturesByRate takes it
             // as the character shown at rate 0.
             UpdateCurrentChara();
           },
       .update =
           [this] {
             const bool up = AfterDragTimer_.Update();
             // Spreads the settle's time over what is left of the curve: from 0.7, half the time
             // gives 0.7 + 0.5 * 0.3 = 0.85.
             const float t =
                 AfterDragStartRate_ + AfterDragTimer_.ClampTimeRate() * (1 - AfterDragStartRate_);
             const float rate = AfterDragAnimCurve_.Evaluate(t);
             SetPosRate(rate);
             SetPicturesByRate(rate);
             if (up) {
               // Puts the strip exactly on its target, whatever the curve gives at its end, before
               // Wait derives the page from the position.
               SetPos(NextPos_);
               StateMachine_.SetState(State::Wait);
             }
           }});
  StateMachine_.Add(State::ArrowAnim,
                    {.enter =
                         [this](State) {
                           UIFadeController_.FadeOut();
                           ArrowTimer_.ResetTime(kArrowSeconds);
                         },
                     .update =
                         [this] {
                           // The strip stays put until the fade-out has ended, and ArrowTimer_ is
                           // not updated before then.
                           if (!UIFadeController_.IsHide()) return;
                           const bool up = ArrowTimer_.Update();
                           const float rate = ArrowAnimCurve_.Evaluate(ArrowTimer_.ClampTimeRate());
                           SetPosRate(rate);
                           SetPicturesByRate(rate);
                           if (up) {
                             SetPos(NextPos_);
                             UIFadeController_.FadeIn();
                             StateMachine_.SetState(State::Wait);
                           }
                         }});
  StateMachine_.Add(State::Drag,
                    {.enter =
                         [this](State) {
                           DragStartX_ = GetPosX();
                           DragStartRate_ = GetPosRate();
                         },
                     .update =
                         [this] {
                           const float width = GetNode().GetWorld().GetInput().screen_size.x;
                           const float d = (GetPosX() - DragStartX_) / width;
                           // From Zududi's page (0 toward -1440), a drag of 300 to the left on a
                           // screen 1000 wide gives d = -0.3, rate 0.3 and position -432. Pulling
                           // the other way clamps the rate at 0.
                           const float rate = std::clamp(
                               IsToRIght() ? DragStartRate_ + d : DragStartRate_ - d, 0.f, 1.f);
                           SetPos(PrePos_ + rate * (NextPos_ - PrePos_));
                           SetPicturesByRate(rate);
                           // Lifting the finger ends the drag, and so does a second touch.
                           if (IsOneTouch()) return;
                           bool undo;
                           IsFlick_ = FlickManager_.IsFlick();
                           // A flick decides by direction alone: toward NextPos_ it turns the page
                           // even at rate 0.1, and away from it undoes the turn even at 0.9.
                           // Without a flick, half way decides.
                           if (IsFlick_) {
                             const bool left = FlickManager_.IsLeft();
                             undo = IsToRIght() ? left : !left;
                           } else {
                             undo = rate < 0.5f;
                           }
                           // Undoing needs no state of its own: the settle runs toward NextPos_,
                           // so swapping the ends sends the strip back.
                           if (undo) std::swap(PrePos_, NextPos_);
                           StateMachine_.SetState(State::AfterDragAnim);
                         }});
  StateMachine_.Add(State::Init, StateMachine<State>::Actions{});
  StateMachine_.Add(State::Wait, {.enter = [this](State) {
                      const float p = GetPos();
                      // PrePos_ takes the strip's real position and NextPos_ the opposite page: at
                      // 0 the next turn goes to -1440. SetPicturesByRate and SetArrows below read
                      // these values, so they must come later.
                      PrePos_ = p;
                      NextPos_ = p > kSideThreshold ? LeftMax : RightMax;
                      CurrentChara_ = p > kSideThreshold ? UIDef::Chara::Zududi : UIDef::Chara::Duv;
                      SetPicturesByRate(0);
                      UIFadeController_.FadeIn();
                      SetArrows();
                    }});
}

void UITitleScroll::SetChara(UIDef::Chara chara) {
  // The position is set first, because entering Wait derives the character and the next target
  // from it.
  SetPos(chara == UIDef::Chara::Zududi ? RightMax : LeftMax);
  StateMachine_.SetState(State::Wait);
}

// The ends are fixed here instead of read from the strip, which suits a strip resting on Duv's
// page, where SetArrows shows this arrow. CurrentChara_ stays the character being left, as the
// cross-fade needs.
void UITitleScroll::PushLeftArrow() {
  PrePos_ = LeftMax;
  NextPos_ = RightMax;
  StateMachine_.SetState(State::ArrowAnim);
}

void UITitleScroll::PushRightArrow() {
  PrePos_ = RightMax;
  NextPos_ = LeftMax;
  StateMachine_.SetState(State::ArrowAnim);
}

void UITitleScroll::OnPointerDown(PointerEvent& /*e*/) {
  // The present state is not tested, so a press can also catch the strip while it settles; Drag
  // then goes on from the rate reached.
  if (!IsOneTouch() || !IsCanTap_) return;
  UIFadeController_.FadeOut();
  StateMachine_.SetState(State::Drag);
}

float UITitleScroll::GetPos() const {
  const UiRect* r = Trans_.Get();
  return r ? r->AnchoredPosition().x : 0;
}

void UITitleScroll::SetPos(float x) {
  // Clamping here bounds every move, so a curve that overshoots 1 cannot push the strip past
  // either page.
  if (UiRect* r = Trans_.Get())
    r->SetAnchoredPosition({std::clamp(x, LeftMax, RightMax), r->AnchoredPosition().y});
}

float UITitleScroll::GetPosRate() const {
  // Equal ends would divide by zero. Otherwise the signs cancel in both directions: -360 on the
  // way from 0 to -1440 is 0.25, and on the way back 0.75.
  if (NextPos_ == PrePos_) return 0;
  return (GetPos() - PrePos_) / (NextPos_ - PrePos_);
}

void UITitleScroll::SetPosRate(float rate) { SetPos(PrePos_ + rate * (NextPos_ - PrePos_)); }

// SetButtons uses these stored flags on each OnLate, so after a save or backup changes, Refresh
// must run before the buttons can follow.
void UITitleScroll::SetIsCharaSave() {
  IsHaveZududiSave = UIMan::IsHaveSaveData_Zududi();
  IsExistAnyBackupForZududi_ = HasBackup(UIDef::Chara::Zududi);
  IsHaveDuvSave = UIMan::IsHaveSaveData_Duv();
  IsExistAnyBackupForDuv_ = HasBackup(UIDef::Chara::Duv);
}

void UITitleScroll::UpdateCurrentChara() {
  CurrentChara_ = PrePos_ > kSideThreshold ? UIDef::Chara::Zududi : UIDef::Chara::Duv;
}

Group* UITitleScroll::GetCharaCanvasGroup(UIDef::Chara chara) const {
  return chara == UIDef::Chara::Zududi ? ZududiCanvasGroup_.Get() : DuvCanvasGroup_.Get();
}

Group* UITitleScroll::GetInverseCharaCanvasGroup(UIDef::Chara chara) const {
  return chara == UIDef::Chara::Zududi ? DuvCanvasGroup_.Get() : ZududiCanvasGroup_.Get();
}

void UITitleScroll::SetPicturesByRate(float rate) {
  // The two pictures cross-fade: at rate 0.25 the current character has alpha 0.75 and the other
  // 0.25.
  if (Group* g = GetCharaCanvasGroup(CurrentChara_)) g->SetAlpha(1 - rate);
  if (Group* g = GetInverseCharaCanvasGroup(CurrentChara_)) g->SetAlpha(rate);
  // The page nearer the strip's position: the one at _PrePos below half way.
  const float nearer = rate < 0.5f ? PrePos_ : NextPos_;
  if (Node* page = PageControl_.Get())
    page->SetLocalEuler({0, nearer > kSideThreshold ? 0.f : 180.f, 0});
}

void UITitleScroll::SetArrows() {
  const bool zududi = IsZududi();
  auto show = [](Button* b, bool on) {
    if (!b) return;
    if (Group* g = b->GetNode().Get<Group>()) {
      // The arrow is hidden through its group while its node stays active, so input has to be
      // switched off along with the alpha.
      g->SetAlpha(on ? 1 : 0);
      g->SetBlocksInput(on);
      g->SetInteractable(on);
    }
  };
  show(RightButton_.Get(), zududi);
  show(LeftButton_.Get(), !zududi);
}

void UITitleScroll::SetButtons() {
  // IsZududi reads PrePos_, which stays put while the strip moves, so the choice does not flip as
  // the strip crosses the threshold.
  const bool zududi = IsZududi();
  const bool save = zududi ? IsHaveZududiSave : IsHaveDuvSave;
  const bool backup = zududi ? IsExistAnyBackupForZududi_ : IsExistAnyBackupForDuv_;
  if (Node* n = ContinueButton_.Get()) n->SetActive(save);
  if (Node* n = EpisodeLoadButton_.Get()) n->SetActive(save || backup);
}

float UITitleScroll::GetPosX() {
  World* w = World::Current();
  // Without a current world the pointer reads as 0, and IsOneTouch below reports no touch.
  return w ? w->GetInput().Position(0).x : 0;
}

bool UITitleScroll::IsOneTouch() {
  World* w = World::Current();
  return w && w->GetInput().TouchCount() == 1 && w->GetInput().Held(0);
}

}  // namespace virir
