#pragma once
// The title's character select: a strip with one page per character, Zududi's at 0 and Duv's at
// -1440, turned by the two arrows (an eased turn) or by a finger (a free drag, then a settle that
// finishes or undoes the turn, and knows a flick). While the strip moves, the page's buttons and
// the name plates fade out and stop answering. Continue shows only for a character with a save,
// Episode Load for one with a save or a backup.
//
// A strip position above -770, not the midpoint, counts as Zududi's side: that threshold decides
// the page, the arrows and the buttons everywhere.

#include "core/node_component.h"
#include "core/state_machine.h"
#include "core/ui_def.h"
#include "engine/anim/curve.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_rect.h"
#include "flow/game_timer.h"

#include <array>
#include <vector>

namespace virir {

class Button;
class Group;

class UITitleScroll : public NodeComponent, public PointerDownHandler {
 public:
  enum class State : int { Init = 0, Wait = 1, Drag = 2, ArrowAnim = 3, AfterDragAnim = 4 };

  static constexpr float RightMax = 0;
  static constexpr float LeftMax = -1440;
  static constexpr float kSideThreshold = -770;

  /// The pointer's x of the last frames, newest first; a flick is a difference of more than 5
  /// pixels between the newest and the oldest.
  class FlickManager {
   public:
    static constexpr float FlickPixelThreshold = 5;
    static constexpr int FlickFrame = 3;
    void Record(bool isDown, float x);
    bool IsFlick() const;
    /// The finger moved left over the kept frames.
    bool IsLeft() const { return PosXForFlick_[0] - PosXForFlick_[FlickFrame - 1] < 0; }

   private:
    std::array<float, FlickFrame> PosXForFlick_{};
  };

  /// Fades the group of the page's buttons and the two name plates together in 0.1 s; a fade
  /// starts from where the opposite one stopped.
  class UIFadeController {
   public:
    enum class State : int { Init = 0, Wait = 1, FadeIn = 2, FadeOut = 3, Hide = 4 };
    void Setup(Group* ui, Group* zududi, Group* duv);
    void FadeIn() { StateMachine_.SetState(State::FadeIn); }
    void FadeOut() { StateMachine_.SetState(State::FadeOut); }
    bool IsHide() const { return StateMachine_.CurrentState() == State::Hide; }
    bool IsFade() const;
    bool IsWait() const { return StateMachine_.CurrentState() == State::Wait; }
    void UpdateState() { StateMachine_.UpdateState(); }

   private:
    void SetAlpha(float a);
    StateMachine<State> StateMachine_;
    Handle<Group> UICanvasGroup_;
    Handle<Group> ZududiCanvasGroup_;
    Handle<Group> DuvCanvasGroup_;
    GameTimer FadeTimer_{0.1f, false};
  };

  static void Describe(Fields<UITitleScroll>& f) {
    f.Field("_ArrowAnimCurve", &UITitleScroll::ArrowAnimCurve_)
        .Field("_AfterDragAnimCurve", &UITitleScroll::AfterDragAnimCurve_)
        .Field("_AdjustTargetsCharactorImages", &UITitleScroll::AdjustTargetsCharactorImages_);
  }

  UIDef::Chara SelectChara() const { return CurrentChara_; }
  bool IsScroll() const { return StateMachine_.CurrentState() != State::Wait; }
  State CurrentState() const { return StateMachine_.CurrentState(); }
  void SetCanTap(bool on) { IsCanTap_ = on; }
  /// Places the strip on the character's page at once.
  void SetChara(UIDef::Chara chara);
  void PushLeftArrow();
  void PushRightArrow();
  /// Reads again which characters have a save and a backup.
  void Refresh() { SetIsCharaSave(); }

  void OnPointerDown(PointerEvent& e) override;

  float GetPos() const;
  void SetPos(float x);
  float GetPosRate() const;
  void SetPosRate(float rate);
  bool IsToRIght() const { return PrePos_ < NextPos_; }
  bool IsZududi() const { return PrePos_ > kSideThreshold; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLate() override;

 private:
  void SetupStates();
  void SetIsCharaSave();
  void UpdateCurrentChara();
  Group* GetCharaCanvasGroup(UIDef::Chara chara) const;
  Group* GetInverseCharaCanvasGroup(UIDef::Chara chara) const;
  /// Pictures and page indicator for a position rate.
  void SetPicturesByRate(float rate);
  void SetArrows();
  void SetButtons();
  static float GetPosX();
  static bool IsOneTouch();

  StateMachine<State> StateMachine_;
  Handle<UiRect> Trans_;
  Handle<Group> ZududiCanvasGroup_;
  Handle<Group> DuvCanvasGroup_;
  Handle<Group> ZududiNameCanvasGroup_;
  Handle<Group> DuvNameCanvasGroup_;
  UIFadeController UIFadeController_;
  Curve ArrowAnimCurve_ = Curve::Linear(0, 0, 1, 1);
  Curve AfterDragAnimCurve_ = Curve::Linear(0, 0, 1, 1);
  std::vector<Handle<UiRect>> AdjustTargetsCharactorImages_;
  Handle<Button> RightButton_;
  Handle<Button> LeftButton_;
  UIDef::Chara CurrentChara_ = UIDef::Chara::Zududi;
  bool IsCanTap_ = true;
  FlickManager FlickManager_;
  bool IsHaveZududiSave = false;
  bool IsHaveDuvSave = false;
  Handle<Node> ContinueButton_;
  Handle<Node> EpisodeLoadButton_;
  bool IsExistAnyBackupForZududi_ = false;
  bool IsExistAnyBackupForDuv_ = false;
  float PrePos_ = 0;
  float NextPos_ = LeftMax;
  bool IsFlick_ = false;
  Handle<Node> PageControl_;

  // The drag's start, and the settle's timers and start rate.
  float DragStartX_ = 0;
  float DragStartRate_ = 0;
  GameTimer AfterDragTimer_{0.3f, false};
  float AfterDragStartRate_ = 0;
  GameTimer ArrowTimer_{0.6667f, false};
};

}  // namespace virir
