#pragma once
// The visit's touch interactions: at a branch row the message windows close, an icon shows and the
// visit waits until the player touches a part of the character or of the room, tilts the phone,
// rubs, holds, taps in rhythm or leaves the character alone. The outcome, a small number, picks
// one of the branch rows that follow, and the visit goes on at that branch's group.
//
// The visit controller owns one of these and hands it each direct-approach row. The 24 types are
// rows of one table (visit_direct_types.h) over a few mechanisms: one ray or tilt test per
// reported touch, the press types, rubbing, a long press and tapping in rhythm. Each installation
// puts an end check and a post-frame action into the controller's two per-row slots; the end
// check never ends the row itself, the resolution restarts the rows at the chosen group instead.

#include "engine/math.h"
#include "engine/scene/handle.h"
#include "presentation/sound/sound_define.h"
#include "story/visit_controller.h"
#include "story/visit_man.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Input;
class Node;
struct DirectApproachTypeData;

class VisitDirectApproach {
 public:
  using DirectApproach = VisitController::DirectApproach;

  static constexpr SoundDefine::SEList TapSE = SoundDefine::SEList::SE_GLASS_CONCON;
  static constexpr SoundDefine::SEList DASuccesSE = SoundDefine::SEList::UI_VISIT_COMP;
  static constexpr float HoldLimitTime = 2.0f;   // longest press of the press types, seconds
  static constexpr float TapEffectDelay = 0.3f;  // answer after a short press, seconds
  static constexpr int RhythmMotionTotalFrame = 300;
  static constexpr int RhythmMotionFrameRate = 30;

  // The objects that carry the touch colliders: the numbered ones on the character model, the
  // named ones under the room's "DAColliders" child.
  static constexpr std::string_view DAC_Head = "DACollider001";
  static constexpr std::string_view DAC_ForeHead = "DACollider002";
  static constexpr std::string_view DAC_RightEye = "DACollider003";
  static constexpr std::string_view DAC_LeftEye = "DACollider004";
  static constexpr std::string_view DAC_Palm = "DACollider005";
  static constexpr std::string_view DAC_Thumb = "DACollider006";
  static constexpr std::string_view DAC_FlipHair = "DACollider007";
  static constexpr std::string_view DAC_IndexFinger = "DACollider008";
  static constexpr std::string_view DAC_LittleFinger = "DACollider009";
  static constexpr std::string_view DAC_Body = "DACollider010";
  static constexpr std::string_view DAC_FrontHair0 = "DACollider011";
  static constexpr std::string_view DAC_FrontHair1 = "DACollider012";
  static constexpr std::string_view DAC_SideHairR = "DACollider013";
  static constexpr std::string_view DAC_SideHairL = "DACollider014";
  static constexpr std::string_view DAC_CheekR = "DACollider015";
  static constexpr std::string_view DAC_CheekL = "DACollider016";
  static constexpr std::string_view DAC_Neck = "DACollider017";
  static constexpr std::string_view DAC_Mouth = "DACollider018";
  static constexpr std::string_view DAC_PalmL = "DACollider019";
  static constexpr std::string_view DAC_Sirius = "DACollider_Sirius";
  static constexpr std::string_view DAC_Procyon = "DACollider_Procyon";
  static constexpr std::string_view DAC_Orion = "DACollider_Orion";
  static constexpr std::string_view DAC_Finder = "DACollider_Finder";
  static constexpr std::string_view DAC_Letter = "DACollider_Letter";

  explicit VisitDirectApproach(VisitController& controller);
  ~VisitDirectApproach();
  VisitDirectApproach(const VisitDirectApproach&) = delete;
  VisitDirectApproach& operator=(const VisitDirectApproach&) = delete;

  /// The automatic-branch command hands over a row whose `BranchDirectID` is set: collects the
  /// branch rows that follow it and arms the type the row names.
  void ExecDireactApproach(const VisitMan::VisitCommandData& row);
  /// Builds the collider set from the character model and the room, all switched off. Once per
  /// visit, after both exist.
  void InitDAColliders();

