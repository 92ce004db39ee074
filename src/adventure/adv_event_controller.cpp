/*
 * Drives a state machine through the loaded event. Each row is one entry into Execution: PlayRow
 * copies the row, RunCommand leaves its wait in CheckCommand_ and its follow-ups in ExecFinished_,
 * and UpdateExecution polls the wait, steps ProgressIndex_, runs the follow-ups, which may move
 * the index again, and re-enters the state for the next row. An error in the script moves the
 * machine to Result at once, so code that can run after one checks the current state before going
 * on.
 */
#include "adventure/adv_event_controller.h"

#include "adventure/adv_fade_wait.h"
#include "adventure/adventure_system.h"
#include "adventure/ui_adventure_mini_window.h"
#include "adventure/ui_adventure_text_area.h"
#include "core/list_ex.h"
#include "core/platform_log.h"
#include "engine/input/input.h"
#include "flow/fade_manager.h"
#include "flow/main_system.h"
#include "flow/player_man.h"
#include "presentation/sound/sound_man.h"
#include "progress/visit_table_man.h"
#include "ui/back_log_manager.h"
#include "ui/corner_button.h"
#include "ui/text_replace.h"
#include "ui/ui_man.h"

namespace virir {

void AdvEventController::OnStart() {
  if (AdventureSystem* system = AdventureSystem::Ins()) system->AddController(this);
  if (Node* parent = GetNode().Parent())
    if (Node* area = GetDeepChildObject(parent, "UI/RootPanel/TextAreaPanel"))
      TextArea_.Reset(area->Get<UIAdventureTextArea>());
  // Init has no enter action; its update moves on to Start, which leaves InitStart to an update
  // instead of running it from OnStart.
  StateMachine_.Add(State::Init, {.update = [this] { StateMachine_.SetState(State::Start); }});
  StateMachine_.Add(State::Start,
                    {.enter = [this] { InitStart(); }, .update = [this] { UpdateStart(); }});
  StateMachine_.Add(State::Execution,
                    {.enter = [this] { PlayRow(); }, .update = [this] { UpdateExecution(); }});
  StateMachine_.Add(State::Result,
                    {.enter = [this] { InitResult(); }, .update = [this] { UpdateResult(); }});
  StateMachine_.Add(State::Finish,
                    {.enter = [this] { InitFinish(); }, .update = [this] { ExecFinish(); }});
  // A state without actions: once the machine is in it, updates do nothing more here.
  StateMachine_.Add(State::None, StateMachine<State>::Actions{});
  StateMachine_.SetState(State::Init);
}

void AdvEventController::OnUpdate() { StateMachine_.UpdateState(); }

void AdvEventController::GotoLast() { StateMachine_.SetState(State::Result); }

const std::vector<AdventureEventData>& AdvEventController::Rows() const {
  // Gives the returned reference something lasting to refer to when there is no manager; callers
  // then see an event without rows.
  static const std::vector<AdventureEventData> kNone;
  const AdventureEventMan* man = AdventureEventMan::Ins();
  return man ? man->EventCommandList() : kNone;
}

void AdvEventController::InitStart() {
  if (UIAdventureTextArea* area = TextArea_.Get()) {
    area->SetDisp(false);
    area->SetTalker("", "");
    area->SetText("");
  }
  // Asks for the first background before any row plays; PlayRow then repeats this for the rows
  // after its own.
  DecodeNextBGAhead(0);
}

void AdvEventController::DecodeNextBGAhead(size_t from) {
  AdventureSystem* system = AdventureSystem::Ins();
  const std::vector<Row>& rows = Rows();
  if (!system) return;
  // The search follows script order and takes no account of jumps, so a branch may turn out to
  // need another background than the one prepared.
  for (size_t i = from; i < rows.size(); ++i)
    if (!rows[i].BGID.empty()) {
      system->DecodeBGAhead(rows[i].BGID);
      return;
    }
  system->DecodeBGAhead("");  // none comes: one decoded for a row passed by lets its pixels go
}

void AdvEventController::UpdateStart() {
  // An event without rows skips Result as well. The test also guards PlayRow, which indexes row 0
  // without a check of its own.
  if (Rows().empty()) {
    StateMachine_.SetState(State::Finish);
    return;
  }
  ProgressIndex_ = 0;
  IsIntoBranchLoop_ = false;
  StateMachine_.SetState(State::Execution);
}

void AdvEventController::SetWait(float seconds) {
  WaitTimer_ = seconds;
  // The time is taken off while polling, so a wait of 0 seconds is over at the first poll. This
  // fills the row's single CheckCommand_ and replaces any wait set before it.
  CheckCommand_ = [this] {
    WaitTimer_ -= float(GetNode().GetWorld().GetTime().delta);
    return WaitTimer_ <= 0;
  };
}

void AdvEventController::SetActiveTextArea(bool active) {
  if (UIAdventureTextArea* area = TextArea_.Get()) area->GetNode().SetActive(active);
}

void AdvEventController::EndWithError(const std::string& what) {
  const AdventureEventMan* man = AdventureEventMan::Ins();
  PlatformLogError("adventure event \"" + (man ? man->CurrentLoadID() : std::string()) +
                   "\", row \"" + CurrentData_.ID + "\": " + what);
  // Nothing of the broken row may still run. When the error comes from a follow-up,
  // UpdateExecution has already moved the running list out of ExecFinished_, and it stops that
  // list by checking the state instead.
  CheckCommand_ = nullptr;
  ExecFinished_.clear();
  StateMachine_.SetState(State::Result);
}

bool AdvEventController::JumpTo(const std::string& id, std::string_view why) {
  const std::vector<Row>& rows = Rows();
  // With a repeated id the first row wins. When no row matches, ProgressIndex_ stays as it was and
  // the event moves to Result.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].ID == id) {
      ProgressIndex_ = int(i);
      return true;
    }
  EndWithError(std::string(why) + " \"" + id + "\" is no row of the event");
  return false;
}

