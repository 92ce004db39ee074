#pragma once
// The settings panel: the volumes of music, effects and voices, each with its own switch, one
// switch for all three, auto play and keeping the screen awake. The same panel serves wherever it
// is mounted (the options of the title, the phone's settings app, the pause menus): it reads the
// game-wide options each time it is shown, applies every change to them at once, and writes the
// option record to its file each time it is hidden. Authored inactive, so that showing it is what
// loads it.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class UIButton;
class UIMuteAndSlider;
class UISlider;
class UIToggle;

class SettingUI : public NodeComponent {
 public:
  /// The values being edited. Each play flag is the inverse of the stored mute flag.
  struct SettingInfo {
    int VolumeBgm = 0;
    int VolumeSe = 0;
    int VolumeVoice = 0;
    bool IsPlayBgm = false;
    bool IsPlaySe = false;
    bool IsPlayVoice = false;
    bool IsPlayAll = false;
    bool IsAutoPlay = false;
    bool IsNoSleep = false;

    /// No channel plays with a volume above 0.
    bool IsAllMute() const;
    void LoadFromSaveData();
    /// Pushes the values into the game-wide options; nothing while there are none.
    void SaveData() const;
    void ResetDefault();
  };

  /// The volume that a channel switched on at volume 0 gets.
  static constexpr int StandardVolume = 4;
  static constexpr const char* kResetDialog = "dia_1800";

  static void Describe(Fields<SettingUI>&) {}

  const SettingInfo& Info() const { return Info_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Channel { Bgm, Se, Voice };
  struct ChannelRef {
    int& volume;
    bool& isPlay;
    UIMuteAndSlider* widget;
  };
  ChannelRef Ref(Channel c);
  void OnVolume(Channel c, int index);
  void OnPlayOrMute(Channel c, bool isPlay);
  void OnAllPlay(bool isPlay);
  void OpenResetDialog();
  void Reset();
  void ApplayUI();
  void SetAllPlaySilently();

  Handle<UIButton> Reset_;
  Handle<UIMuteAndSlider> Bgm_;
  Handle<UIMuteAndSlider> Se_;
  Handle<UIMuteAndSlider> Voice_;
  Handle<UIToggle> AllPlay_;
  Handle<UISlider> AutoPlay_;
  Handle<UISlider> NoSleep_;
  SettingInfo Info_;
};

}  // namespace virir
