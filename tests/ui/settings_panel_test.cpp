// The settings panel as the build cooks it, mounted in the real game and worked by a finger: it
// shows the options it finds, every move reaches the game-wide options at once, and hiding it
// writes the option record to its file. With VIRIR_SHOTS set to a folder it also draws itself
// there.

#include "cooked_game.h"
#include "core/node_component.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scale_to_screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"
#include "flow/main_system.h"
#include "flow/pause_manager.h"
#include "offscreen_gl.h"
#include "presentation/sound/sound_man.h"
#include "save/save_data_manager.h"
#include "save/system_records.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/setting_ui.h"
#include "ui/ui_duda_header_tab.h"
#include "ui/ui_man.h"

#include <cstdlib>

namespace virir::test {
namespace {

struct PanelGame {
  std::unique_ptr<OffscreenGl> gl;
  std::unique_ptr<RenderDevice> device;
  std::unique_ptr<CookedGame> game;
  SettingUI* panel = nullptr;

  explicit PanelGame(bool draw) {
    std::string error;
    if (draw) gl = OffscreenGl::Create(error);
    if (gl) device = GlDevice::Create().device;
    game = std::make_unique<CookedGame>(device.get());
    // The game-wide state comes with the common object of the first screen.
    for (int frame = 0; frame < 900 && !MainSystem::Ins(); ++frame) game->Frames(1);
    World& w = game->world();
    // The dialog layer, where the common UI hangs it, for the reset's question.
    if (!DialogSystem::Ins()) {
      auto* common = w.FindPath("Common/CommonCanvas/RootPanel");
      if (common)
        common->Add<NodeComponent>()->CreateFromResources("Prefabs/UI/Common/Dialog", common,
                                                          false);
    }
    Node* canvas = w.CreateNode("Host");
    canvas->KeepAcrossLoads();
    canvas->Add<UiRect>();
    canvas->Add<Canvas>()->SetSortOrder(50);
    canvas->Add<ScaleToScreen>();
    canvas->Add<Raycaster>();
    auto* maker = canvas->Add<NodeComponent>();
    Node* made = maker->CreateFromResources("Prefabs/UI/SettingsUI_Multi", canvas, false);
    if (made) panel = made->Get<SettingUI>();
  }
  MainSystem::OptionConfig Option() const { return MainSystem::Ins()->Option(); }
  Node* At(std::string_view path) { return NodeComponent::GetDeepChildObject(&Root(), path); }
  Node& Root() { return panel->GetNode(); }
  Slider* SliderAt(std::string_view row) { return At(std::string(row) + "/Slider")->Get<Slider>(); }
  bool IsOn(std::string_view toggle) { return At(toggle)->Get<Toggle>()->IsOn(); }
  void Tap(Vec2 at) {
    game->Push(InputEvent::Kind::Down, at);
    game->Push(InputEvent::Kind::Up, at);
  }
  void Tap(std::string_view path) { Tap(At(path)->Get<UiRect>()->ScreenBounds().Center()); }
  /// A press on the slider of a row where its value `v` lies.
  void SetByFinger(std::string_view row, float v) {
    Slider* s = SliderAt(row);
    const Rect track = At(std::string(row) + "/Slider/Track")->Get<UiRect>()->ScreenBounds();
    const float t = (v - s->MinValue()) / (s->MaxValue() - s->MinValue());
    Tap(Vec2(track.x + t * track.w, track.Center().y));
  }
  /// The option record as its file holds it.
  MainSystem::OptionConfig FromFile() {
    SaveDataManager* store = SaveDataManager::I();
    store->LoadSystemData();
    return *store->GetSaveData<Save::Option>()->Config;
  }
};

TEST(SettingsPanel, ShowsTheOptionsItFindsAndAppliesEachMoveAtOnce) {
  PanelGame g(false);
  ASSERT_NE(g.panel, nullptr) << g.game->LoggedError();
  EXPECT_FALSE(g.Root().ActiveSelf()) << "authored hidden";
  // Music at 2, effects at 0 but not muted, voices muted at 5.
  MainSystem::Ins()->SetConfig(2, false, 0, false, 5, true, false, false);
  g.Root().SetActive(true);
  g.game->Frames(3);
  EXPECT_EQ(g.SliderAt("Panel/Item00")->Value(), 2);
  EXPECT_TRUE(g.IsOn("Panel/Item00/ToggleMute"));
  EXPECT_EQ(g.SliderAt("Panel/Item01")->Value(), 0);
  EXPECT_FALSE(g.IsOn("Panel/Item01/ToggleMute")) << "a channel at 0 shows as muted";
  EXPECT_EQ(g.SliderAt("Panel/Item02")->Value(), 0) << "a muted channel shows 0";
  EXPECT_FALSE(g.IsOn("Panel/Item02/ToggleMute"));
  EXPECT_TRUE(g.IsOn("Panel/Item03/ToggleMute")) << "the music plays";
  EXPECT_EQ(g.SliderAt("Panel/Item04")->Value(), 0);

  // Moving the muted voice above 0 switches it on, and the sample speaks.
  g.SetByFinger("Panel/Item02", 3);
  EXPECT_EQ(g.Option().VolumeVoice, 3);
  EXPECT_FALSE(g.Option().IsMuteVoice);
  EXPECT_TRUE(g.IsOn("Panel/Item02/ToggleMute"));
  EXPECT_TRUE(SoundMan::Ins()->IsPlaySampleVoice());

  // Switching on the effects at volume 0 gives them the standard volume.
  g.Tap("Panel/Item01/ToggleMute");
  EXPECT_EQ(g.Option().VolumeSE, SettingUI::StandardVolume);
  EXPECT_FALSE(g.Option().IsMuteSE);
  EXPECT_EQ(g.SliderAt("Panel/Item01")->Value(), SettingUI::StandardVolume);

  // Switching the music off shows 0 and keeps its volume, which comes back with the switch.
  g.Tap("Panel/Item00/ToggleMute");
  EXPECT_TRUE(g.Option().IsMuteBGM);
  EXPECT_EQ(g.Option().VolumeBGM, 2);
  EXPECT_EQ(g.SliderAt("Panel/Item00")->Value(), 0);
  g.Tap("Panel/Item00/ToggleMute");
  EXPECT_FALSE(g.Option().IsMuteBGM);
  EXPECT_EQ(g.SliderAt("Panel/Item00")->Value(), 2);

  // Moving a slider to 0 mutes its channel.
  g.SetByFinger("Panel/Item00", 0);
  EXPECT_EQ(g.Option().VolumeBGM, 0);
  EXPECT_TRUE(g.Option().IsMuteBGM);

  // The two switches.
  g.SetByFinger("Panel/Item04", 1);
  g.SetByFinger("Panel/Item05", 1);
  EXPECT_TRUE(g.Option().IsAutoPlay);
  EXPECT_TRUE(g.Option().IsNoSleep);
  g.SetByFinger("Panel/Item05", 0);
  EXPECT_FALSE(g.Option().IsNoSleep);
  EXPECT_EQ(g.game->LoggedError(), "");
}

TEST(SettingsPanel, TheAllSwitchMutesAndRestoresWithoutTouchingTheVolumes) {
  PanelGame g(false);
  ASSERT_NE(g.panel, nullptr) << g.game->LoggedError();
  MainSystem::Ins()->SetConfig(3, false, 1, false, 0, false, false, false);
  g.Root().SetActive(true);
  g.game->Frames(3);
  g.Tap("Panel/Item03/ToggleMute");
  EXPECT_TRUE(g.Option().IsMuteBGM && g.Option().IsMuteSE && g.Option().IsMuteVoice);
  EXPECT_EQ(g.Option().VolumeBGM, 3);
  EXPECT_EQ(g.SliderAt("Panel/Item00")->Value(), 0);
  g.Tap("Panel/Item03/ToggleMute");
  EXPECT_FALSE(g.Option().IsMuteBGM || g.Option().IsMuteSE || g.Option().IsMuteVoice);
  EXPECT_EQ(g.SliderAt("Panel/Item00")->Value(), 3);
  EXPECT_EQ(g.SliderAt("Panel/Item01")->Value(), 1);
  EXPECT_EQ(g.Option().VolumeVoice, 0) << "the voice stays at 0";

  // With every volume at 0 the all switch turned on leaves everything silent; the next change of
  // a channel shows it off.
  g.Root().SetActive(false);
  MainSystem::Ins()->SetConfig(0, false, 0, false, 0, false, false, false);
  g.Root().SetActive(true);
  g.game->Frames(3);
  EXPECT_FALSE(g.IsOn("Panel/Item03/ToggleMute"));
  g.Tap("Panel/Item03/ToggleMute");
  EXPECT_TRUE(g.IsOn("Panel/Item03/ToggleMute"));
  EXPECT_EQ(g.Option().VolumeBGM + g.Option().VolumeSE + g.Option().VolumeVoice, 0);
  g.Tap("Panel/Item01/ToggleMute");  // the effects' switch shows off: on, at the standard volume
  g.Tap("Panel/Item01/ToggleMute");  // and off again
  EXPECT_FALSE(g.IsOn("Panel/Item03/ToggleMute"));
  EXPECT_EQ(g.game->LoggedError(), "");
}

TEST(SettingsPanel, ResetsAfterAskingWritesTheFileWhenHiddenAndWorksUnderThePause) {
  PanelGame g(std::getenv("VIRIR_SHOTS") != nullptr);
  ASSERT_NE(g.panel, nullptr) << g.game->LoggedError();
  MainSystem::Ins()->SetConfig(1, true, 2, false, 5, false, true, true);
  g.Root().SetActive(true);
  g.game->Frames(3);
  UIDudaHeaderTab* tab = UIMan::DudaHeaderTab();
  ASSERT_NE(tab, nullptr) << "the phone's bar is on the common screen";
  EXPECT_TRUE(tab->GetNode().ActiveSelf()) << "the panel's own tab shows";
  EXPECT_EQ(tab->ButtonList().size(), 1u);
  if (const char* dir = std::getenv("VIRIR_SHOTS")) {
    if (auto image = g.game->game().GetEngine().GetPresenter().Shot()) {
      std::string error;
      EXPECT_TRUE(WritePng(*image, std::string(dir) + "/settings_panel.png", &error)) << error;
    }
  }

  PauseManager::Pause();
  g.Tap("Panel/DefaultBtn/Button");
  DialogController* dialog = DialogSystem::GetLatestDialogController();
  ASSERT_NE(dialog, nullptr) << "the reset asks first";
  g.game->Frames(10);
  g.Tap(dialog->ButtonAt(0)->GetNode().Get<UiRect>()->ScreenBounds().Center());
  g.game->Frames(10);
  PauseManager::Resume();
  const MainSystem::OptionConfig o = g.Option();
  EXPECT_EQ(o.VolumeBGM, 4);
  EXPECT_EQ(o.VolumeSE, 4);
  EXPECT_EQ(o.VolumeVoice, 4);
  EXPECT_FALSE(o.IsMuteBGM || o.IsMuteSE || o.IsMuteVoice);
  EXPECT_FALSE(o.IsAutoPlay || o.IsNoSleep);
  EXPECT_EQ(g.SliderAt("Panel/Item00")->Value(), 4);
  EXPECT_TRUE(g.IsOn("Panel/Item00/ToggleMute"));

  g.SetByFinger("Panel/Item01", 2);
  g.Root().SetActive(false);
  EXPECT_FALSE(tab->GetNode().ActiveSelf()) << "the tab bar closes with the panel";
  const MainSystem::OptionConfig file = g.FromFile();
  EXPECT_EQ(file.VolumeSE, 2);
  EXPECT_EQ(file.VolumeBGM, 4);
  EXPECT_FALSE(file.IsMuteBGM);
  EXPECT_EQ(g.game->LoggedError(), "");
}

}  // namespace
}  // namespace virir::test