void AdvEventController::PlayRow() {
  // Cleared before this row requests its sounds, so that an end noted during an earlier row does
  // not release a BGM or SE row, while an end reported during the request itself is kept.
  IsBGMEnd_ = false;
  IsSEEnd_ = false;
  CheckCommand_ = nullptr;
  ExecFinished_.clear();
  // A copy, because UpdateExecution still needs this row's IsEnd after ProgressIndex_ has moved
  // on.
  CurrentData_ = Rows()[size_t(ProgressIndex_)];
  const Row& row = CurrentData_;
  // Comes before the sounds, pictures and points below, so that a row which ends the event with an
  // error requests none of them.
  RunCommand();
  if (StateMachine_.CurrentState() != State::Execution) return;  // the script was broken

  // A sound may end after this component is gone; the handle then tests false, where a captured
  // `this` would dangle.
  const Handle<AdvEventController> self(this);
  if (row.SoundBGMID != -1)
    SoundMan::RequestBGM(row.SoundBGMID, [self] {
      if (self) self->IsBGMEnd_ = true;
    });
  if (row.SoundSEID != -1) {
    const auto end = [self] {
      if (self) self->IsSEEnd_ = true;
    };
    const VisitTableMan* visit = VisitTableMan::Ins();
    // A replay of the room's before-event keeps the room's daytime sound whatever the hour.
    if (UIMan::IsGalleryVisit() && visit && !visit->NowRequestPreID().empty() &&
        row.SoundSEID == 13)
      SoundMan::RequestSEForced(SoundDefine::SEList2::ENV_MYROOM_PLAY_DAY, end);
    else
      SoundMan::RequestSE(row.SoundSEID, end);
  }
  // The first slot decides whether there is any voice: "a", "", "c" requests a and c, but "", "b",
  // "c" requests nothing.
  if (!row.SoundVoiceID[0].empty()) {
    std::vector<std::string> voices;
    for (const std::string& v : row.SoundVoiceID)
      if (!v.empty()) voices.push_back(v);
    SoundMan::RequestVoice(voices);
  }
  AdventureSystem* system = AdventureSystem::Ins();
  if (system) {
    // A cross-fade row is left out because RunCommand has already started the change to this
    // background; setting it here as well would put it up without the fade.
    if (!row.BGID.empty() && row.Command != Cmd::FadeBGCross) system->SetBGTexture(row.BGID);
    // Called even when the row names no person; only a junction leaves the person as the row
    // before had it.
    if (row.Command != Cmd::Junction) system->SetNPCTexture(row.NPCID, row.NPCDirection);
    if (row.BGDirection != AdventureEventMan::BGDirection::Num) {
      system->SetBGDirection(row.BGDirection);
      system->SetBGDirectionNPCTexture();
    }
    if (!row.WindowID.empty()) system->Set2DMiniWindow(row.WindowID, row.WindowDirection);
  }
  // Only noted here: UpdateExecution opens the dialog once the row's own wait is over.
  if (row.SpecialOrder == AdventureEventMan::kNameInputOrder) IsNameInputRequest_ = true;
  ApplyStoredInfo(row);
  // While this row plays, the next background is decoded.
  DecodeNextBGAhead(size_t(ProgressIndex_) + 1);
}

