#pragma once
// The Title screen's controller. The screen opens on the title top; a tap turns to the character
// select, where the player picks one of the two men, reads his detail page, and starts a new game,
// continues, or restores an episode backup; each of the three ends in one change to the main menu.
//
// The title has no state machine: its animators hold its phase. The fade panel's "FadeDefault"
// means ready for input (its two switches return there by themselves, and their clips show the
// character select or bring the title top back); the title top's "TitleStartIn" and
// "TitleStartDefault" mean the back key quits. Most buttons are bound in the scene; the code binds
// only the three back buttons, which also answer the back key.

#include "core/i_scene_event_handler.h"
#include "core/node_component.h"
#include "core/sys_def.h"
#include "core/ui_def.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace virir {

class Animator;
class Button;
class Text;
class UITitleScroll;

class TitleSystem : public NodeComponent, public ISceneEventHandler {
 public:
  /// One on-screen back button that also answers the back key, and neither until it is allowed.
  class TitleButton {
   public:
    void Init(Node* root, std::string_view path);
    void AddTapAction(std::function<void()> action);
    void SetUseAndroidBackButton(bool on) { IsUseAndroidBackBtn_ = on; }
    bool IsUseAndroidBackButton() const { return IsUseAndroidBackBtn_; }
    void CheckAndroidBackButton();
    Button* GetButton() const { return Button_.Get(); }

   private:
    Handle<Button> Button_;
    bool IsUseAndroidBackBtn_ = false;
    std::function<void()> TapAction_;
  };

  static constexpr const char* kVersion = "Version 3.01.01";
  static constexpr const char* kNewGameOverSaveDialog = "dia_1000";
  static constexpr const char* kFirstTimeNoticeDialog = "dia_1002";
  static constexpr const char* kNoBackupDialog = "dia_5000";

  static void Describe(Fields<TitleSystem>& f) {
    f.Handler("PushTitleTop", &TitleSystem::PushTitleTop)
        .Handler("setSelectedCharacterZududi", &TitleSystem::setSelectedCharacterZududi)
        .Handler("setSelectedCharacterDuv", &TitleSystem::setSelectedCharacterDuv)
        .Handler("openCharacterDetail", &TitleSystem::openCharacterDetail)
        .Handler("closeCharacterDetail", &TitleSystem::closeCharacterDetail)
        .Handler("OnNewGame", &TitleSystem::OnNewGame)
        .Handler("OnContinue", &TitleSystem::OnContinue)
        .Handler("OnEpisodeLoad", &TitleSystem::OnEpisodeLoad);
  }

  /// The live title controller, or null.
  static TitleSystem* Instance();
  /// Makes the character select read again which characters have a save and a backup.
  static void Refresh();

  void PushTitleTop();
  void BackTitleTop();
  void setSelectedCharacterZududi();
  void setSelectedCharacterDuv();
  void openCharacterDetail();
  void closeCharacterDetail();
  void OnNewGame();
  void OnContinue();
  void OnEpisodeLoad();
  void StartGameContinue();

  void SceneStart() override;
  void SceneEnd() override;

  UIDef::Chara SelectedCharacter() const { return SelectedCharacter_; }
  bool IsPushedStartOrContinue() const { return IsPushedStartOrContinue_; }
  bool IsOpenDetail() const { return IsOpenDetail_; }
  const std::string& Version() const { return Version_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void updateVersionText();
  void SetActiveFromPath(std::string_view path, bool value);
  void updateCharaSelect();
  void SetTitleCornerButton(bool flag);
  /// The detail page of the selected character, or null for any other value.
  Node* DetailObject() const;
  /// The guards that New Game and Continue share; true when the press may go on.
  bool MayStart();
  void StartNewGame();
  void HandOver(SysDef::InGameStartState start);
  void SwitchChara(UIDef::Chara chara);
  bool IsFadeDefault() const;
  void CheckBackTopAndroid();
  static bool IsNoActiveDialog();

  std::string Version_;
  UIDef::Chara SelectedCharacter_ = UIDef::Chara::Zududi;
  int CharacterNum_ = 0;
  Handle<Button> newGameBtn_;
  Handle<Button> continueBtn_;
  Handle<Text> headerText_;
  Handle<Animator> titleStartAnim_;
  Handle<Animator> fadeAnimator_;
  TitleButton titleBtn_;
  TitleButton zududiBtn_;
  TitleButton duvBtn_;
  bool IsPushedStartOrContinue_ = false;
  Handle<UITitleScroll> Scroll_;
  bool IsOpenDetail_ = false;
};

}  // namespace virir
