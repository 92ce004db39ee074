#pragma once
// The interpreter of one visit row: the steps of the row in their fixed order, the end check
// once a frame, motions and the watch over motions that must not be skipped, and the commands
// that are not branches (fades, waits, dialogs, UI effects, event text, the end).
//
// The visit controller owns one of these and runs it as the enter and per-frame actions of its
// ExecuteExcel state. The branches, the cues and the end terms are the controller's other
// collaborators, which the steps call in turn; a row's end check sits in the controller's per-row
// slot, where a command or the end terms put it.

#include "engine/scene/handle.h"
#include "presentation/character/motion_data.h"
#include "story/visit_man.h"

#include <string>
#include <vector>

namespace virir {

class Node;
class VisitController;

class VisitRowInterpreter {
 public:
  using Row = VisitMan::VisitCommandData;

  explicit VisitRowInterpreter(VisitController& controller);
  VisitRowInterpreter(const VisitRowInterpreter&) = delete;
  VisitRowInterpreter& operator=(const VisitRowInterpreter&) = delete;

  /// Executes the row at the controller's `ProgressIndex`.
  void ExecuteExcelLine();
  /// The per-frame end check: the next row, or the end of the visit, once the row has ended.
  void ExecuteEndCheck();
  /// A motion that the character played has ended.
  void OnMotionEnd(const MotionData& data);

  /// A motion that must not be skipped is playing.
  bool IsProhibitMotionSkip() const { return IsProhibitMotionSkip_; }
  /// The SE or BGM that the current row requested has reported its end.
  bool IsSoundEnd() const { return IsSoundEnd_; }
  /// The instance that the latest UI row made is still there.
  bool IsUIEffectAlive() const { return bool(UIEffectInstance_); }

 private:
  void SetMotion(const Row& r);
  void ExecMainCommand(const Row& r, bool& dialog);
  void ExecUICommand(const Row& r, bool& dialog);
  void ExecGenericDialog(const std::string& id);
  void ExecWait(const Row& r);
  void ExecEventCommand(const Row& r);
  void ExecLipSync(const Row& r);
  void ExecBlends(const Row& r);
  void UpdateNoSkipWatch();

  VisitController& controller_;
  float WaitTimer_ = 0;
  std::vector<MotionData> NoSkipMotion_;  // oldest first
  bool IsUpdateMotion_ = false;
  bool IsProhibitMotionSkip_ = false;
  bool IsSoundEnd_ = false;
  bool IsVoiceSet_ = false;
  unsigned RowSerial_ = 0;  // counts row starts: which row a sound's end belongs to
  Handle<Node> UIEffectInstance_;
};

}  // namespace virir