void AdvEventController::ApplyStoredInfo(const Row& row) {
  // Called for the row played and again for an option chosen, whose own row is never played. The
  // flag is set before the early return below, so it does not depend on MainSystem.
  if (!row.PLFlagID.empty())
    if (PlayerMan* flags = PlayerMan::Ins()) flags->OnPlayerFlag(row.PLFlagID, true);
  MainSystem* main = MainSystem::Ins();
  if (!main) return;
  if (row.Accumulate3Kan != MainSystem::Persona3Kan::None)
    main->AddAccum3Kan(row.Accumulate3Kan, 1);
  if (row.Accumulate2Kou != MainSystem::Persona2Kou::None)
    main->AddAccum2Kou(row.Accumulate2Kou, 1);
  if (row.AccumulateJung != MainSystem::PersonaJung::None) main->AddJungPoint(row.AccumulateJung);
  if (row.Accumulate2Type != MainSystem::Persona2Type::None)
    main->AddAccum2Type(row.Accumulate2Type, 1);
}

void AdvEventController::RunCommand() {
  const Row& row = CurrentData_;
  AdventureSystem* system = AdventureSystem::Ins();
  switch (row.Command) {
    case Cmd::Talk: {
      SetActiveTextArea(true);
      const std::string speaker = TextReplace::ReplaceStr(row.SpeakerName);
      const std::string text = TextReplace::ReplaceStr(row.Text);
      if (UIAdventureTextArea* area = TextArea_.Get()) {
        area->SetDisp(true);
        area->SetTalker(speaker, row.SpeakerName);
        area->SetText(text);
      }
      if (BackLogManager* log = BackLogManager::Ins())
        log->AddLog(speaker, text, row.SpeakerName, false);
      CheckCommand_ = [this] { return TextArea_ && TextArea_->IsWindowTap(); };
      break;
    }
    case Cmd::BranchPoint:
      StartChoice(true);
      break;
    case Cmd::BranchFixed:
      StartChoice(false);
      break;
    case Cmd::BranchLoop:
      StartLoopChoice();
      break;
    case Cmd::BranchLoopEnd:
      // The target is captured by value and the jump is left for the row's end: UpdateExecution
      // adds one to the index first, and a jump made right here would be moved one row too far.
      AddExecFinished(
          [this, target = row.BranchTargetID] { JumpTo(target, "the loop end's target"); });
      break;
    case Cmd::BranchTarget:
      EndWithError("an option row is read by its choice and never played");
      break;
    case Cmd::Junction:
      AddExecFinished([this, target = row.JunctionID] { JumpTo(target, "the junction's target"); });
      break;
    case Cmd::FadeInB:
    case Cmd::FadeInW:
    case Cmd::FadeOutB:
    case Cmd::FadeOutW:
      SetActiveTextArea(false);
      if (row.Command == Cmd::FadeInB) FadeManager::setBlackIn(row.GeneralTime, false);
      if (row.Command == Cmd::FadeInW) FadeManager::setWhiteIn(row.GeneralTime, false);
      if (row.Command == Cmd::FadeOutB) FadeManager::setBlackOut(row.GeneralTime, false);
      if (row.Command == Cmd::FadeOutW) FadeManager::setWhiteOut(row.GeneralTime, false);
      CheckCommand_ = IsAdvFadeOver;
      break;
    case Cmd::FadeFlash:
      // The flashing outlasts the row: the rows after it play during the rest of it.
      SetActiveTextArea(false);
      // Fades still pending from earlier rows are dropped, so that the flashing does not have to
      // follow them.
      FadeManager::TaskClear();
      FadeManager::setWhiteIn(FlashTime, false);
      for (int i = 0; i < FlashNum; ++i) {
        FadeManager::setWhiteOut(FlashTime, false);
        FadeManager::setWhiteIn(FlashTime, false);
      }
      // The row waits 5 x 0.5 = 2.5 s, while the eleven fades requested above add up to 5.5 s.
      SetWait(FlashNum * FlashTime);
      break;
    case Cmd::FadeBGCross:
      SetActiveTextArea(false);
      if (system) system->SetBGCrossFade(row.BGID, row.GeneralTime);
      SetWait(row.GeneralTime);
      break;
    case Cmd::BGOnly:
      if (CornerButton* corner = CornerButton::Ins()) corner->SetActive(false);
      SetActiveTextArea(false);
      // Raw pointer state, so that a touch anywhere counts, over the UI too.
      CheckCommand_ = [this] { return GetNode().GetWorld().GetInput().Down(0); };
      AddExecFinished([this] {
        SetActiveTextArea(true);
        if (CornerButton* corner = CornerButton::Ins()) corner->SetActive(true);
      });
      break;
    case Cmd::BGM:
      // A row that requests no music has no end to wait for.
      if (row.SoundBGMID != -1) CheckCommand_ = [this] { return IsBGMEnd_; };
      break;
    case Cmd::SE:
      if (row.SoundSEID != -1) CheckCommand_ = [this] { return IsSEEnd_; };
      break;
    case Cmd::Wait:
      SetWait(row.GeneralTime);
      break;
    // Without a wait the row ends at the next update; its pictures, sounds and points still count.
    case Cmd::None:
      break;
  }
}

