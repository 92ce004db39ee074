#pragma once
// When a visit row ends: the check of its end term, the player's presses on the text window and
// the choice buttons, the skip of a motion, and the automatic page turn of the auto-play option.
//
// The visit controller owns one of these. The row interpreter asks it to install a row's end
// check in the controller's per-row slot when the row's command has installed none; the branches
// read the press that answered a choice. What a press did lives here until the next row starts.

#include "story/visit_man.h"

#include <functional>

namespace virir {

class VisitController;

class VisitEndTerms {
 public:
  using Row = VisitMan::VisitCommandData;

  explicit VisitEndTerms(VisitController& controller);
  VisitEndTerms(const VisitEndTerms&) = delete;
  VisitEndTerms& operator=(const VisitEndTerms&) = delete;

  /// Installs the check of the row's end term, unless a check is installed already.
  void ExecEndCommand(const Row& r);

  /// A press on the text window or its arrow: the current row's page turn, if it has one.
  void OnClickTextWindow();
  /// A press on choice slot `index`: takes the choice that the slot shows.
  void OnClickChoice(int index);

  /// A row starts: the previous row's page turn and answer are dropped.
  void OnRowStart();
  /// A new group starts: a motion skipped in the previous group no longer pages on.
  void OnNewGroup() { IsSkipMotion_ = false; }
  /// A text or event text has been shown: a press may complete it from now on.
  void EnableTextSkip() { IsEnableTextSkip_ = true; }
  /// Prepares a choice: none has been chosen yet.
  void ClearChoice() { ChoiceIndex_ = -1; }

  /// The current row's text or choice has been answered.
  bool IsMessageTapped() const { return IsMessageTapped_; }
  /// The index of the chosen choice, -1 while none.
  int ChoiceIndex() const { return ChoiceIndex_; }

 private:
  void SetEndCommandMotionEnd(const Row& r);
  void SetEndCommandTap(const Row& r);
  void SetEndCommandFadeEnd(const Row& r);
  void SetEndCommandDispEnd();
  void SetEndCommandSoundEnd();
  void SetEndCommandNoSkipMotionEnd();
  void SetEndCommandTapOnEvent();
  void SetEndCommandTapOnEventStill();
  void EventTextTap();
  void EventMotionSkipTap();
  bool IsAutoPlayOK(const Row& r) const;
  /// The automatic page turn: counts readiness and runs `turn` when the wait is over.
  void UpdateAutoPlay(const Row& r, void (VisitEndTerms::*turn)());

  VisitController& controller_;
  std::function<void()> EventTap_;
  bool IsMessageTapped_ = false;
  bool IsSkipMotion_ = false;
  bool IsEnableTextSkip_ = false;
  int ChoiceIndex_ = -1;
  float autoPlayCount_ = 0;  // lives for the whole visit: time counted carries over
};

}  // namespace virir
