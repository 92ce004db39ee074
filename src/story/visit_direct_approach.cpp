/*
 * Runs one touch interaction from its table row to the branch it selects. ExecDireactApproach
 * collects the branch rows, StartDirectApproach resets the state and installs the type, and
 * EventStartDirectApproach later opens the approach for touches. From then on the type's handlers
 * use the collider, ray, tilt and timing helpers here to decide a result, which CheckInput turns
 * into feedback and a jump to the chosen group. InitDAColliders must have filled the collider set
 * before a type can switch its touch targets on.
 */
#include "story/visit_direct_approach.h"

#include "core/gyroscope_switch.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/physics.h"
#include "engine/scene3d/scene_camera.h"
#include "presentation/character/animator_extension.h"
#include "presentation/character/player_controller.h"
#include "presentation/sound/sound_man.h"
#include "story/touch_ui.h"
#include "story/visit_direct_types.h"
#include "story/visitation_message_controller.h"
#include "story/visitation_sub_message_controller.h"
#include "ui/corner_button.h"
#include "ui/input_manager.h"

#include <algorithm>
#include <cmath>

namespace virir {

namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void SetCornerButtonsVisible(bool value) {
  if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(value);
}

}  // namespace

VisitDirectApproach::VisitDirectApproach(VisitController& controller) : controller_(controller) {}

VisitDirectApproach::~VisitDirectApproach() = default;

// Both lists are filled in row order, and the result number is the index into them. With the touch
// row at 10 and branch rows at 11, 12 and 13, result 1 selects row 12.
void VisitDirectApproach::ExecDireactApproach(const VisitMan::VisitCommandData& row) {
  const std::string id = row.BranchDirectID;  // the row may go when a branch restarts the rows
  const int index = controller_.ProgressIndex;
  const DirectApproachTypeData* type = FindDirectApproachType(id);
  if (!type) {
    // Arming would hide the corner buttons with nothing left to show them again; the row ends
    // by its own end term instead.
    controller_.ReportRow(index, "no touch interaction has the id \"" + id + "\"");
    return;
  }

  DA_BranchList.clear();
  DA_Number.clear();
  const std::vector<VisitMan::VisitCommandData>& rows = controller_.Rows();
  for (size_t i = size_t(index) + 1; i < rows.size(); ++i) {
    // The branch rows must follow the touch row without a gap; the first other command ends the
    // list.
    if (rows[i].Command != VisitMan::EventCommand::BranchTarget) break;
    DA_BranchList.push_back(rows[i].TargetBranchID);
    DA_Number.push_back(rows[i].DASuccessUIType == VisitMan::DASuccessUIType::Success ? 1 : 0);
  }
  BranchRowIndex_ = index;
  // A wrong count is reported but does not stop the approach, because CheckInput can cope with a
  // result beyond the list.
  if (int(DA_BranchList.size()) != type->Rows) {
    controller_.ReportRow(index, "touch interaction " + id + " needs " +
                                     std::to_string(type->Rows) + " branch rows but has " +
                                     std::to_string(DA_BranchList.size()));
  }

  if (id == "8300") {
    // The long press fogs the glass under his finger: only a frost effect has that step.
    Node* effect = controller_.EffectObject.Get();
    Animator* frost = effect ? effect->GetInChildren<Animator>(true) : nullptr;
    if (frost && frost->HasParameter("Frosted02")) {
      // Fires while the approach is being armed, before the player can touch anything. Without a
      // suitable effect the interaction still starts, just without the fog.
      frost->SetTrigger("Frosted02");
    } else {
      controller_.ReportRow(index,
                            "touch interaction 8300 needs a frost effect with the step "
                            "\"Frosted02\" loaded before it");
    }
  }
  StartDirectApproach(id);
}