std::vector<AdventureEventData> AdvEventController::ReadOptions(size_t index) {
  const std::vector<Row>& rows = Rows();
  std::vector<Row> options;
  size_t count = 0;
  // Options are the unbroken run of BranchTarget rows after `index`; the first other command ends
  // it. A run of five gives three options and a count of 5, which is logged, and the event goes
  // on.
  for (size_t i = index + 1; i < rows.size() && rows[i].Command == Cmd::BranchTarget; ++i, ++count)
    if (options.size() < kMaxOptions) options.push_back(rows[i]);
  // The manager needs no null test here: without one Rows() is empty and the count stays 0.
  if (count > kMaxOptions)
    PlatformLogError("adventure event \"" + AdventureEventMan::Ins()->CurrentLoadID() +
                     "\", row \"" + CurrentData_.ID + "\": a choice has " + std::to_string(count) +
                     " options; the list shows the first three");
  return options;
}

void AdvEventController::StartChoice(bool shuffle) {
  BranchList_ = ReadOptions(size_t(ProgressIndex_));
  // A choice without options offers nothing to wait for.
  if (BranchList_.empty()) return;
  MainSystem::PersonaJung jung = MainSystem::PersonaJung::None;
  // One count for each choice: if several options carry a trait, the last in script order decides
  // which, so this has to come before the shuffle.
  for (const Row& option : BranchList_)
    if (option.AccumulateJung != MainSystem::PersonaJung::None) jung = option.AccumulateJung;
  // The chance to show the trait counts now; the point itself only for the option chosen.
  if (jung != MainSystem::PersonaJung::None)
    if (MainSystem* main = MainSystem::Ins()) main->AddAccumJung(jung, 1);
  // The shuffle needs no mapping back, since the answer is matched by option id and not by place.
  if (shuffle) ListEx::Shuffle(BranchList_);
  std::vector<AdventureSystem::ChoicesPair> pairs;
  for (const Row& option : BranchList_)
    pairs.push_back({option.ID, TextReplace::ReplaceStr(option.Text), true});
  WaitForChoice(pairs, BranchList_, [](const Row&) {});
}

