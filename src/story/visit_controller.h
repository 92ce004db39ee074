#pragma once
// Plays one visit in the visitation scene: builds the scene for the requested visit (character,
// room, letter prop, text windows, camera and effect layers, the clips of all rows, the monologue
// panel), then plays the visit's event table row by row. Each row runs its steps in a fixed order
// and installs an end check that is asked once a frame; jumps and branches switch the state
// machine synchronously, so a target row runs inside the call that jumps. When the table has
// ended the controller completes the visit, offers the visit's telephone call, hands over to the
// trailer when one is reserved, and leaves for the after-visit event or the main menu.
//
// The work is split by topic: this file's .cpp holds the states, set-up and frame; the row
// interpreter, the branches, the cues (eye fades, pictures, effects, special terms) and the end
// terms have a .cpp each. The touch interactions and the finish flow are collaborators of their
// own, which reach the fields below by these names.

#include "core/singleton.h"
#include "core/state_machine.h"
#include "engine/math.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/game_timer.h"
#include "flow/main_system.h"
#include "presentation/character/i_motion_end_listener.h"
#include "presentation/character/motion_data.h"
#include "story/visit_man.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace virir {

class Animator;
class CameraAnimator;
class LipController;
class Node;
class PlayerController;
class SceneCamera;
class TextureBlendController;
class TouchUI;
class UiImage;
class VisitDirectApproach;
class VisitFinishFlow;
class VisitationEventController;
class VisitationMessageController;
class VisitationSubMessageController;

class VisitController : public Singleton<VisitController>, public IMotionEndListener {
 public:
  enum class State : int {
    Init = 0,
    Setup = 1,
    ExecuteExcel = 2,
    Finish = 3,
    Trailer = 4,
    None = 5
  };
  /// The result of a touch interaction: None until a type decides; n selects the n-th branch row.
  enum class DirectApproach : int {
    None = -1,
    Select0 = 0,
    Select1 = 1,
    Select2 = 2,
    Select3 = 3,
    Select4 = 4,
    Max = 5
  };
  /// How an automatic branch chooses among its targets.
  enum class BranchType : int { None = 0, AccumData = 1, PLFlag = 2 };

  /// The leading personality values, read from the game-wide state at each automatic branch.
  struct AccumCache {
    MainSystem::Persona3Kan Pers3KanTop{};
    MainSystem::PersonaAction PersActionTopDoubt{};
    MainSystem::PersonaAction PersActionTopProvoking{};
    MainSystem::Persona2Kou Pers2KouTop{};
    MainSystem::PersonaJung PersJungTop{};
    MainSystem::EndingPoint EndingPointTop{};
  };
  /// One entry of a loop branch.
  struct BranchData {
    int BranchIdx = 0;  // index of the target row
    bool isPassed = false;
    std::string JumpID;  // the target row's TargetBranchID
  };
  /// A row whose points have been added in this visit.
  struct PassData {
    std::string GroupID;
    int ProgIdx = 0;
    bool operator==(const PassData&) const = default;
  };
  /// A branch target: its row index and the row.
  using BranchTarget = std::pair<int, VisitMan::VisitCommandData>;
  using Row = VisitMan::VisitCommandData;
  using CheckCommand = std::function<bool()>;
  using PostFrameCommand = std::function<void()>;

  static constexpr std::string_view EyeFadePath = "Prefabs/Effects/EyeFade";
  static constexpr std::string_view DialogPrefix = "dia_";
  static constexpr std::string_view EventImagePath = "Prefabs/Images/BG/";
  static constexpr std::string_view EffectPath = "Prefabs/Effects/";
  static constexpr std::string_view EffectINITprefix = "INIT_";
  static constexpr std::string_view EffectENDprefix = "END_";
  static constexpr std::string_view VisitPath = "Prefabs/Visit/";
  /// Jumps and automatic branches that run into each other this deep inside one call are a
  /// cycle in the table; the visit then ends rather than recursing without bound.
  static constexpr int kMaxJumpDepth = 64;

  VisitController();
  ~VisitController() override;

  static void Describe(Fields<VisitController>& f);

  // Public settings and shared state.
  std::string CurrentMenkaiID;
  std::string GroupID;
  int ProgressIndex = 0;
  Handle<Node> PlayerModel;
  Handle<Node> BackGroundModel;
  Handle<Node> LetterModel;
  std::string LetterTemplateName = "rv000_16_k";
  Vec3 LetterPosition{0.f, 0.f, 0.2605477f};
  Handle<VisitationMessageController> Message;
  Handle<VisitationSubMessageController> SubMessage;
  Handle<VisitationEventController> EventMessage;
  Handle<Node> DirectApproachUI;
  float FadeSec = 2;  // seconds of fades whose row gives no time
  std::vector<PassData> PassedID;
  Handle<Animator> Eyefade;
  Handle<Node> EFFECTLAYER_OV;
  Handle<Node> EFFECTLAYER_CAM;
  std::vector<BranchData> BranchLoopList;
  /// Row listeners, called with each row before its steps.
  Event<const Row&> OnExecuteExcelLine;
  Handle<Node> EffectObject;
  Handle<Node> EventImage;
  bool isSupportGyro = false;

  // Operations called from the rest of the scene.
  void VisitSetup();
  void ExitFromMenu();
  void ExecFadeText(float time);
  void ClearFadeText(float time);
  void OnTapDown();
  void OnTapUp();
  void OnClickTextWindow();
  void OnClickChoice(int index);
  void OnMotionEnd(const MotionData& data) override;
  void ResetCommandFromGroupID(const std::string& id);
  void ResetCommand(int index);
  static TextureBlendController* TexBlendFacial();
  static TextureBlendController* TexBlendBody();

