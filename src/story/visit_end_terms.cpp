/*
 * Decides when a row of a visit is over. ExecEndCommand turns the row's end term into
 * CheckCommand_, a predicate on the controller that returns true once the row may end. Presses
 * arrive through EventTap_ or the input manager's single-tap slot and mostly just set flags, which
 * the predicates read. The automatic page turn runs inside those predicates and calls the same
 * handlers as a press. OnRowStart has to run before a row's term is installed, or the last row's
 * tap would end the new one.
 */
#include "story/visit_end_terms.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "flow/fade_manager.h"
#include "presentation/character/animator_extension.h"
#include "presentation/character/player_controller.h"
#include "presentation/sound/sound_man.h"
#include "story/visit_controller.h"
#include "story/visit_row_interpreter.h"
#include "story/visitation_event_controller.h"
#include "story/visitation_message_controller.h"
#include "ui/input_manager.h"

namespace virir {

using Cmd = VisitMan::EventCommand;
using Term = VisitMan::CommandEndTerm;

VisitEndTerms::VisitEndTerms(VisitController& controller) : controller_(controller) {}

// IsSkipMotion_ is not cleared here, because a Tap row that follows a skipped motion still has to
// read it.
void VisitEndTerms::OnRowStart() {
  EventTap_ = nullptr;
  IsMessageTapped_ = false;
}

// A check that is already installed takes precedence and the row's own end term is then ignored,
// so CheckCommand_ must be empty for the term to take effect.
void VisitEndTerms::ExecEndCommand(const Row& r) {
  VisitController& c = controller_;
  if (c.CheckCommand_) return;
  switch (r.EndTermCommand) {
    case Term::Blank:
    case Term::None:
      c.CheckCommand_ = [] { return true; };
      break;
    case Term::MotionEnd:
      SetEndCommandMotionEnd(r);
      break;
    case Term::Tap:
      // What a tap means depends on what the row shows: event text, an event picture, or otherwise
      // the message window.
      if (r.Command == Cmd::Event)
        SetEndCommandTapOnEvent();
      else if (r.Command == Cmd::EventStill)
        SetEndCommandTapOnEventStill();
      else
        SetEndCommandTap(r);
      break;
    case Term::FadeEnd:
      SetEndCommandFadeEnd(r);
      break;
    case Term::DispEnd:
      SetEndCommandDispEnd();
      break;
    case Term::SoundStart: {
      // A row with no sound, or with one that loops, would wait for an end that never comes.
      const SoundMan* sound = SoundMan::Ins();
      // An id of -1 means no sound, and testing it first keeps it out of the lookups. One looping
      // sound is enough: a one-shot effect together with looping music counts as looping.
      const bool loops = sound && ((r.SEID != -1 && sound->GetSECommand(r.SEID).loop) ||
                                   (r.BGMID != -1 && sound->GetBGMCommand(r.BGMID).loop));
      if ((r.SEID == -1 && r.BGMID == -1) || loops) {
        c.ReportRow(c.ProgressIndex, loops ? "waits for the end of a looping sound"
                                           : "waits for the end of a sound but plays none");
        c.CheckCommand_ = [] { return true; };
        break;
      }
      SetEndCommandSoundEnd();
      break;
    }
    case Term::NoSkipMotionEnd:
      SetEndCommandNoSkipMotionEnd();
      break;
  }
}

// The skip flag is reset first, so that a skip left from an earlier motion does not end this one
// at once.
void VisitEndTerms::SetEndCommandMotionEnd(const Row& r) {
  IsSkipMotion_ = false;
  EventTap_ = [this] { EventMotionSkipTap(); };
  // The row is captured by value because the predicate outlives this call.
  controller_.CheckCommand_ = [this, r] {
    // While skipping is prohibited the row stays open even if the motion has ended, and the
    // automatic turn does not count either.
    if (controller_.rows_->IsProhibitMotionSkip()) return false;
    VisitationMessageController* message = controller_.Message.Get();
    if (message && message->IsTextEnd()) message->IsEnableArrow = true;
    PlayerController* player = controller_.PlayerController_.Get();
    if (player && player->IsMotionEnd) player->IsNoSkipMotion = true;
    // This runs before the return so that a skip it triggers ends the row in the same check.
    UpdateAutoPlay(r, &VisitEndTerms::EventMotionSkipTap);
    return !player || player->IsMotionEnd || IsSkipMotion_;
  };
}

void VisitEndTerms::SetEndCommandTap(const Row& r) {
  EventTap_ = [this] { EventTextTap(); };
  controller_.CheckCommand_ = [this, r] {
    VisitationMessageController* message = controller_.Message.Get();
    // Without a window there is nothing to read and nothing to press.
    if (!message) return true;
    message->IsEnableArrow = true;
    const MainSystem* ms = MainSystem::Ins();
    // The automatic turn goes through EventTextTap, which sets IsMessageTapped_, so the return
    // below already sees it in this check.
    if (ms && ms->Option().IsAutoPlay) {
      UpdateAutoPlay(r, &VisitEndTerms::EventTextTap);
    } else if (IsSkipMotion_ && message->IsTextEnd()) {
      // After a skipped motion the rest of its group pages on by itself.
      IsSkipMotion_ = false;
      message->ReqViewOff(0.5f);
      return true;
    }
    // Set by EventTextTap once the text is complete, or by OnClickChoice for a valid choice.
    return IsMessageTapped_;
  };
}

void VisitEndTerms::SetEndCommandTapOnEvent() {
  // The release that ended the row before (a picture's, anywhere on the screen) reaches the
  // classifier later in this same frame as a tap; it belongs to that row, not to this text.
  const uint64_t installed = controller_.GetNode().GetWorld().Frame();
  // If this is installed in frame 100, taps of frame 100 are dropped and those from 101 on count.
  InputManager::EventSingleTap() = [this, installed](Vec2) {
    if (controller_.GetNode().GetWorld().Frame() == installed) return;
    VisitationEventController* event = controller_.EventMessage.Get();
    if (!event) {
      IsMessageTapped_ = true;
      return;
    }
    // Unfinished text takes two taps: the first completes it, the second closes it and ends the
    // row.
    if (!event->IsFinished()) {
      event->ForceFinished();
      return;
    }
    IsMessageTapped_ = true;
    event->ReqViewOff();
  };
  controller_.CheckCommand_ = [this] { return IsMessageTapped_; };
}

// The release is read straight from the input, not from the classifier, so the end of a long hold
// or a swipe closes the picture too.
void VisitEndTerms::SetEndCommandTapOnEventStill() {
  controller_.CheckCommand_ = [this] { return controller_.GetNode().GetWorld().GetInput().Up(0); };
}

// Each kind of fade has its own sign of being finished. Any other command, or an eye fade without
// its overlay, falls through to the last line and ends at the first check instead of waiting for
// nothing.
void VisitEndTerms::SetEndCommandFadeEnd(const Row& r) {
  VisitController& c = controller_;
  switch (r.Command) {
    case Cmd::FadeInB:
    case Cmd::FadeOutB:
    case Cmd::FadeInW:
    case Cmd::FadeOutW:
      c.CheckCommand_ = [] { return !FadeManager::IsFade(); };
      return;
    case Cmd::FadeOutBText:
      c.CheckCommand_ = [this] { return !controller_.IsActiveFadeText(); };
      return;
    case Cmd::FadeOutEye:
    case Cmd::FadeInEye:
      if (c.Eyefade) {
        const std::string wait = r.Command == Cmd::FadeOutEye ? "Wait_Close" : "Wait_Open";
        // An event picture removes the overlay meanwhile: the eyes are then done.
        c.CheckCommand_ = [this, wait] {
          const Animator* eyes = controller_.Eyefade.Get();
          return !eyes || AnimatorExtension::IsEndAnimation(*eyes, wait, 0);
        };
        return;
      }
      break;
    default:
      break;
  }
  c.CheckCommand_ = [] { return true; };
}

void VisitEndTerms::SetEndCommandDispEnd() {
  controller_.CheckCommand_ = [this] { return !controller_.rows_->IsUIEffectAlive(); };
}

void VisitEndTerms::SetEndCommandSoundEnd() {
  controller_.CheckCommand_ = [this] { return controller_.rows_->IsSoundEnd(); };
}

// Both ways for a tap to act are emptied, so a press cannot cut the motion short; the row ends
// when the prohibition is lifted.
void VisitEndTerms::SetEndCommandNoSkipMotionEnd() {
  InputManager::EventSingleTap() = nullptr;
  EventTap_ = nullptr;
  controller_.CheckCommand_ = [this] { return !controller_.rows_->IsProhibitMotionSkip(); };
}

// --- presses -----------------------------------------------------------------------------------

void VisitEndTerms::OnClickTextWindow() {
  const VisitationMessageController* message = controller_.Message.Get();
  // EventTap_ is empty for terms that take no press on the window, such as a fade, and the click
  // is then dropped.
  if (!EventTap_ || !message || !message->IsEnableTextTap) return;
  // A copy: the page turn may start the next row, which drops this one's.
  const std::function<void()> tap = EventTap_;
  tap();
}

void VisitEndTerms::OnClickChoice(int index) {
  SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
  VisitationMessageController* message = controller_.Message.Get();
  if (!message) return;
  ChoiceIndex_ = message->GetChoice(index);
  // With -1 there is no choice behind the button, so the row stays open and the choices stay up.
  if (ChoiceIndex_ == -1) return;
  IsMessageTapped_ = true;
  message->EndChoice();
}

// Serves both the press and the automatic turn. A complete text is closed and ends the row; an
// unfinished one only moves on, and only if text skipping is enabled.
void VisitEndTerms::EventTextTap() {
  VisitationMessageController* message = controller_.Message.Get();
  if (controller_.rows_->IsProhibitMotionSkip() || !message) return;
  if (message->IsTextEnd()) {
    SoundMan::RequestSE(SoundDefine::SEList::UI_TEXTSKIP);
    IsMessageTapped_ = true;
    message->ReqViewOff(0.5f);
  } else if (IsEnableTextSkip_) {
    message->ReqNextArrow();
  }
}

void VisitEndTerms::EventMotionSkipTap() {
  VisitationMessageController* message = controller_.Message.Get();
  if (!message) return;
  // The window is not closed here: the flag stays set, and the next Tap row closes it when
  // automatic play is off. If the text is complete but skipping is prohibited, the press goes to
  // the branch below.
  if (message->IsTextEnd() && !controller_.rows_->IsProhibitMotionSkip())
    IsSkipMotion_ = true;
  else if (IsEnableTextSkip_)
    message->ReqNextArrow();
}

// --- the automatic page turn -------------------------------------------------------------------

bool VisitEndTerms::IsAutoPlayOK(const Row& r) const {
  const SoundMan* sound = SoundMan::Ins();
  const VisitationMessageController* message = controller_.Message.Get();
  // IsCanMotSkip lets the row turn despite the prohibition, but the text must still be complete
  // and no voice playing.
  return (r.IsCanMotSkip || !controller_.rows_->IsProhibitMotionSkip()) && message &&
         message->IsTextEnd() && !(sound && sound->IsPlayVoice());
}

// The count relies on being called once a frame, and it pauses without being reset while the row
// is not ready. With a wait of 2 s and steps of 0.5 s, the fourth call reaches exactly 2 and still
// waits; the fifth turns the page.
void VisitEndTerms::UpdateAutoPlay(const Row& r, void (VisitEndTerms::*turn)()) {
  const MainSystem* ms = MainSystem::Ins();
  if (!ms || !ms->Option().IsAutoPlay || !IsAutoPlayOK(r)) return;
  autoPlayCount_ += controller_.GetNode().GetWorld().GetTime().delta;
  // The second character's rows turn sooner, whatever the setting.
  const float wait = ms->CharacterNoNow() == 1 ? 2.f : ms->ConfigAutoPlayWaitTime();
  if (autoPlayCount_ <= wait) return;
  autoPlayCount_ = 0;
  (this->*turn)();
}

}  // namespace virir