void AdvEventController::StartLoopChoice() {
  // Only the first arrival reads the options. When a branch leads back to this row, the flags
  // still tell which branches were taken.
  if (!IsIntoBranchLoop_) {
    IsIntoBranchLoop_ = true;
    BranchLoopList_ = ReadOptions(size_t(ProgressIndex_));
    BranchLoopFlags_.clear();
    for (const Row& option : BranchLoopList_)
      if (!BranchLoopFlags_.emplace(option.BranchTargetID, false).second) {
        EndWithError("two options of the loop lead to \"" + option.BranchTargetID + "\"");
        return;
      }
    // The exit stands right after the options; were it missing, the first branch's own end would
    // be taken for it, and the loop would start over for ever.
    const std::vector<Row>& rows = Rows();
    // Scans the rows again instead of adding the size of BranchLoopList_, which stops at three
    // even when more option rows follow.
    size_t exit = size_t(ProgressIndex_) + 1;
    while (exit < rows.size() && rows[exit].Command == Cmd::BranchTarget) ++exit;
    if (exit >= rows.size() || rows[exit].Command != Cmd::BranchLoopEnd) {
      EndWithError("the loop has no exit row after its options");
      return;
    }
  }
  // With two options, false/false and true/false offer the list again, and true/true leaves the
  // loop. A loop without options leaves at once, as nothing turns `all` false.
  bool all = true;
  for (const auto& [target, taken] : BranchLoopFlags_) all = all && taken;
  if (all) {
    IsIntoBranchLoop_ = false;
    // By then the index has stepped past the loop row: with the loop at row 4 and options at 5 to
    // 7, the search starts at 5 and stops at the exit in row 8, which is played next and makes its
    // own jump.
    AddExecFinished([this] {
      const std::vector<Row>& rows = Rows();
      for (size_t i = size_t(ProgressIndex_); i < rows.size(); ++i)
        if (rows[i].Command == Cmd::BranchLoopEnd) {
          ProgressIndex_ = int(i);
          return;
        }
      EndWithError("the loop has no exit row after its options");
    });
    return;
  }
  std::vector<AdventureSystem::ChoicesPair> pairs;
  // An option already taken stays in the list, with its last field false.
  for (const Row& option : BranchLoopList_)
    pairs.push_back({option.ID, TextReplace::ReplaceStr(option.Text),
                     !BranchLoopFlags_[option.BranchTargetID]});
  WaitForChoice(pairs, BranchLoopList_,
                [this](const Row& option) { BranchLoopFlags_[option.BranchTargetID] = true; });
}

void AdvEventController::WaitForChoice(std::span<const AdventureSystem::ChoicesPair> pairs,
                                       const std::vector<Row>& options,
                                       std::function<void(const Row&)> taken) {
  if (AdventureSystem* system = AdventureSystem::Ins()) system->CreateChoicesUI("", pairs);
  CheckCommand_ = [] {
    const AdventureSystem* s = AdventureSystem::Ins();
    return s && s->IsChoiceComplete();
  };
  // The options are read when the answer comes: a member list, which lives as long as the player.
  AddExecFinished([this, &options, taken = std::move(taken)] {
    AdventureSystem* s = AdventureSystem::Ins();
    const std::string chosen = s ? s->LastChoice() : std::string();
    // Cleared as soon as it is read, so that a later choice does not find this answer.
    if (s) s->SetLastChoice("");
    for (const Row& option : options)
      if (option.ID == chosen) {
        // Points and the loop's mark come before the jump, which may end the event with an error.
        ApplyStoredInfo(option);
        taken(option);
        JumpTo(option.BranchTargetID, "the option's branch");
        return;
      }
    EndWithError("the choice \"" + chosen + "\" is none of the options");
  });
}

void AdvEventController::StartNameRequest() {
  SetActiveTextArea(false);
  if (AdventureSystem* system = AdventureSystem::Ins()) system->SetNameDialog();
  CheckCommand_ = [] {
    const AdventureSystem* s = AdventureSystem::Ins();
    // Without a system there is no dialog to wait for, so the wait counts as over.
    return !s || !s->NameUIObject();
  };
  AddExecFinished([this] { SetActiveTextArea(true); });
}

void AdvEventController::UpdateExecution() {
  if (CheckCommand_ && !CheckCommand_()) return;
  // The dialog is a second wait within the same row. The flag is cleared first so that it opens
  // once, and returning here holds back the row's follow-ups, a jump for instance, until the
  // dialog has closed.
  if (IsNameInputRequest_) {
    IsNameInputRequest_ = false;
    StartNameRequest();
    return;
  }
  // Moved to a local list because a follow-up can reach EndWithError, which clears ExecFinished_;
  // looping over the member would destroy the function being run. The clear() after it is needed
  // since a moved-from vector has no specified content.
  std::vector<PhaseFunction> after = std::move(ExecFinished_);
  ExecFinished_.clear();
  // The step comes before the follow-ups so that a jump overrides it: after row 4 the index is 5,
  // and a jump to row 10 makes it 10, the row played next.
  ++ProgressIndex_;
  for (const PhaseFunction& action : after) {
    action();
    if (StateMachine_.CurrentState() != State::Execution) return;  // a broken jump ended it
  }
  // IsEnd belongs to the row just played, so it ends the event even if that row has jumped
  // elsewhere. Otherwise ReloadState enters Execution again, which is what makes PlayRow run for
  // the new index.
  if (CurrentData_.IsEnd || size_t(ProgressIndex_) >= Rows().size())
    StateMachine_.SetState(State::Result);
  else
    StateMachine_.ReloadState();
}

}  // namespace virir
