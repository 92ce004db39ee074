#pragma once
// Plays the loaded adventure event row by row: talk, backgrounds and their tone, the person in
// the text window, the picture window, music and sounds, fades, waits, choices in shuffled or
// script order, loop choices whose options are taken one after another, jumps, the flags and
// personality points of rows and chosen options, and the request for the player's name. Then it
// hands out the event's rewards and leaves the scene as the kind of event asks.

#include "adventure/adventure_event_man.h"
#include "adventure/adventure_system.h"
#include "core/node_component.h"
#include "core/state_machine.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace virir {

class UIAdventureTextArea;

class AdvEventController : public NodeComponent {
 public:
  enum class State : int { Init = 0, Start = 1, Execution = 2, Result = 3, Finish = 4, None = 5 };
  using CheckCommand = std::function<bool()>;
  using PhaseFunction = std::function<void()>;

  static constexpr int FlashNum = 5;
  static constexpr float FlashTime = 0.5f;        // seconds
  static constexpr float ScenarioEndTime = 1.0f;  // seconds of the black-out at the end
  static constexpr size_t kMaxOptions = 3;        // the choice list's places

  static void Describe(Fields<AdvEventController>&) {}

  /// Goes to the result at once (a replay ended from the menu).
  void GotoLast();

  State CurrentState() const { return StateMachine_.CurrentState(); }
  int ProgressIndex() const { return ProgressIndex_; }
  bool IsRequestVIRIRAnimation() const { return IsRequestVIRIRAnimation_; }

  // The row's wait and after-actions; adding an after-action runs it after those added before.
  void AddCheckCommand(CheckCommand check) { CheckCommand_ = std::move(check); }
  void AddExecFinished(PhaseFunction action) { ExecFinished_.push_back(std::move(action)); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  using Row = AdventureEventData;
  using Cmd = AdventureEventMan::EventCommand;

  const std::vector<Row>& Rows() const;
  void InitStart();
  void UpdateStart();
  void PlayRow();
  /// Has the background of the first row from `from` on that shows one decoded ahead.
  void DecodeNextBGAhead(size_t from);
  void RunCommand();
  void ApplyStoredInfo(const Row& row);
  void UpdateExecution();
  void SetWait(float seconds);
  void SetActiveTextArea(bool active);
  /// The index of the first row with that id; ends the event with an error when there is none.
  bool JumpTo(const std::string& id, std::string_view why);
  /// A broken script: the error names the event and the row, and the event ends at once.
  void EndWithError(const std::string& what);
  void StartChoice(bool shuffle);
  void StartLoopChoice();
  /// Offers the choices and, once one is taken, applies its option row, lets `taken` note it and
  /// jumps to its branch.
  void WaitForChoice(std::span<const AdventureSystem::ChoicesPair> pairs,
                     const std::vector<Row>& options, std::function<void(const Row&)> taken);
  /// The option rows that follow the row at `index`, at most three.
  std::vector<Row> ReadOptions(size_t index);
  void StartNameRequest();

  // The result and the end of the event.
  void InitResult();
  void UpdateResult();
  void GetRewardItem();
  void CreateGetDialog();
  void InitFinish();
  void ExecFinish();
  void FinishEndProc();
  void ReturnMessageReplay();
  void SetMainMenuState();

  StateMachine<State> StateMachine_;
  Handle<UIAdventureTextArea> TextArea_;
  int ProgressIndex_ = 0;
  Row CurrentData_;
  float WaitTimer_ = 0;
  bool IsBGMEnd_ = false;
  bool IsSEEnd_ = false;
  bool IsNameInputRequest_ = false;
  bool IsRequestVIRIRAnimation_ = false;
  CheckCommand CheckCommand_;
  std::vector<PhaseFunction> ExecFinished_;
  bool IsIntoBranchLoop_ = false;
  std::vector<Row> BranchList_;
  // A loop's options are kept apart from an ordinary choice's, so that a choice inside one of
  // the loop's branches does not change what the loop offers when it comes round again.
  std::vector<Row> BranchLoopList_;
  std::map<std::string, bool> BranchLoopFlags_;
  std::string GetTopicIDOnResult_;
  std::vector<std::string> GetItemIDListOnResult_;
};

}  // namespace virir