// The resets come before Install, so whatever the type sets up, such as its colliders, is not
// wiped again. Closing the approach first also makes touches during the wait be ignored.
void VisitDirectApproach::StartDirectApproach(std::string_view id) {
  IsDirectApproachStart_ = false;
  IsDirectArroachEX = false;
  DirectApproachLeaveTimer_ = 0;
  DirectApproachType_ = DirectApproach::None;
  DACleanUp();
  RequestRayCast_ = false;
  // A sensor may send its first reading only after the set-up: from then on the device has one,
  // and the tilt types read it against the attitude at this start.
  if (!controller_.isSupportGyro && GyroscopeSwitch::IsPresent()) {
    controller_.isSupportGyro = true;
    GyroscopeSwitch::SetEnabled(true);
  }

  // The classifier outlives no visit, but the controller can go first when the scene is left
  // during the wait.
  Handle<VisitController> owner(&controller_);
  InputManager::StartDirectApproach([owner] {
    // Goes through the controller's handle instead of capturing `this`, which could dangle by the
    // time the wait ends.
    if (VisitController* c = owner.Get()) c->direct_approach_->EventStartDirectApproach();
  });
  if (const DirectApproachTypeData* type = FindDirectApproachType(id))
    type->Install(*this, type->Leave);

  if (auto* message = controller_.Message.Get()) message->ReqViewOff(0.1f);
  if (auto* sub = controller_.SubMessage.Get()) sub->ReqViewOff();
}

// Touch requests are accepted from here on, because DA_NormalTap and IsReadyCollisionCheck both
// test this flag.
void VisitDirectApproach::EventStartDirectApproach() {
  SoundMan::RequestSE(SoundDefine::SEList::UI_VISIT_INPUTREADY);
  if (Node* icon = controller_.DirectApproachUI.Get()) icon->SetActive(true);
  SetCornerButtonsVisible(false);
  IsDirectApproachStart_ = true;
}

// DACindex maps a name to its position in DA_Colliders, so the two must be cleared and filled
// together. The character model is collected before the room and therefore wins when both use the
// same name.
void VisitDirectApproach::InitDAColliders() {
  DA_Colliders.clear();
  DACindex.clear();
  auto collect = [this](const Node* root) {
    std::vector<Collider*> found;
    root->GetAllInChildren(found, true);
    for (Collider* collider : found) {
      Node& node = collider->GetNode();
      const auto [at, added] = DACindex.emplace(node.Name(), int(DA_Colliders.size()));
      if (!added) {
        // Several colliders on one node share its single entry and all stay usable; a different
        // node with the same name is a conflict.
        if (DA_Colliders[size_t(at->second)].Get() != &node) {
          controller_.GetNode().GetWorld().LogError("visit: two touch colliders are named \"" +
                                                    node.Name() +
                                                    "\"; only the first can be touched");
          // Out of the set it would stay on for good, block every ray behind it and answer to
          // the first one's name.
          collider->SetEnabled(false);
        }
        continue;
      }
      DA_Colliders.emplace_back(&node);
    }
  };
  if (const Node* model = controller_.PlayerModel.Get()) collect(model);
  if (const Node* room = controller_.BackGroundModel.Get())
    if (const Node* named = room->FindChild("DAColliders")) collect(named);
  // Everything starts switched off, and a type turns on just the parts it needs.
  DACleanUp();
}

Node* VisitDirectApproach::SetDACollider(std::string_view name) {
  const auto at = DACindex.find(name);
  if (at == DACindex.end()) return nullptr;
  Node* node = DA_Colliders[size_t(at->second)].Get();
  if (node) node->SetActive(true);
  return node;
}

// Names missing from the set are skipped, and the result reflects `first` alone: null means that
// one was not found, whatever happened to the others.
Node* VisitDirectApproach::SetDACollider(std::string_view first,
                                         const std::vector<std::string>& names) {
  for (const std::string& name : names) SetDACollider(name);
  return SetDACollider(first);
}

