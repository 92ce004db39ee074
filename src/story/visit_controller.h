#pragma once
// Plays one visit in the visitation scene: builds the scene for the requested visit (character,
// room, letter prop, text windows, camera and effect layers, the clips of all rows, the monologue
// panel), then plays the visit's event table row by row. Each row runs its steps in a fixed order
// and installs an end check that is asked once a frame; jumps and branches switch the state
// machine synchronously, so a target row runs inside the call that jumps. When the table has
// ended the controller completes the visit, offers the visit's telephone call, hands over to the
// trailer when one is reserved, and leaves for the after-visit event or the main menu.
//
// The work is split by topic into collaborators that the controller owns: the row interpreter,
// the branches, the cues (eye fades, pictures, effects, special terms), the end terms, the touch
// interactions and the finish flow. The controller keeps the states, the set-up and the frame,
// the fields that the rest of the scene reads, and the two per-row slots (the end check and the
// post-frame action) that the collaborators fill; they reach these by the names below.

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
class VisitBranches;
class VisitCues;
class VisitDirectApproach;
class VisitEndTerms;
class VisitFinishFlow;
class VisitRowInterpreter;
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
  static constexpr std::string_view VisitPath = VisitTableMan::TemplateFolder;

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
  friend class VisitBranches;
  friend class VisitCues;
  friend class VisitDirectApproach;
  friend class VisitEndTerms;
  friend class VisitFinishFlow;
  friend class VisitRowInterpreter;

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
  /// A broken row: reported with the visit's file and the row's line.
  void ReportRow(int index, const std::string& what) const;

  StateMachine<State> StateMachine_;
  CheckCommand CheckCommand_;
  PostFrameCommand PostFrameCommand_;
  Handle<PlayerController> PlayerController_;
  Handle<LipController> LipController_;
  Handle<TextureBlendController> FacialTexBlend_;
  Handle<TextureBlendController> BodyTexBlend_;
  Handle<TouchUI> TouchUI_;
  Handle<CameraAnimator> CameraAnimator_;
  Handle<SceneCamera> VisitCamera_;
  bool IsEnterTrailer_ = false;
  bool IsTelephoneDialogOpen_ = false;
  Handle<UiImage> FadePanelForMonologue_;
  bool IsActiveFadeText_ = false;
  GameTimer FadeTextTimer_{0, false};
  bool IsFadeOutText_ = false;

  std::unique_ptr<VisitRowInterpreter> rows_;
  std::unique_ptr<VisitBranches> branches_;
  std::unique_ptr<VisitCues> cues_;
  std::unique_ptr<VisitEndTerms> end_terms_;
  std::unique_ptr<VisitDirectApproach> direct_approach_;
  std::unique_ptr<VisitFinishFlow> finish_flow_;
};

}  // namespace virir
