/*
 * Keeps an edited copy of the game-wide options in step with the panel's widgets. Showing the
 * panel loads the copy and pushes it to the widgets; widget callbacks then change the copy,
 * recompute the combined switch where a single channel changed, and hand the values back to the
 * game-wide options. The three sound channels share their handlers through Ref, which pairs each
 * channel's values with its widget. Hiding the panel pushes the values once more and then asks the
 * store to write them.
 */
#include "ui/setting_ui.h"

#include "core/platform_log.h"
#include "flow/main_system.h"
#include "presentation/sound/sound_man.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/ui_button.h"
#include "ui/ui_duda_header_tab.h"
#include "ui/ui_man.h"
#include "ui/ui_mute_and_slider.h"
#include "ui/ui_slider.h"
#include "ui/ui_toggle.h"

namespace virir {

namespace {

// The sample that a voice volume change plays, in the voice of the character being played.
constexpr const char* kSampleVoiceFirst = "vo1_tel90_017";
constexpr const char* kSampleVoiceSecond = "vo2_aa007_06";

constexpr const char* kTabName = "設定";

}  // namespace

// A channel counts as heard only if it is switched on and its volume is above 0: music on at 0
// with the other two switched off is all mute.
bool SettingUI::SettingInfo::IsAllMute() const {
  return !((IsPlayBgm && VolumeBgm > 0) || (IsPlaySe && VolumeSe > 0) ||
           (IsPlayVoice && VolumeVoice > 0));
}

void SettingUI::SettingInfo::LoadFromSaveData() {
  MainSystem* main = MainSystem::Ins();
  // Without the game-wide state the values keep what they held before.
  if (!main) {
    PlatformLogError("settings panel: no game-wide state to read the options from");
    return;
  }
  const MainSystem::OptionConfig& o = main->Option();
  VolumeBgm = o.VolumeBGM;
  VolumeSe = o.VolumeSE;
  VolumeVoice = o.VolumeVoice;
  IsPlayBgm = !o.IsMuteBGM;
  IsPlaySe = !o.IsMuteSE;
  IsPlayVoice = !o.IsMuteVoice;
  // Derived from the channels rather than read, and SaveData does not pass it on; it has to follow
  // the six assignments above, which it depends on.
  IsPlayAll = !IsAllMute();
  IsAutoPlay = o.IsAutoPlay;
  IsNoSleep = o.IsNoSleep;
}

void SettingUI::SettingInfo::SaveData() const {
  if (MainSystem* main = MainSystem::Ins())
    main->SetConfig(VolumeBgm, !IsPlayBgm, VolumeSe, !IsPlaySe, VolumeVoice, !IsPlayVoice,
                    IsAutoPlay, IsNoSleep);
}

void SettingUI::SettingInfo::ResetDefault() {
  VolumeBgm = VolumeSe = VolumeVoice = StandardVolume;
  IsPlayBgm = IsPlaySe = IsPlayVoice = true;
  IsAutoPlay = false;
  IsNoSleep = false;
  // Comes out true here, since all channels are on at StandardVolume, which is above 0.
  IsPlayAll = !IsAllMute();
}

void SettingUI::OnCreate() {
  // The reset button sits at one of two places depending on the panel's layout; the first path
  // wins where it exists.
  Reset_.Reset(GetDeepChildObject("Panel/DefaultBtn/Button")
                   ? AddDeepChildComponent<UIButton>("Panel/DefaultBtn/Button")
                   : AddDeepChildComponent<UIButton>("Panel/Head00/Button"));
  Bgm_.Reset(AddDeepChildComponent<UIMuteAndSlider>("Panel/Item00"));
  Se_.Reset(AddDeepChildComponent<UIMuteAndSlider>("Panel/Item01"));
  Voice_.Reset(AddDeepChildComponent<UIMuteAndSlider>("Panel/Item02"));
  AllPlay_.Reset(AddDeepChildComponent<UIToggle>("Panel/Item03/ToggleMute"));
  AutoPlay_.Reset(AddDeepChildComponent<UISlider>("Panel/Item04/Slider"));
  NoSleep_.Reset(AddDeepChildComponent<UISlider>("Panel/Item05/Slider"));

  if (UIButton* reset = Reset_.Get()) reset->SetupAction([this] { OpenResetDialog(); });
  // The channel is captured by value, so each widget's callbacks keep reporting their own channel
  // after the loop ends.
  for (Channel c : {Channel::Bgm, Channel::Se, Channel::Voice}) {
    if (UIMuteAndSlider* w = Ref(c).widget)
      w->Setup([this, c](int index) { OnVolume(c, index); },
               [this, c](bool isPlay) { OnPlayOrMute(c, isPlay); });
  }
  if (UIToggle* all = AllPlay_.Get()) all->SetupAction([this](bool on) { OnAllPlay(on); });
  // Builds the callback for a two-position slider from a pointer to the flag it drives: position 1
  // sets the flag, any other clears it.
  auto onSwitch = [this](bool SettingInfo::*flag) {
    return [this, flag](int index) {
      Info_.*flag = index == 1;
      Info_.SaveData();
      SoundMan::RequestNonPausableSE(SoundDefine::SEList::UI_OK, nullptr);
    };
  };
  if (UISlider* s = AutoPlay_.Get()) s->Setup(onSwitch(&SettingInfo::IsAutoPlay));
  if (UISlider* s = NoSleep_.Get()) s->Setup(onSwitch(&SettingInfo::IsNoSleep));
}

void SettingUI::OnEnable() {
  // Loading comes before ApplayUI, which would otherwise show the values of the previous showing.
  Info_.LoadFromSaveData();
  ApplayUI();
  // The phone's header tab bar shows the panel's one tab wherever there is a bar.
  if (UIDudaHeaderTab* tab = UIMan::DudaHeaderTab()) {
    tab->Open();
    tab->ClearAndCreatePanel(kTabName);
  }
  if (CornerButton* corner = CornerButton::Ins())
    corner->setButtonLock(CornerButton::ButtonType::Back, false);
}

void SettingUI::OnDisable() {
  // The values reach the game-wide options before the store is asked to save the option record.
  Info_.SaveData();
  if (SaveDataManager* store = SaveDataManager::I()) store->Save<Save::Option>("");
  if (UIDudaHeaderTab* tab = UIMan::DudaHeaderTab()) tab->Close();
}

// The volume and the flag are references into Info_, so a handler that writes through the result
// edits the panel's values directly. The widget may be null, and callers check it.
SettingUI::ChannelRef SettingUI::Ref(Channel c) {
  switch (c) {
    case Channel::Bgm:
      return {Info_.VolumeBgm, Info_.IsPlayBgm, Bgm_.Get()};
    case Channel::Se:
      return {Info_.VolumeSe, Info_.IsPlaySe, Se_.Get()};
    case Channel::Voice:
      // Voice leaves the switch for the return below it, which gives the function a result on
      // every path.
      break;
  }
  return {Info_.VolumeVoice, Info_.IsPlayVoice, Voice_.Get()};
}

// Volume and switch are kept consistent: moving a muted channel to 3 switches it on, and moving it
// to 0 marks it as not playing.
void SettingUI::OnVolume(Channel c, int index) {
  ChannelRef ch = Ref(c);
  if (index > 0 && !ch.isPlay) {
    ch.isPlay = true;
    if (ch.widget) ch.widget->SetPlayOrMute(true);
  }
  ch.volume = index;
  if (index == 0) ch.isPlay = false;
  // Has to come after the volume and flag are final, because the combined switch is computed from
  // them.
  SetAllPlaySilently();
  Info_.SaveData();
  // Effects and voices answer with a sound of their own kind; a music change requests none.
  switch (c) {
    case Channel::Bgm:
      break;
    case Channel::Se:
      SoundMan::RequestNonPausableSE(SoundDefine::SEList::UI_OK, nullptr);
      break;
    case Channel::Voice:
      SoundMan::PlaySampleVoice(UIMan::CurrentChara() != UIDef::Chara::Zududi ? kSampleVoiceSecond
                                                                              : kSampleVoiceFirst);
      break;
  }
}

void SettingUI::OnPlayOrMute(Channel c, bool isPlay) {
  ChannelRef ch = Ref(c);
  // Switching on a channel at volume 0 would leave it silent, so it gets StandardVolume: 0 becomes
  // 4, while a channel at 2 stays at 2.
  if (isPlay && ch.volume == 0) {
    ch.volume = StandardVolume;
    if (ch.widget) ch.widget->SetSlider(StandardVolume, true);
  }
  ch.isPlay = isPlay;
  SetAllPlaySilently();
  Info_.SaveData();
}

// The volumes stay as they are, and the switch is not recomputed: turned on with every volume at
// 0 it shows on while nothing sounds, until the next change of a channel.
void SettingUI::OnAllPlay(bool isPlay) {
  for (Channel c : {Channel::Bgm, Channel::Se, Channel::Voice}) {
    ChannelRef ch = Ref(c);
    if (ch.widget) ch.widget->SetPlayOrMute(isPlay);
    ch.isPlay = isPlay;
  }
  Info_.SaveData();
}

void SettingUI::OpenResetDialog() {
  // Nothing is reset yet; Reset is handed over as the first of the dialog's callbacks and the
  // other three stay empty.
  DialogSystem::CreateDialog(kResetDialog, {[this] { Reset(); }, nullptr, nullptr, nullptr});
  SoundMan::RequestNonPausableSE(SoundDefine::SEList::UI_MENUBEEP, nullptr);
}

void SettingUI::Reset() {
  Info_.ResetDefault();
  ApplayUI();
  // The defaults go to the game-wide options at once, not only when the panel is hidden.
  Info_.SaveData();
}

void SettingUI::ApplayUI() {
  for (Channel c : {Channel::Bgm, Channel::Se, Channel::Voice}) {
    ChannelRef ch = Ref(c);
    if (ch.widget) ch.widget->SetSliderAndMute(ch.volume, ch.isPlay);
  }
  if (UIToggle* all = AllPlay_.Get()) all->SetOnOff(Info_.IsPlayAll);
  if (UISlider* s = AutoPlay_.Get()) s->SetSlider(Info_.IsAutoPlay);
  if (UISlider* s = NoSleep_.Get()) s->SetSlider(Info_.IsNoSleep);
}

// The combined switch is on while at least one channel is heard: with only voices playing at 3,
// muting them turns it off.
void SettingUI::SetAllPlaySilently() {
  Info_.IsPlayAll = !Info_.IsAllMute();
  if (UIToggle* all = AllPlay_.Get()) all->SetOnOff(Info_.IsPlayAll);
}

}  // namespace virir
