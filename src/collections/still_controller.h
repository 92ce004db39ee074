#pragma once
// The full-screen viewer over the phone's screens: one still or item picture at a time. A tap
// zooms a still in and the next tap back out; the back button, which fades away after a while and
// comes back with the next touch, or the back key closes it. A still just collected can show the
// still-get banner over it. Other screens read IsDispStill to hold their own input meanwhile.
//
// One viewer belongs to each scene's interface that shows pictures; its node is hidden until a
// picture opens, and it updates after the corner buttons.

#include "collections/still_man.h"
#include "core/singleton.h"
#include "core/state_machine.h"
#include "engine/anim/curve.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/game_timer.h"
#include "ui/i_item_picture_viewer.h"

#include <string>
#include <string_view>

namespace virir {

class Animator;
class Group;
class UIButton;
class UiImage;

class StillController : public Singleton<StillController>, public IItemPictureViewer {
 public:
  enum class State : int { Init = 0, Wait = 1, WaitToZoom = 2, Zoom = 3, ZoomToWait = 4 };
  static constexpr float kZoomSeconds = 0.1f;
  static constexpr float kItemBackAlpha = 240.f / 255;

  /// The still-get banner over the picture: in, three seconds, out, then hidden.
  class StillGet {
   public:
    enum class State : int { Init = 0, Open = 1, Wait = 2, Close = 3 };
    explicit StillGet(Animator* anim);
    void Open();
    void Close();
    void UpdateState() { StateMachine_.UpdateState(); }
    State Current() const { return StateMachine_.CurrentState(); }

   private:
    Handle<Animator> Anim_;
    StateMachine<State> StateMachine_;
    GameTimer Timer_{3.f, false};
  };

  /// The back button's fade: shown for 2.5 s, faded out over 1 s, back with the next touch.
  class CloseButton {
   public:
    enum class State : int { Init = 0, Open = 1, Wait = 2, Close = 3 };
    explicit CloseButton(Group* group);
    void UpdateState() { StateMachine_.UpdateState(); }
    State Current() const { return StateMachine_.CurrentState(); }

   private:
    void Set(bool input, float alpha);
    bool IsTouched() const;

    Handle<Group> Group_;
    StateMachine<State> StateMachine_;
    GameTimer OpenTimer_{0.25f, false}, WaitTimer_{2.5f, false}, CloseTimer_{1.f, false};
  };

  static void Describe(Fields<StillController>& f);

  bool IsDispStill() const { return IsDispStill_; }
  State CurrentState() const { return StateMachine_.CurrentState(); }
  float SizeFitScale() const { return SizeFitScale_; }
  const StillGet* Banner() const { return StillGetAnim_.get(); }
  const CloseButton* BackFade() const { return CloseButton_.get(); }

  /// A still, with the banner when `isDispGet`; ignored while a picture is shown.
  void OpenStill(const StillMan::StillTableData& data, bool isDispGet);
  /// A still by its sprite name, the banner left as it is.
  void OpenStill(const std::string& stillPath);
  /// An item's picture, never zoomed, over a faintly see-through background.
  void OpenItem(const std::string& stillPath);
  void SetFalseDispStillFlag() { IsDispStill_ = false; }
  /// The back button's action: closes the viewer whenever it is shown.
  void OnBack();

  /// The magnifier of an item dialog: the item whose icon is `iconID` opens its still, its cut-in
  /// or its icon, as its gallery row says. False when nothing opened.
  bool OpenItemPicture(std::string_view iconID) override;

  /// The zoom's easing, from 0 to 1 over a rate from 0 to 1; linear when the template sets none.
  Curve AnimCurve;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool IsTouched() const;
  void Show(bool still, const std::string& sprite, float backAlpha);
  void SetStillScale(float scale);
  float Ease(float rate) const;

  bool IsDispStill_ = false;
  Handle<UiImage> StillImage_;
  Handle<UiImage> ItemImage_;
  Handle<UiImage> BgImage_;
  Handle<UIButton> BackButton_;
  std::unique_ptr<StillGet> StillGetAnim_;
  std::unique_ptr<CloseButton> CloseButton_;
  StateMachine<State> StateMachine_;
  float SizeFitScale_ = 1;
  GameTimer ZoomInTimer_{kZoomSeconds, false}, ZoomOutTimer_{kZoomSeconds, false};
};

}  // namespace virir
