// When a visit row ends: its end term's check, the player's presses on the text window and the
// choice buttons, the skip of a motion, and the automatic page turn of the auto-play option.

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "flow/fade_manager.h"
#include "presentation/character/animator_extension.h"
#include "presentation/character/player_controller.h"
#include "presentation/sound/sound_man.h"
#include "story/visit_controller.h"
#include "story/visitation_event_controller.h"
#include "story/visitation_message_controller.h"
#include "ui/input_manager.h"

namespace virir {

using Cmd = VisitMan::EventCommand;
using Term = VisitMan::CommandEndTerm;

// The row's start empties the check slot, so a check found here was installed by the main command,
// such as a wait or a dialog, or by a row it jumped to. That check takes precedence over the end
// term.
void VisitController::ExecEndCommand(const Row& r) {
  if (CheckCommand_) return;
  switch (r.EndTermCommand) {
    case Term::Blank:
    case Term::None:
      CheckCommand_ = [] { return true; };
      break;
    case Term::MotionEnd:
      SetEndCommandMotionEnd(r);
      break;
    case Term::Tap:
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
      // The value -1 means no sound, so it is ruled out before the command is looked up.
      const bool loops = sound && ((r.SEID != -1 && sound->GetSECommand(r.SEID).loop) ||
                                   (r.BGMID != -1 && sound->GetBGMCommand(r.BGMID).loop));
      if ((r.SEID == -1 && r.BGMID == -1) || loops) {
        ReportRow(ProgressIndex, loops ? "waits for the end of a looping sound"
                                       : "waits for the end of a sound but plays none");
        CheckCommand_ = [] { return true; };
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

void VisitController::SetEndCommandMotionEnd(const Row& r) {
  // A skip left over from an earlier row would end this one at once. A skip made during this row
  // stays set afterwards, for the check in SetEndCommandTap to use.
  IsSkipMotion_ = false;
  EventTap_ = [this] { EventMotionSkipTap(); };
  // The row is captured by copy because the check is asked in later frames, when the interpreter's
  // local row is gone.
  CheckCommand_ = [this, r] {
    // While a protected motion runs, the arrow, the automatic turn and the end itself are all held
    // back.
    if (IsProhibitMotionSkip_) return false;
    if (Message && Message->IsTextEnd()) Message->IsEnableArrow = true;
    PlayerController* player = PlayerController_.Get();
    if (player && player->IsMotionEnd) player->IsNoSkipMotion = true;
    UpdateAutoPlay(r, &VisitController::EventMotionSkipTap);
    // The automatic turn above may have just set IsSkipMotion_, so it ends the row in the same
    // frame. Without a player there is no motion to wait for.
    return !player || player->IsMotionEnd || IsSkipMotion_;
  };
}

void VisitController::SetEndCommandTap(const Row& r) {
  EventTap_ = [this] { EventTextTap(); };
  CheckCommand_ = [this, r] {
    // Without a window there is nothing to read and nothing to press.
    if (!Message) return true;
    Message->IsEnableArrow = true;
    const MainSystem* ms = MainSystem::Ins();
    if (ms && ms->Option().IsAutoPlay) {
      // The turn goes through the press handler, so a protected motion blocks it just as it blocks
      // a press; if it succeeds, the flag returned below is already set.
      UpdateAutoPlay(r, &VisitController::EventTextTap);
    } else if (IsSkipMotion_ && Message->IsTextEnd()) {
      // After a skipped motion the rest of its group pages on by itself.
      IsSkipMotion_ = false;
      Message->ReqViewOff(0.5f);
      return true;
    }
    // Cleared at the start of the row and set by EventTextTap or by a valid choice in
    // OnClickChoice.
    return IsMessageTapped_;
  };
}

// Event text listens to the general single tap, not to EventTap_. The first tap completes text
// that is still appearing and a later one closes it and ends the row.
void VisitController::SetEndCommandTapOnEvent() {
  InputManager::EventSingleTap() = [this](Vec2) {
    if (!EventMessage) {
      IsMessageTapped_ = true;
      return;
    }
    if (!EventMessage->IsFinished()) {
      EventMessage->ForceFinished();
      return;
    }
    IsMessageTapped_ = true;
    EventMessage->ReqViewOff();
  };
  CheckCommand_ = [this] { return IsMessageTapped_; };
}

void VisitController::SetEndCommandTapOnEventStill() {
  // Read straight from the input at each check: the row ends on the release, and the tap flags
  // play no part.
  CheckCommand_ = [this] { return GetNode().GetWorld().GetInput().Up(0); };
}

// The check depends on which fade the row started; a FadeEnd on any other command passes at the
// next check.
void VisitController::SetEndCommandFadeEnd(const Row& r) {
  switch (r.Command) {
    case Cmd::FadeInB:
    case Cmd::FadeOutB:
    case Cmd::FadeInW:
    case Cmd::FadeOutW:
      CheckCommand_ = [] { return !FadeManager::IsFade(); };
      return;
    case Cmd::FadeOutBText:
      CheckCommand_ = [this] { return !IsActiveFadeText_; };
      return;
    case Cmd::FadeOutEye:
    case Cmd::FadeInEye:
      if (Eyefade) {
        // These are the states that follow the motion, not the "Close" and "Open" states that the
        // cues start.
        const std::string wait = r.Command == Cmd::FadeOutEye ? "Wait_Close" : "Wait_Open";
        // An event picture removes the overlay meanwhile: the eyes are then done.
        CheckCommand_ = [this, wait] {
          return !Eyefade || AnimatorExtension::IsEndAnimation(*Eyefade, wait, 0);
        };
        return;
      }
      break;
    default:
      break;
  }
  CheckCommand_ = [] { return true; };
}

void VisitController::SetEndCommandDispEnd() {
  // The handle reads as empty once the effect's node is destroyed, and also when the effect could
  // not be created.
  CheckCommand_ = [this] { return !UIEffectInstance_; };
}

void VisitController::SetEndCommandSoundEnd() {
  // The interpreter requests the sounds after installing this check. In a row with both an effect
  // sound and music, the first to finish ends the row.
  CheckCommand_ = [this] { return IsSoundEnd_; };
}

// With both handlers gone, presses on the text window do nothing. UpdateNoSkipWatch lifts the
// prohibition just before the check is asked; a row with no protected motion running passes
// straight away.
void VisitController::SetEndCommandNoSkipMotionEnd() {
  InputManager::EventSingleTap() = nullptr;
  EventTap_ = nullptr;
  CheckCommand_ = [this] { return !IsProhibitMotionSkip_; };
}

// --- presses -----------------------------------------------------------------------------------

void VisitController::OnClickTextWindow() {
  if (!EventTap_ || !Message || !Message->IsEnableTextTap) return;
  // Called through a copy, so the running function stays alive even if the handler replaces or
  // clears EventTap_.
  const std::function<void()> tap = EventTap_;
  tap();
}

void VisitController::OnClickChoice(int index) {
  SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
  if (!Message) return;
  ChoiceIndex_ = Message->GetChoice(index);
  // The button stands for no choice, so the row goes on waiting.
  if (ChoiceIndex_ == -1) return;
  IsMessageTapped_ = true;
  Message->EndChoice();
}

// A press has two stages: while text is still running it only asks for the next step, and once the
// text has ended it turns the page.
void VisitController::EventTextTap() {
  if (IsProhibitMotionSkip_ || !Message) return;
  if (Message->IsTextEnd()) {
    SoundMan::RequestSE(SoundDefine::SEList::UI_TEXTSKIP);
    IsMessageTapped_ = true;
    Message->ReqViewOff(0.5f);
  } else if (IsEnableTextSkip_) {
    Message->ReqNextArrow();
  }
}

// Unlike EventTextTap, this leaves the window open and IsMessageTapped_ unset. A protected motion
// withholds only the skip; the press may still move the text on.
void VisitController::EventMotionSkipTap() {
  if (!Message) return;
  if (Message->IsTextEnd() && !IsProhibitMotionSkip_)
    IsSkipMotion_ = true;
  else if (IsEnableTextSkip_)
    Message->ReqNextArrow();
}

// --- the automatic page turn -------------------------------------------------------------------

bool VisitController::IsAutoPlayOK(const Row& r) const {
  const SoundMan* sound = SoundMan::Ins();
  // A row whose own motion may be skipped passes even during an earlier protected motion. A
  // playing voice holds the page.
  return (r.IsCanMotSkip || !IsProhibitMotionSkip_) && Message && Message->IsTextEnd() &&
         !(sound && sound->IsPlayVoice());
}

void VisitController::UpdateAutoPlay(const Row& r, void (VisitController::*turn)()) {
  const MainSystem* ms = MainSystem::Ins();
  if (!ms || !ms->Option().IsAutoPlay || !IsAutoPlayOK(r)) return;
  // Time counts only while the page is ready to turn; if that lapses, the count pauses and does
  // not restart.
  autoPlayCount_ += GetNode().GetWorld().GetTime().delta;
  // The second character's rows turn sooner, whatever the setting.
  const float wait = ms->CharacterNoNow() == 1 ? 2.f : ms->ConfigAutoPlayWaitTime();
  // The wait must be exceeded, not just reached: with a wait of 2 and frames of 0.5, the fourth
  // frame gives 2.0 and stays, the fifth gives 2.5 and turns.
  if (autoPlayCount_ <= wait) return;
  autoPlayCount_ = 0;
  (this->*turn)();
}

}  // namespace virir