  /// Resets, starts the 0.8 s wait, installs the type and closes the message windows. An id that
  /// names no type installs nothing.
  void StartDirectApproach(std::string_view id);
  /// The start signal, from the input classifier 0.8 s after the start: the approach opens.
  void EventStartDirectApproach();

  /// Switches a collider on; null (and nothing changes) for a name the set does not hold.
  Node* SetDACollider(std::string_view name);
  /// Switches on each of `names` in order, then `first`, whose object it returns.
  Node* SetDACollider(std::string_view first, const std::vector<std::string>& names);
  /// Switches every collider of the set off.
  void DACleanUp();

  /// A touch request at a screen position; ignored unless the approach is open and none waits.
  void DA_NormalTap(Vec3 pos);
  /// Takes the waiting touch request, if the approach is open.
  bool IsReadyCollisionCheck();
  /// Counts the left-alone time while no result is set; true once `leave` and `sec` are reached.
  bool CheckLeaveAlone(bool leave, float sec);
  /// The name of `TargetColliderNames` that is the nearest thing under the screen point, or "".
  std::string IsTapCollider(Vec3 tapPosition, const std::vector<std::string>& TargetColliderNames);
  /// The first of all hits along the ray whose object is one of the names, or "".
  std::string IsTapCollidersAll(Vec3 tapPosition,
                                const std::vector<std::string>& TargetColliderNames);
  /// Hands the decided result to the rows: feedback, then the chosen branch's group. False while
  /// there is no result. A result past the branch rows is reported and takes the last one.
  bool CheckInput();
  /// True when the phone has turned at least GyroOKDegree about its x axis since `startdeg`.
  bool GyroCheck(float startdeg);
  /// The x attitude now, the reference of the tilt types; 0 without a gyroscope.
  float GyroDegree() const;
  /// Seconds into the character's body motion, counted as a 300-frame motion at 30 frames a
  /// second; it keeps rising while the motion loops.
  float GetRealTimeRhythmMotion() const;
  /// The beat window that time `t` of the beat clock falls into, or -1 in a gap.
  static int GetTapAndTiming(float t);

 private:
  friend struct DirectApproachTypeData;

  // The mechanisms the table's rows install (visit_direct_touch.cpp, visit_direct_press.cpp).
  void InstallTouch(const DirectApproachTypeData& type, bool leave);
  void InstallPress(const DirectApproachTypeData& type, bool leave);
  void InstallRub(const DirectApproachTypeData& type);
  void InstallLongPress(const DirectApproachTypeData& type, bool leave);
  void InstallRhythm(const DirectApproachTypeData& type);

  void SetResult(int n) { DirectApproachType_ = DirectApproach(n); }
  bool HasResult() const { return DirectApproachType_ != DirectApproach::None; }
  float FrameTime() const;
  /// Pointer 0 as the press types poll it.
  const Input& Pointer() const;
  bool PointerDown() const;
  bool PointerWentDown() const;
  bool PointerWentUp() const;
  Vec3 PointerPosition() const;
  void TapMarker();
  void SuccessMarker();
  void SwipeMarker(bool value);

  VisitController& controller_;

  DirectApproach DirectApproachType_ = DirectApproach::None;
  float DirectApproachLeaveTimer_ = 0;
  bool IsDirectApproachStart_ = false;
  bool IsDirectArroachEX = false;  // the type gives its own tap feedback at the first touch
  std::vector<std::string> DA_BranchList;
  std::vector<int> DA_Number;  // 1 for a success branch
  std::vector<Handle<Node>> DA_Colliders;
  std::map<std::string, int, std::less<>> DACindex;
  int BranchRowIndex_ = 0;  // the touch row, for messages and a table without branch rows
  Vec3 TapPosition_{0};
  bool RequestRayCast_ = false;
  float GyroOKDegree = 15;  // degrees
};

}  // namespace virir
