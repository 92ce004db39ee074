/*
 * Runs the picture viewer with three state machines that OnUpdate advances together: the still-get
 * banner, the picture's zoom and the back button's fade. OnCreate finds the child nodes and builds
 * the machines, and must have run before a picture opens. The openers go through Show, which swaps
 * the picture in and raises the shown flag, and then set the zoom to its Wait state; while that
 * flag is up they ignore further requests. OnBack undoes what Show did to the viewer's node, the
 * flag and the corner buttons.
 */
#include "collections/still_controller.h"

#include "collections/item_man.h"
#include "core/platform_log.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_image.h"
#include "flow/resource_manager.h"
#include "presentation/character/animator_extension.h"
#include "presentation/sound/sound_man.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/ui_button.h"

namespace virir {

namespace {

// Shortens the table of enter and update actions; an empty one makes a state that does nothing, as
// Init is in each machine here.
template <class T>
using ActionsOf = typename StateMachine<T>::Actions;

// True when the primary touch goes down, wherever it lands on the screen. Reading it does not use
// it up, so one touch can both zoom the picture and bring the back button back.
bool PrimaryWentDown() {
  World* w = World::Current();
  return w && w->GetInput().Down(0);
}

}  // namespace

// --- the banner --------------------------------------------------------------------------------

StillController::StillGet::StillGet(Animator* anim) : Anim_(anim) {
  // A missing animator counts as finished, so the machine moves on instead of waiting for an
  // animation that cannot end. The actions below capture `this`, so the object must stay at its
  // address; the viewer holds it by unique_ptr.
  const auto ended = [this](std::string_view name) {
    const Animator* a = Anim_.Get();
    return !a || AnimatorExtension::IsEndAnimation(*a, name, 0);
  };
  StateMachine_.Add(State::Init, ActionsOf<State>{});
  StateMachine_.Add(State::Open, {.enter =
                                      [this] {
                                        if (Animator* a = Anim_.Get()) a->Play("StillGetIn");
                                      },
                                  .update =
                                      [this, ended] {
                                        if (ended("StillGetIn"))
                                          StateMachine_.SetState(State::Wait);
                                      }});
  // Entering restarts the timer, so each showing gets its full three seconds.
  StateMachine_.Add(State::Wait, {.enter = [this] { Timer_.ResetTime(); },
                                  .update =
                                      [this] {
                                        if (Timer_.Update()) StateMachine_.SetState(State::Close);
                                      }});
  StateMachine_.Add(State::Close, {.enter =
                                       [this] {
                                         if (Animator* a = Anim_.Get()) a->Play("StillGetOut");
                                       },
                                   .update =
                                       [this, ended] {
                                         // The state stays Close; only the banner goes.
                                         if (ended("StillGetOut"))
                                           if (Animator* a = Anim_.Get())
                                             a->GetNode().SetActive(false);
                                       }});
  // The banner starts hidden and stays so until Open.
  Close();
}

void StillController::StillGet::Open() {
  // The node is made active before the Open state plays the animation on it.
  if (Animator* a = Anim_.Get()) a->GetNode().SetActive(true);
  StateMachine_.SetState(State::Open);
}

// Hides the banner at once, without the closing animation, and leaves the state machine where it
// is; the next Open sets the state anew.
void StillController::StillGet::Close() {
  if (Animator* a = Anim_.Get()) a->GetNode().SetActive(false);
}

// --- the back button's fade --------------------------------------------------------------------

StillController::CloseButton::CloseButton(Group* group) : Group_(group) {
  StateMachine_.Add(State::Init, ActionsOf<State>{});
  // Fades in over 0.25 s: after 0.1 s the alpha is 0.4. The button takes input from the start,
  // while still faint.
  StateMachine_.Add(State::Open, {.enter =
                                      [this] {
                                        Set(true, 0);
                                        OpenTimer_.ResetTime();
                                      },
                                  .update =
                                      [this] {
                                        const bool up = OpenTimer_.Update();
                                        Set(true, OpenTimer_.TimeRate());
                                        // Changes state after the alpha is set; Wait then fixes it
                                        // at exactly 1.
                                        if (up) StateMachine_.SetState(State::Wait);
                                      }});
  StateMachine_.Add(State::Wait, {.enter =
                                      [this] {
                                        Set(true, 1);
                                        WaitTimer_.ResetTime();
                                      },
                                  .update =
                                      [this] {
                                        // The touch is tested before the timer, so a touch in the
                                        // frame where the wait runs out keeps the button.
                                        if (IsTouched())
                                          StateMachine_.SetState(State::Open);
                                        else if (WaitTimer_.Update())
                                          StateMachine_.SetState(State::Close);
                                      }});
  StateMachine_.Add(State::Close, {.enter =
                                       [this] {
                                         // Input is cut off as the fade begins, so a button that
                                         // is fading away cannot be pressed.
                                         Set(false, 1);
                                         CloseTimer_.ResetTime();
                                       },
                                   .update =
                                       [this] {
                                         CloseTimer_.Update();
                                         // Half a second into the fade the alpha is 0.5. The state
                                         // stays Close after the fade ends, and the clamped rate
                                         // then holds the alpha at 0.
                                         Set(false, 1 - CloseTimer_.ClampTimeRate());
                                         if (IsTouched()) StateMachine_.SetState(State::Open);
                                       }});
  // The button fades in as soon as the machine first runs, without waiting for a touch.
  StateMachine_.SetState(State::Open);
}

// Input and alpha are set together, so each state fixes both and none depends on what the state
// before it left.
void StillController::CloseButton::Set(bool input, float alpha) {
  Group* g = Group_.Get();
  if (!g) return;
  g->SetInteractable(input);
  g->SetBlocksInput(input);
  g->SetAlpha(alpha);
}

bool StillController::CloseButton::IsTouched() const { return PrimaryWentDown(); }

// --- the viewer --------------------------------------------------------------------------------

void StillController::Describe(Fields<StillController>& f) {
  // Registers the curve under this name, by which a template can set it.
  f.Field("AnimCurve", &StillController::AnimCurve);
}

void StillController::OnCreate() {
  DestroyIfHaveInstance();
  // A duplicate stops here and neither looks up children nor hides anything.
  if (Ins() != this) return;
  StillImage_.Reset(GetDeepChildComponent<UiImage>("StillPanel"));
  ItemImage_.Reset(GetDeepChildComponent<UiImage>("Item"));
  BgImage_.Reset(GetDeepChildComponent<UiImage>("Image"));
  BackButton_.Reset(GetDeepChildComponent<UIButton>("MessageHome"));
  Node* banner = GetDeepChildObject("StillGet");
  // A missing node or component is passed on as null, which both helper classes accept: their
  // states run without anything to show.
  StillGetAnim_ = std::make_unique<StillGet>(banner ? banner->Get<Animator>() : nullptr);
  // The same node carries both the button that closes the viewer and the group that fades it.
  Node* back = GetDeepChildObject("MessageHome");
  CloseButton_ = std::make_unique<CloseButton>(back ? back->Get<Group>() : nullptr);
  GetNode().SetActive(false);
  if (UIButton* b = BackButton_.Get()) b->SetupAction([this] { OnBack(); });

  StateMachine_.Add(State::Init, ActionsOf<State>{});
  // Full size, waiting for a tap. The zoom goes round from here: Wait, WaitToZoom, Zoom,
  // ZoomToWait and back to Wait. Only Wait and Zoom look for a tap, so one that comes during the
  // 0.1 s change does not turn it round.
  StateMachine_.Add(State::Wait, {.enter = [this] { SetStillScale(1); },
                                  .update =
                                      [this] {
                                        if (IsTouched()) StateMachine_.SetState(State::WaitToZoom);
                                      }});
  StateMachine_.Add(State::WaitToZoom,
                    {.enter =
                         [this] {
                           ZoomInTimer_.ResetTime();
                           SetStillScale(1);
                         },
                     .update =
                         [this] {
                           const bool up = ZoomInTimer_.Update();
                           // Blends from 1 to the fitted scale. With a fitted scale of 0.75 and
                           // linear easing, half the time gives 1 + (0.75 - 1) * 0.5 = 0.875.
                           SetStillScale(1 + (SizeFitScale_ - 1) * Ease(ZoomInTimer_.TimeRate()));
                           if (up) StateMachine_.SetState(State::Zoom);
                         }});
  StateMachine_.Add(State::Zoom, {.enter = [this] { SetStillScale(SizeFitScale_); },
                                  .update =
                                      [this] {
                                        if (IsTouched()) StateMachine_.SetState(State::ZoomToWait);
                                      }});
  StateMachine_.Add(
      State::ZoomToWait,
      {.enter =
           [this] {
             ZoomOutTimer_.ResetTime();
             SetStillScale(SizeFitScale_);
           },
       .update =
           [this] {
             const bool up = ZoomOutTimer_.Update();
             // Feeds the curve the remaining rate, so zooming out goes back along the same curve.
             // With 0.75 and linear easing, a quarter of the time gives 1 - 0.25 * 0.75 = 0.8125.
             SetStillScale(1 + (SizeFitScale_ - 1) * Ease(1 - ZoomOutTimer_.TimeRate()));
             if (up) StateMachine_.SetState(State::Wait);
           }});
  StateMachine_.SetState(State::Wait);
}

void StillController::OnStart() {
  // A portrait screen gives less than one: the "zoom" of a 9:16 screen is 0.75, which shows the
  // whole of a landscape still.
  const Vec2 screen = GetNode().GetWorld().GetInput().screen_size;
  // Wider screens give more: 16:9 comes to about 2.37, while 3:4 gives 1 and a tap changes nothing
  // visible. A height of 0 falls back to 1, which avoids the division. The value is worked out
  // here once and kept.
  SizeFitScale_ = screen.y > 0 ? screen.x / screen.y * 1.3333334f : 1;
}

bool StillController::IsTouched() const { return PrimaryWentDown(); }

float StillController::Ease(float rate) const {
  return AnimCurve.Empty() ? rate : AnimCurve.Evaluate(rate);
}

// Scales the still's node only. The zoom machine also runs while an item picture is up, but then
// acts on the hidden still, which is why item pictures keep their size.
void StillController::SetStillScale(float scale) {
  if (UiImage* still = StillImage_.Get()) still->GetNode().SetLocalScale(Vec3(scale));
}

// The part common to all openers. The caller checks the shown flag beforehand and sets the zoom
// state afterwards.
void StillController::Show(bool still, const std::string& sprite, float backAlpha) {
  UiImage* shown = (still ? StillImage_ : ItemImage_).Get();
  if (UiImage* hidden = (still ? ItemImage_ : StillImage_).Get())
    hidden->GetNode().SetActive(false);
  if (shown) shown->GetNode().SetActive(true);
  if (UiImage* bg = BgImage_.Get()) {
    // Only the alpha is replaced; the background keeps its own colour.
    Color c = bg->GetColor();
    c.a = backAlpha;
    bg->SetColor(c);
  }
  // The new sprite is in place before the viewer's node is activated on the next line, so the
  // viewer does not come up with the previous picture.
  if (shown) shown->SetSprite(ResourceManager::GetSprite(sprite));
  GetNode().SetActive(true);
  IsDispStill_ = true;
  if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(false);
}

void StillController::OpenStill(const StillMan::StillTableData& data, bool isDispGet) {
  if (IsDispStill_) return;
  Show(true, data.Path, 1);
  // The banner is closed explicitly in the other case, since one from an earlier still may be left
  // open.
  if (isDispGet)
    StillGetAnim_->Open();
  else
    StillGetAnim_->Close();
  // The viewer may have been closed while zoomed in, and OnBack does not reset the zoom; Wait
  // brings the scale back to 1.
  StateMachine_.SetState(State::Wait);
}

void StillController::OpenStill(const std::string& stillPath) {
  if (IsDispStill_) return;
  Show(true, stillPath, 1);
  StateMachine_.SetState(State::Wait);
}

void StillController::OpenItem(const std::string& stillPath) {
  if (IsDispStill_) return;
  Show(false, stillPath, kItemBackAlpha);
  StateMachine_.SetState(State::Wait);
}

// Serves both the button and the back key. The test at the top makes a call on a closed viewer do
// nothing, not even play the sound.
void StillController::OnBack() {
  // Shown is what counts: the messenger may have cleared the flag while the picture stays up.
  if (!IsDispStill_ && !GetNode().ActiveSelf()) return;
  DialogSystem::SetActiveRaycaster(true);
  SoundMan::RequestSE(SoundDefine::SEList::UI_TOPICLIST);
  GetNode().SetActive(false);
  IsDispStill_ = false;
  if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(true);
}

// Goes from the icon to the item and from the item's id to its gallery row, which decides how the
// picture opens. A request while another picture is shown is turned down without a log entry.
bool StillController::OpenItemPicture(std::string_view iconID) {
  if (IsDispStill_) return false;
  const ItemMan* items = ItemMan::Ins();
  const ItemMan::ItemData* item = items ? items->GetItemDataFromIcon(iconID) : nullptr;
  const ItemMan::ItemGalleryData* gallery = item ? items->GetGalleryData(item->ID) : nullptr;
  // Catches every break in the chain at once: no item manager, no item with this icon, or no
  // gallery row for the item, since each null carries through to here.
  if (!gallery) {
    PlatformLogError("the magnifier's picture \"" + std::string(iconID) +
                     "\" is the icon of no item in the character's item gallery list");
    return false;
  }
  switch (gallery->GalleryType) {
    case ItemMan::ItemGalleryType::Still:
      OpenStill(gallery->ImageID);
      break;
    case ItemMan::ItemGalleryType::CutIn:
      OpenItem(gallery->ImageID);
      break;
    case ItemMan::ItemGalleryType::None:
      // The row names no large picture, so the icon itself is shown.
      OpenItem(std::string(iconID));
      break;
  }
  return true;
}

// The back key is handled last, so closing the viewer comes after this frame's state updates.
void StillController::OnUpdate() {
  StillGetAnim_->UpdateState();
  StateMachine_.UpdateState();
  CloseButton_->UpdateState();
  if (GetNode().GetWorld().GetInput().Back()) {
    DialogSystem::TakeBackKey();
    OnBack();
  }
}

}  // namespace virir