void VisitDirectApproach::DACleanUp() {
  for (const Handle<Node>& collider : DA_Colliders)
    if (Node* node = collider.Get(); node && node->ActiveSelf()) node->SetActive(false);
}

void VisitDirectApproach::DA_NormalTap(Vec3 pos) {
  // The first touch wins: while one request waits for its ray test, later ones are dropped and do
  // not overwrite its position.
  if (!IsDirectApproachStart_ || RequestRayCast_) return;
  TapPosition_ = pos;
  RequestRayCast_ = true;
}

bool VisitDirectApproach::IsReadyCollisionCheck() {
  if (!IsDirectApproachStart_ || !RequestRayCast_) return false;
  // Clearing the request here means one touch gets one ray test, and the next touch can be
  // accepted.
  RequestRayCast_ = false;
  return true;
}

bool VisitDirectApproach::CheckLeaveAlone(bool leave, float sec) {
  if (HasResult()) return false;
  // Adds one frame's time per call, so calling it twice in a frame would halve the wait. The timer
  // runs even when `leave` is false, and StartDirectApproach sets it back to zero.
  DirectApproachLeaveTimer_ += FrameTime();
  return leave && DirectApproachLeaveTimer_ >= sec;
}

std::string VisitDirectApproach::IsTapCollider(
    Vec3 tapPosition, const std::vector<std::string>& TargetColliderNames) {
  if (TargetColliderNames.empty()) return {};
  const SceneCamera* camera = controller_.VisitCamera_.Get();
  if (!camera) return {};
  // Just one hit is examined, so an active collider that is not in the list blocks the listed ones
  // behind it. IsTapCollidersAll looks past such blockers.
  const std::optional<RaycastHit> hit = Physics::Raycast(
      controller_.GetNode().GetWorld(), camera->ScreenToRay({tapPosition.x, tapPosition.y}));
  if (!hit || !hit->collider) return {};
  const std::string& name = hit->collider->GetNode().Name();
  return Contains(TargetColliderNames, name) ? name : std::string();
}

std::string VisitDirectApproach::IsTapCollidersAll(
    Vec3 tapPosition, const std::vector<std::string>& TargetColliderNames) {
  if (TargetColliderNames.empty()) return {};
  const SceneCamera* camera = controller_.VisitCamera_.Get();
  if (!camera) return {};
  // Hits are tried in the order RaycastAll returns them, and the first listed name wins.
  for (const RaycastHit& hit : Physics::RaycastAll(
           controller_.GetNode().GetWorld(), camera->ScreenToRay({tapPosition.x, tapPosition.y}))) {
    if (!hit.collider) continue;
    const std::string& name = hit.collider->GetNode().Name();
    if (Contains(TargetColliderNames, name)) return name;
  }
  return {};
}

// Returns true once the rows have been redirected. The last branch row is reserved for being left
// alone, so with three rows results 0 and 1 may give feedback and result 2 stays silent.
bool VisitDirectApproach::CheckInput() {
  if (!HasResult()) return false;
  int n = int(DirectApproachType_);
  const int rows = int(DA_BranchList.size());
  if (n >= rows) {
    // The table gave the type too few branch rows: take the last one rather than wait for ever,
    // or, with none at all, the row after the touch row.
    controller_.ReportRow(BranchRowIndex_, "touch result " + std::to_string(n) +
                                               " has no branch row; taking the last one");
    // With no group to jump to, the approach is closed here and the visit continues on the row
    // after the touch row.
    if (rows == 0) {
      DACleanUp();
      DirectApproachType_ = DirectApproach::None;
      IsDirectApproachStart_ = false;
      SetCornerButtonsVisible(true);
      controller_.ResetCommand(BranchRowIndex_ + 1);
      return true;
    }
    // Result 3 with three rows becomes 2, the left-alone branch, so a clamped result gives no
    // feedback either.
    n = rows - 1;
  }
  DACleanUp();

  if (n + 1 == rows) {
    // The left-alone branch: no feedback, whatever the row says.
  } else if (DA_Number[size_t(n)] == 1) {
    SuccessMarker();
    SoundMan::RequestSE(DASuccesSE);
  } else if (!IsDirectArroachEX) {
    TapMarker();
    SoundMan::RequestSE(TapSE);
  }

  // This runs the target group's first row within the call; it clears the handler slots and the
  // end check that called us, and may arm the next approach.
  const std::string target = DA_BranchList[size_t(n)];
  // The ID is passed as a copy because arming another approach inside this call clears and refills
  // DA_BranchList.
  controller_.ResetCommandFromGroupID(target);

  // Closing after the jump does not harm an approach armed by it, since that one opens later
  // through its own start signal, which also hides the corner buttons again.
  IsDirectApproachStart_ = false;
  SetCornerButtonsVisible(true);
  return true;
}

