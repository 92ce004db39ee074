#pragma once
// The end of an episode's last visit: a small state machine inside the visit controller's Trailer
// state that plays the coming episode's trailer and grants the episode's bonus call, or after the
// last episode shows the all-clear, and then hands the visit back to the controller's Finish. It
// also sets the save points of that moment: the next-notice flag, the episode backup and the call.

#include "core/state_machine.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Node;
class VisitController;

class VisitFinishFlow {
 public:
  /// The finish flow's states; Init is registered with no actions and never entered.
  enum class FinFlow : int {
    Init = 0,
    Start,
    DialogAllClear,
    Trailer,
    DialogBonus,
    NextEpisode,
    EndlessMode,
    ReturnMainMenu,
  };

  /// The episode's bonus call: a catalogue row's call id and the name the dialog shows.
  struct BonusCall {
    std::string EtcID;
    std::string ContentName;
  };

  explicit VisitFinishFlow(VisitController& controller);
  VisitFinishFlow(const VisitFinishFlow&) = delete;
  VisitFinishFlow& operator=(const VisitFinishFlow&) = delete;

  /// Registers the finish flow's states; called once when the controller is created.
  void SetupFinFlow();
  /// Registers the controller's own Trailer state.
  void SetupStateTrailer();

  /// False once the controller's Trailer state has been entered in this scene, else whether the
  /// story engine has reserved the trailer.
  bool IsRunTrailer() const;
  /// Prepares the flow and sets the first save point; the caller then switches the controller to
  /// its Trailer state.
  void TrailerInit(bool isFromContinue);
  /// The scene started with a trailer reserved: set the visit up and go straight to the trailer.
  void ContinueRunTrailer();
  /// The per-frame action of the controller's Trailer state.
  void PhaseTrailer();
  /// Starts the trailer routine.
  void CreateTrailer();
  bool isTrailerEnd() const { return isTrailerPlayEnd; }
  bool IsLastEpisode() const;
  bool IsEpisodeLastVisit() const;
  void TrailerFadeOff();
  /// The episode of the visit id ("menkai1_ID_0304" gives 3), -1 when that character is no digit.
  int GetEpNo() const;
  void EndNextNoticeToSaveData();
  void SetCurrentMenkaiIdForNextNoticePlayIfNull(int chara, int episode);

  /// The first catalogue row of the current character that is the current episode's bonus call.
  static std::optional<BonusCall> FindBonusCall();

  FinFlow CurrentFinState() const { return FinStateMachine_.CurrentState(); }

  StateMachine<FinFlow> FinStateMachine_;
  bool IsFromContinue_ = false;
  bool IsCreateTrailerEnd_ = false;
  bool isTrailerPlayEnd = false;
  Handle<Node> EpNext;

 private:
  void SetupFinStateInit();
  void SetupFinStateStart();
  void SetupFinStateAllClearBonusDialog();
  void SetupFinStateTrailer();
  void SetupFinStateBonusDialog();
  void SetupFinStateNextEpisode();
  void SetupFinStateEndlessMode();
  void SetupFinStateReturnMainMenu();
  /// The three last states' shared per-frame action.
  void HandBack();
  Routine TrailerRoutine();
  bool IsScreenBusy() const;
  /// Opens a dialog whose first button ends the dialog state; a dialog that can't be opened ends
  /// it at once, so that the flow never waits for a window that is not there.
  void OpenFlowDialog(std::string_view id, std::vector<std::string> args);

  VisitController& controller_;
  bool IsDialogEnd_ = false;
};

}  // namespace virir
