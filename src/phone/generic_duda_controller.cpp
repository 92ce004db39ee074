#include "phone/generic_duda_controller.h"

#include "core/list_ex.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "phone/anim_state_virir_chara.h"
#include "phone/duda_man.h"
#include "phone/tutorial_man.h"
#include "presentation/sound/sound_man.h"
#include "ui/localization.h"
#include "ui/text_replace.h"
#include "ui/ui_button.h"

namespace virir {

namespace {

constexpr std::string_view kTapKey = "yxk_cs_GenericDudaController_duda";

std::string WithLineBreaks(std::string text) {
  for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1))
    text.replace(at, 4, "\n");
  return text;
}

}  // namespace

// Set up on first use rather than at its start: the home screen may switch it to the tutorial's
// mode in the very frame it first shows, before it would have started, and its enable comes
// before its start too.
void GenericDudaController::OnStart() { Setup(); }

void GenericDudaController::OnEnable() {
  Setup();
  UpdateDudaText();
}

void GenericDudaController::Setup() {
  if (IsSetup_) return;
  IsSetup_ = true;
  Anim_.Reset(GetDeepChildComponent<Animator>("VIRIRChara"));
  DudaButton_.Reset(AddDeepChildComponentIfNothing<UIButton>("VIRIRChara"));
  TextButton_.Reset(AddDeepChildComponentIfNothing<UIButton>("T_Area/Button"));
  MsgText_.Reset(GetDeepChildComponent<Text>("T_Area/Text"));
  if (UIButton* b = TextButton_.Get())
    b->SetupAction([this] {
      SoundMan::RequestSE(SoundDefine::SEList::UI_DUDA_VOICELOW);
      UpdateDudaText();
    });
  if (UIButton* b = DudaButton_.Get())
    b->SetupAction([this] {
      if (StateMachine_.CurrentState() != State::Duda) StateMachine_.SetState(State::Duda);
    });

  StateMachine_.Add(State::Init, Actions{});
  StateMachine_.Add(State::Normal, {.update = [this] {
                      if (MsgRefreshTimer_.Update()) UpdateDudaText();
                      // Held each frame: the animator forgets its parameters whenever it is
                      // switched off, and may be switched on after the line was picked.
                      const DudaMan* duda = DudaMan::Ins();
                      if (Animator* a = Anim_.Get(); a && duda)
                        a->SetBool("isNew", duda->IsNotice());
                    }});
  StateMachine_.Add(
      State::Duda,
      {.enter =
           [this](State previous) {
             SoundMan::RequestSE(SoundDefine::SEList::UI_DUDA_BOYOYON);
             TapTimer_.ResetTime(kTapSeconds);
             if (Animator* a = Anim_.Get()) a->SetTrigger("onTap");
             SavedText_ = BubbleText();
             std::string line = localization::GetInstance().getKey(kTapKey);
             SetBubble(WithLineBreaks(std::move(line)));
             PreState_ = previous;
           },
       .update =
           [this] {
             if (!TapTimer_.Update()) return;
             const Animator* a = Anim_.Get();
             if (a && AnimState_VIRIRChara::GetCurrentState(*a) ==
                          AnimState_VIRIRChara::States::Base_Layer_DudaHead)
               return;
             StateMachine_.SetState(PreState_ == State::Tutorial ? State::Tutorial : State::Normal);
           },
       .exit = [this](State) { SetBubble(SavedText_); }});
  StateMachine_.Add(State::Tutorial, {.enter = [this](State) { SetBubble(TutorialText_); },
                                      .exit = [this](State) { UpdateDudaText(); }});
  StateMachine_.SetState(State::Normal);
}

void GenericDudaController::SetNormalState() {
  Setup();
  StateMachine_.SetState(State::Normal);
}

void GenericDudaController::SetTutorialState() {
  Setup();
  StateMachine_.SetState(State::Tutorial);
}

void GenericDudaController::SetTutorialData() {
  const TutorialMan* tutorial = TutorialMan::Ins();
  if (!tutorial || tutorial->TextDataList().empty()) return;
  TutorialText_ = TextReplace::ReplaceStr(tutorial->TextDataList().back().Text);
}

void GenericDudaController::UpdateDudaText() {
  if (StateMachine_.CurrentState() != State::Normal) return;
  MsgRefreshTimer_.ResetTime(kRefreshSeconds);
  DudaMan* duda = DudaMan::Ins();
  if (!duda) return;
  duda->UpdateSpeakList();
  std::vector<std::string> lines = duda->SpeakList();
  SetBubble(lines.empty() ? std::string() : TextReplace::ReplaceStr(ListEx::pop_random(lines)));
  if (Animator* a = Anim_.Get()) a->SetBool("isNew", duda->IsNotice());
}

void GenericDudaController::SetBubble(std::string text) {
  // The talk marks its key words in gold for the dark text window. On the paper bubble gold reads
  // at 1.6:1, too faint; there the same words take a deep amber (5:1).
  static constexpr std::string_view kGold = "<color=gold>";
  static constexpr std::string_view kOnPaper = "<color=\"#99590AFF\">";
  for (size_t at = text.find(kGold); at != std::string::npos; at = text.find(kGold, at))
    text.replace(at, kGold.size(), kOnPaper);
  if (Text* t = MsgText_.Get()) t->SetText(std::move(text));
}

std::string GenericDudaController::BubbleText() const {
  const Text* t = MsgText_.Get();
  return t ? t->GetText() : std::string();
}

}  // namespace virir