  State CurrentState() const { return StateMachine_.CurrentState(); }
  bool IsActiveFadeText() const { return IsActiveFadeText_; }
  float FadeTextAlpha() const;
  /// The rows of the visit; empty without a table.
  const std::vector<Row>& Rows() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLate() override;
  void OnDestroy() override;

 private:
  friend class VisitDirectApproach;
  friend class VisitFinishFlow;

  // States, set-up and frame (visit_controller.cpp).
  void SetupStateInit();
  void SetupStateSetup();
  void SetupStateExecuteExcel();
  void SetupStateFinish();
  void SetupStateNone();
  /// False, reported, when the character or the room can't be made.
  bool InitModel();
  void ComponentCache();
  void InitFadePanel();
  void InitAnimation(int endIndex);
  bool IsLatterUseVisit() const;
  void EnterFinish();
  void PhaseFinished();
  void OpenTelephoneDialog(const std::string& callID);
  void ReturnMainMenuMenu();
  void UpdateTextFade();

  // Row interpreter (visit_controller_rows.cpp).
  void ExecuteExcelLine();
  void ExecuteEndCheck();
  void SetMotion(const Row& r);
  void ExecMainCommand(const Row& r, bool& dialog);
  void ExecUICommand(const Row& r, bool& dialog);
  void ExecGenericDialog(const std::string& id);
  void ExecWait(const Row& r);
  void ExecEventCommand(const Row& r);
  void ExecLipSync(const Row& r);
  void ExecBlends(const Row& r);
  void UpdateNoSkipWatch();
  /// A broken row: reported with the visit's file and the row's line.
  void ReportRow(int index, const std::string& what) const;

  // Branches and accumulations (visit_controller_branches.cpp).
  void ExecAutoBranch(const Row& r);
  void ExecSelectBranch(bool isFixed);
  void ExecLoopBranch(int num);
  void ExecJumpJunction(const Row& r);
  void CollectBranchTarget(std::vector<BranchTarget>& list) const;
  BranchType GetBranchType(const std::vector<BranchTarget>& targets) const;
  bool IsExtendBranch(const std::vector<BranchTarget>& targets) const;
  const BranchTarget& ChooseBranchTarget(const std::vector<BranchTarget>& targets, BranchType type);
  const BranchTarget& ChooseBranchTargetAccumData(const std::vector<BranchTarget>& targets);
  const BranchTarget& ChooseBranchTargetPLFlag(const std::vector<BranchTarget>& targets) const;
  const BranchTarget& FallbackTarget(const std::vector<BranchTarget>& targets) const;
  bool CheckAntoBranch(const Row& r) const;
  void GetAccumInfo();
  bool IsLoopExit(int num) const;
  void LoopBranchExit();
  void CreateLoopBranchChoices();
  void AddStoredInfomation(int index);
  /// The first row of the group; -1, reported, when no row has that id.
  int FindGroup(const std::string& id) const;

  // Presentation cues (visit_controller_cues.cpp).
  void ExecEyeFadeOut();
  void ExecEyeFadeIn();
  void CreateEyeFade();
  void setCanvasDist();
  void SetEventImage(const std::string& name);
  void CreateEventImage(const std::string& name);
  void DeleteEventImage();
  void SetEffect(const std::string& effecttype, int effectnum);
  void SetStarEffect(const std::string& effecttype, int effectnum);
  void ExecSpecialBranchSPTerm(const std::string& Term);
  Animator* LightAnimator();
  /// Instantiates a template below "path + name" under `parent`, named `name`; null, reported,
  /// when it can't be loaded.
  Node* CreateCue(std::string_view folder, const std::string& name, Node* parent);
  void RemoveEffect();

  // End terms and page turns (visit_controller_end_terms.cpp).
  void ExecEndCommand(const Row& r);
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
  void UpdateAutoPlay(const Row& r, void (VisitController::*turn)());

  StateMachine<State> StateMachine_;
  CheckCommand CheckCommand_;
  PostFrameCommand PostFrameCommand_;
  Handle<PlayerController> PlayerController_;
  Handle<LipController> LipController_;
  Handle<TextureBlendController> FacialTexBlend_;
  Handle<TextureBlendController> BodyTexBlend_;
  std::function<void()> EventTap_;
  bool IsMessageTapped_ = false;
  bool IsSkipMotion_ = false;
  bool IsProhibitMotionSkip_ = false;
  bool IsEnableTextSkip_ = false;
  float WaitTimer_ = 0;
  int ChoiceIndex_ = -1;
  std::vector<MotionData> NoSkipMotion_;
  bool IsUpdateMotion_ = false;
  Handle<Node> UIEffectInstance_;
  Handle<TouchUI> TouchUI_;
  float autoPlayCount_ = 0;
  Handle<CameraAnimator> CameraAnimator_;
  Handle<SceneCamera> VisitCamera_;
  bool IsSoundEnd_ = false;
  bool IsVoiceSet_ = false;
  bool IsEnterTrailer_ = false;
  AccumCache AccumDataForBranch_;
  bool IsTelephoneDialogOpen_ = false;
  Handle<UiImage> FadePanelForMonologue_;
  bool IsActiveFadeText_ = false;
  GameTimer FadeTextTimer_{0, false};
  bool IsFadeOutText_ = false;
  Handle<Animator> lightaniamtor_;

  // Not of the data model: guards of this implementation.
  int JumpDepth_ = 0;  // nesting of synchronous jumps inside one call

  std::unique_ptr<VisitDirectApproach> direct_approach_;
  std::unique_ptr<VisitFinishFlow> finish_flow_;
};

}  // namespace virir