float VisitDirectApproach::GyroDegree() const {
  const std::optional<Vec3> attitude = controller_.GetNode().GetWorld().GetInput().Gyro();
  return attitude ? attitude->x : 0.f;
}

bool VisitDirectApproach::GyroCheck(float startdeg) {
  if (!controller_.isSupportGyro) return false;
  // Takes the shorter way round the circle: from 350 to 10 degrees the raw difference is 340,
  // which becomes 20 and passes the 15 degree limit. The direction of the turn does not matter.
  float d = std::fmod(std::fabs(GyroDegree() - startdeg), 360.f);
  if (d > 180) d = 360 - d;
  return d >= GyroOKDegree;
}

float VisitDirectApproach::GetRealTimeRhythmMotion() const {
  PlayerController* player = controller_.PlayerController_.Get();
  AnimatorGroup* group = player ? player->AnimGroup() : nullptr;
  const Animator* body = group ? group->BodyAnimator() : nullptr;
  if (!body) return 0;
  // Normalized time counts whole loops, and 300 frames at 30 per second make 10 seconds: 0.25
  // gives 2.5 and 1.2 gives 12. Without a body animator the clock reads 0.
  return AnimatorExtension::NormalizeTime(*body, 0) * float(RhythmMotionTotalFrame) /
         float(RhythmMotionFrameRate);
}

int VisitDirectApproach::GetTapAndTiming(float t) {
  constexpr float kWindowEnd = 1.1666666f;  // 7/6 s after each whole second
  if (t < 0.5f) return -1;
  const int i = int(std::floor(t - 0.5f));
  return t <= float(i) + kWindowEnd ? i : -1;
}

float VisitDirectApproach::FrameTime() const {
  return controller_.GetNode().GetWorld().GetTime().delta;
}

const Input& VisitDirectApproach::Pointer() const {
  return controller_.GetNode().GetWorld().GetInput();
}

// Counts the frame of the press as well as the frames it is held, whereas PointerWentDown reports
// the press frame alone.
bool VisitDirectApproach::PointerDown() const { return Pointer().Down(0) || Pointer().Held(0); }

bool VisitDirectApproach::PointerWentDown() const { return Pointer().Down(0); }

bool VisitDirectApproach::PointerWentUp() const { return Pointer().Up(0); }

Vec3 VisitDirectApproach::PointerPosition() const {
  // The z value is a filler that matches the Vec3 of touch requests; the ray tests read just x and
  // y.
  const Vec2 p = Pointer().Position(0);
  return {p.x, p.y, 0};
}

void VisitDirectApproach::TapMarker() {
  if (TouchUI* marker = controller_.TouchUI_.Get()) marker->Tap();
}

void VisitDirectApproach::SuccessMarker() {
  if (TouchUI* marker = controller_.TouchUI_.Get()) marker->Success();
}

void VisitDirectApproach::SwipeMarker(bool value) {
  if (TouchUI* marker = controller_.TouchUI_.Get()) marker->Swipe(value);
}

}  // namespace virir
