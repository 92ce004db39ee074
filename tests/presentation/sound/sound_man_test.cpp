#include "sound_fixture.h"

#include "presentation/sound/bgm_controller.h"
#include "presentation/sound/event_se_receiver.h"
#include "presentation/sound/i_monitoring_focus.h"
#include "presentation/sound/on_click_se.h"
#include "presentation/sound/play_se.h"
#include "presentation/sound/se_controller.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using State = SoundControllerBase::State;

// Effects: a one-shot, a loop that fades in with its stop and a control row of no length, the
// room ambience by time of day, and a clip that the settings route to the music group.
constexpr std::string_view kSE =
    "0,,,Stop,None,,Fade,0,0.1,ALLSTOP,-1,0\n"
    "1,tap,,,PlayEnd,,None,0,0,,-1,0\n"
    "2,loop,,,None,○,Fade,0.5,2.0,,3,0\n"
    "3,loop,,Stop,VolEnd,,Fade,0,1.0,,-1,0\n"
    "4,loop,,Control,VolEnd,,Fade,0.2,0,,3,0\n"
    "5,pre,,,PlayEnd,,None,0,0,,-1,1\n"
    "11,day,,,None,○,None,0,0,PLAY_ROOMBGM_DAYTIME,12,0\n"
    "12,day,,Stop,None,,None,0,0,,-1,0\n"
    "13,,,,None,,None,0,0,PLAY_ROOMBGM,-1,0\n"
    "14,,,Stop,None,,None,0,0,STOP_ROOMBGM,-1,0\n"
    "79,night,,,None,○,None,0,0,PLAY_ROOMBGM_NIGHT,80,0\n"
    "80,night,,Stop,None,,None,0,0,,-1,0\n"
    "214,tap,,,None,,None,0,0,,-1,0\n";
constexpr std::string_view kBGM =
    "0,,,Stop,None,,None,0,0,,,ALLSTOP,-1\n"
    "2,song,,,None,○,Fade,1.0,1.0,,,,3\n"
    "3,song,,Stop,VolEnd,,Fade,0,1.0,,,,-1\n"
    "5,jingle,,,None,,None,0,0,,,,-1\n";
constexpr std::string_view kSetting = "song,,BGM\njingle,,SE\n";

struct Booted : SoundGame {
  Booted() {
    Tables(kSE, kBGM, kSetting);
    Clip("Sound/SE/tap", 0.5);
    Clip("Sound/SE/loop", 1.0);
    Clip("Sound/SE/pre", 0.3);
    Clip("Sound/SE/day", 1.0);
    Clip("Sound/SE/night", 1.0);
    Clip("Sound/BGM/song", 2.0);
    Clip("Sound/BGM/jingle", 0.3);
    Boot();
  }
  SEController* SE(size_t i) { return man->SEs()[i].Get(); }
  BGMController* BGM(size_t i) { return man->BGMs()[i].Get(); }
};

TEST(SoundMan, StartsAtTheSourcesNextFrameAndCallsBackAtThePlayEnd) {
  Booted g;
  int ended = 0;
  SoundMan::RequestSE(1, [&] { ++ended; });
  EXPECT_TRUE(g.SE(0)->IsPlayRequest());
  EXPECT_FALSE(g.SE(0)->Source().IsPlaying());
  g.Frame();
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.5f * kLevel4, 0.01f);
  g.Seconds(0.4f);
  EXPECT_EQ(ended, 0);
  g.Seconds(0.3f);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(g.SE(0)->IsIdle());
  EXPECT_EQ(g.RecentPeak(0.1f), 0);
}

TEST(SoundMan, FadesInAndOutOnTheMixedSamples) {
  Booted g;
  SoundMan::RequestSE(2, nullptr);
  g.Frames(2);
  EXPECT_LT(g.RecentPeak(kFrame), 0.03f);  // a fade starts from silence
  g.Seconds(1.0f);
  // Half way to 0.5 of a 0.5 tone, through the group at level 4.
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.125f * kLevel4, 0.015f);
  g.Seconds(1.2f);
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.25f * kLevel4, 0.005f);
  EXPECT_EQ(g.SE(0)->CurrentState(), State::Play);

  int faded = 0;
  SoundMan::RequestSE(3, [&] { ++faded; });
  g.Seconds(0.5f);
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.125f * kLevel4, 0.015f);
  EXPECT_EQ(faded, 0);
  g.Seconds(0.6f);
  EXPECT_EQ(faded, 1);
  EXPECT_EQ(g.RecentPeak(0.1f), 0);
  EXPECT_TRUE(g.SE(0)->IsIdle());
}

TEST(SoundMan, AFadeOfNoLengthJumpsToItsTargetAndEnds) {
  Booted g;
  SoundMan::RequestSE(2, nullptr);
  g.Seconds(2.5f);
  int done = 0;
  SoundMan::RequestSE(4, [&] { ++done; });
  g.Frames(2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(g.SE(0)->CurrentState(), State::Play);
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.1f * kLevel4, 0.005f);
}

TEST(SoundMan, RefusesAStopOfASourceThatIsAlreadyStopping) {
  Booted g;
  SoundMan::RequestSE(2, nullptr);
  g.Seconds(0.5f);
  SoundMan::RequestSE(3, nullptr);
  int refused = 0;
  SoundMan::RequestSE(3, [&] { ++refused; });
  EXPECT_EQ(refused, 1);  // no busy source plays the clip any more
  EXPECT_EQ(g.SE(0)->CurrentState(), State::Stop);
}

TEST(SoundMan, PausesEffectsWhileMusicPlaysOnAndResumesThem) {
  Booted g;
  SoundMan::RequestBGM(2, nullptr);
  SoundMan::RequestSE(2, nullptr);
  g.Seconds(0.5f);
  SoundMan::Pause();
  const double effect_at = g.SE(0)->Source().Time();
  const double music_at = g.BGM(0)->Source().Time();
  g.Seconds(0.5f);
  EXPECT_EQ(g.SE(0)->Source().Time(), effect_at);
  EXPECT_GT(g.BGM(0)->Source().Time(), music_at);
  EXPECT_GT(g.RecentPeak(kFrame), 0.2f);  // the music is still heard

  // A new effect plays through the pause; the paused one waits.
  int tapped = 0;
  SoundMan::RequestSE(1, [&] { ++tapped; });
  g.Seconds(0.7f);
  EXPECT_EQ(tapped, 1);
  EXPECT_EQ(g.SE(0)->Source().Time(), effect_at);

  SoundMan::Resume();
  g.Frame();
  EXPECT_GT(g.SE(0)->Source().Time(), effect_at);
}

TEST(SoundMan, ResumeStartsMusicHandedToASourcePausedAsAnEffect) {
  Booted g;
  // The settings route this music clip to the effects, so its source takes the type SE.
  SoundMan::RequestBGM(5, nullptr);
  g.Seconds(0.6f);
  ASSERT_TRUE(g.BGM(0)->IsIdle());
  ASSERT_EQ(g.BGM(0)->SoundType(), SoundDefineType::SE);
  SoundMan::Pause();
  SoundMan::RequestBGM(2, nullptr);
  ASSERT_EQ(g.BGM(0)->SoundType(), SoundDefineType::BGM);
  g.Seconds(0.3f);
  EXPECT_FALSE(g.BGM(0)->Source().IsPlaying());  // it waits for the resume
  SoundMan::Resume();
  g.Seconds(1.2f);
  EXPECT_TRUE(g.BGM(0)->Source().IsPlaying());
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.5f * kLevel4, 0.01f);
}

TEST(SoundMan, NonPausableEffectsPlayThroughThePause) {
  Booted g;
  SoundMan::RequestNonPausableSE(SoundDefine::SEList(2), nullptr);
  g.Frame();
  SoundMan::Pause();
  const double at = g.SE(0)->Source().Time();
  g.Frames(3);
  EXPECT_GT(g.SE(0)->Source().Time(), at);
  SoundMan::Resume();
}

TEST(SoundMan, RoomAmbienceFollowsTheTimeOfDayAndStopsInTheFrameItStarts) {
  Booted g;
  ASSERT_EQ(g.main->TimeZoneNow(), TimeZone::Night);
  SoundMan::RequestSE(13, nullptr);
  EXPECT_EQ(g.SE(0)->CurrentName(), "night");
  EXPECT_EQ(g.SE(0)->soundGroupTag(), "ROOMBGM");
  g.Seconds(0.5f);
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.5f * kLevel4, 0.01f);
  SoundMan::RequestSE(14, nullptr);
  g.Frames(3);
  EXPECT_TRUE(g.SE(0)->IsIdle());
  EXPECT_EQ(g.RecentPeak(kFrame), 0);

  // A stop in the very frame of the play already finds the source: nothing is ever heard.
  SoundMan::RequestSE(13, nullptr);
  SoundMan::RequestSE(14, nullptr);
  g.Seconds(0.5f);
  EXPECT_EQ(g.RecentPeak(0.5f), 0);
  for (size_t i = 0; i < g.man->SEs().size(); ++i) EXPECT_TRUE(g.SE(i)->IsIdle());

  // By day the other row plays; an ordinary request of it only answers.
  g.main->ProgressTimeZoneToMorning();
  ASSERT_EQ(g.main->TimeZoneNow(), TimeZone::Morning);
  SoundMan::RequestSE(13, nullptr);
  EXPECT_EQ(g.SE(0)->CurrentName(), "day");
  int answered = 0;
  SoundMan::RequestSE(11, [&] { ++answered; });
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(g.SE(1)->IsIdle());
  SoundMan::RequestSEForced(SoundDefine::SEList2::ENV_MYROOM_PLAY_DAY, nullptr);
  EXPECT_EQ(g.SE(1)->CurrentName(), "day");
}

TEST(SoundMan, OptionsSetTheMixerAndTheMixedLevel) {
  Booted g;
  EXPECT_EQ(g.GroupDb("BGMVolume"), -4);  // level 4 by default
  EXPECT_EQ(g.GroupDb("VoiceVolume"), 0);
  MainSystem::OptionConfig& o = g.Options();
  o.VolumeBGM = 2;
  o.IsMuteSE = true;
  o.VolumeVoice = 5;
  g.Frame();
  EXPECT_EQ(g.GroupDb("BGMVolume"), -12);
  EXPECT_EQ(g.GroupDb("SEVolume"), -80);
  EXPECT_EQ(g.GroupDb("VoiceVolume"), 4);

  SoundMan::RequestBGM(2, nullptr);
  SoundMan::RequestSE(2, nullptr);
  g.Seconds(2.5f);
  // Only the music is heard, 12 dB down: 0.5 x 10^(-12/20).
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.126f, 0.005f);

  o.IsMuteSE = false;
  o.VolumeSE = 5;
  o.IsMuteBGM = true;
  g.Seconds(0.2f);
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.25f, 0.01f);  // the effect alone, at its row's 0.5

  // A level that no options screen gives is reported and changes nothing.
  o.IsMuteBGM = false;
  o.VolumeBGM = 9;
  g.errors.clear();
  g.Frame();
  EXPECT_EQ(g.GroupDb("BGMVolume"), -80);
  EXPECT_FALSE(g.errors.empty());
}

TEST(SoundMan, GrowsThePoolWhenAllAreBusyAndTrimsItWhenIdle) {
  Booted g;
  for (int i = 0; i < 11; ++i) SoundMan::RequestSE(1, nullptr);
  ASSERT_EQ(g.man->SEs().size(), 11u);
  EXPECT_EQ(g.SE(10)->GetNode().Name(), "SESource_10");
  g.Frame();
  EXPECT_EQ(g.man->SEs().size(), 11u);

  // A stop reaches the first copy only.
  SoundMan::RequestSE(2, nullptr);
  SoundMan::RequestSE(2, nullptr);
  g.Seconds(0.8f);
  SoundMan::RequestSE(3, nullptr);
  g.Seconds(1.2f);
  size_t looping = 0;
  for (const auto& s : g.man->SEs()) looping += s->CurrentName() == "loop" && s->IsBusy();
  EXPECT_EQ(looping, 1u);
  EXPECT_EQ(g.man->SEs().size(), 10u);
}

TEST(SoundMan, DoesNotStartMusicTwiceButRestartsItWhileItFadesOut) {
  Booted g;
  int answered = 0;
  SoundMan::RequestBGM(2, nullptr);
  SoundMan::RequestBGM(2, [&] { ++answered; });
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(g.BGM(1)->IsIdle());
  EXPECT_EQ(g.man->PlayingBGMs(), std::vector<std::string>{"song"});
  g.Seconds(0.5f);
  SoundMan::RequestBGM(3, nullptr);
  SoundMan::RequestBGM(2, nullptr);
  EXPECT_FALSE(g.BGM(1)->IsIdle());
  g.Seconds(1.5f);
  EXPECT_TRUE(g.BGM(0)->IsIdle());
  EXPECT_TRUE(g.BGM(1)->Source().IsPlaying());
}

TEST(SoundMan, StopAllStopsEverythingAndOnSilenceCallsNothing) {
  Booted g;
  SoundMan::StopAll();
  g.Frame();
  for (const auto& s : g.man->SEs()) EXPECT_TRUE(s->IsIdle());
  SoundMan::RequestBGM(2, nullptr);
  SoundMan::RequestSE(2, nullptr);
  g.Seconds(0.5f);
  SoundMan::StopAll();
  g.Seconds(1.2f);  // both fade out through their stop rows
  EXPECT_TRUE(g.BGM(0)->IsIdle());
  EXPECT_TRUE(g.SE(0)->IsIdle());
  EXPECT_EQ(g.RecentPeak(kFrame), 0);
}

TEST(SoundMan, PreloadedEffectsComeFromTheClipPool) {
  Booted g;
  AudioClipPool* pool = AudioClipPool::Ins();
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->SECount(), 1u);
  EXPECT_TRUE(pool->GetSEClip("pre"));
  SoundMan::RequestSE(5, nullptr);
  g.Frame();
  EXPECT_EQ(g.SE(0)->Source().clip, pool->GetSEClip("pre"));
}

TEST(SoundMan, UnknownIdsAndMissingClipsOnlyAnswer) {
  Booted g;
  int answered = 0;
  SoundMan::RequestSE(999, [&] { ++answered; });
  SoundMan::RequestBGM(999, [&] { ++answered; });
  EXPECT_EQ(answered, 2);
}

struct MonitoringDouble : Component, IMonitoringFocus {
  bool focus = false;
  bool IsMonitoringSceneFocus() const override { return focus; }
};

TEST(SoundMan, AnimationEventsPlayTheirEffectUnlessDummyOrOutOfTheMonitoringScene) {
  Booted g;
  auto* plain = g.world->CreateNode("Plain")->Add<EventSeReceiver>();
  auto* dummy = g.world->CreateNode("Dummy")->Add<EventSeReceiver>();
  dummy->isDummy = true;
  auto* watch = g.world->CreateNode("Watch")->Add<EventSeReceiver>();
  watch->isMonitoring = true;
  auto busy = [&] {
    size_t n = 0;
    for (const auto& s : g.man->SEs()) n += !s->IsIdle();
    return n;
  };
  dummy->EventSe(1);
  watch->EventSe(1);  // no monitoring scene at all
  EXPECT_EQ(busy(), 0u);
  auto* monitoring = g.world->CreateNode("Monitoring")->Add<MonitoringDouble>();
  watch->EventSe(1);  // loaded, but another scene has the focus
  EXPECT_EQ(busy(), 0u);
  monitoring->focus = true;
  watch->EventSe(1);
  plain->EventSe(1);
  EXPECT_EQ(busy(), 2u);
}

// A square that the finger reaches, on a canvas over the screen, with the UI's systems running.
struct Touchable : Booted {
  Node* square = nullptr;

  Touchable() {
    RegisterUiComponents(registry);
    InstallUi(*world);
    Node* canvas = world->CreateNode("Canvas");
    canvas->Add<UiRect>();
    canvas->Add<Canvas>();
    canvas->Add<Raycaster>();
    square = world->CreateNode("Square", canvas);
    auto* rect = square->Add<UiRect>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({200, 200});
    square->Add<UiImage>();
  }
  /// A press and a release at the square's centre, a frame each.
  void Tap() {
    for (auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
      InputEvent e;
      e.kind = kind;
      e.position = {100, 100};
      world->GetInput().Push(e);
      Frame();
    }
  }
};

TEST(SoundMan, AClickOnAnOnClickSEPlaysItsEffectThroughTheManager) {
  Touchable g;
  // On a button's node, as templates carry it: the button acts as well.
  int clicks = 0;
  g.square->Add<Button>()->on_click.Add([&] { ++clicks; });
  g.square->Add<OnClickSE>()->ID = SoundDefine::SEList::UI_OK;
  g.Frames(2);
  EXPECT_EQ(g.RecentPeak(2 * kFrame), 0);
  g.Tap();
  EXPECT_EQ(clicks, 1);
  ASSERT_FALSE(g.SE(0)->IsIdle());
  EXPECT_EQ(g.SE(0)->CurrentData().id, 214);
  g.Frame();
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.5f * kLevel4, 0.01f);  // in the effects' group
}

TEST(SoundMan, APlaySEButtonPlaysItsOwnClipOutsideTheGroupsAndThePause) {
  Touchable g;
  // A flat clip, so that two copies add up plainly.
  auto flat = AudioClip::FromSamples("flat", std::vector<float>(24000, 0.3f), 1).clip;
  g.square->Add<Button>();
  auto* play = g.square->Add<PlaySE>();
  play->SetSE = flat;
  g.Frames(2);
  SoundMan::Pause();
  g.Tap();
  ASSERT_TRUE(play->SoundObj);
  EXPECT_EQ(play->SoundObj->GetNode().Name(), "Square");  // made on its own node
  g.Frame();
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.3f, 0.01f);  // no group: neither the level nor the pause
  g.Tap();
  g.Frame();
  EXPECT_NEAR(g.RecentPeak(kFrame), 0.6f, 0.01f);  // the second press overlaps the first
  for (const auto& s : g.man->SEs()) EXPECT_TRUE(s->IsIdle());

  // Without a clip a press plays nothing.
  play->SetSE = nullptr;
  g.Seconds(0.6f);
  g.Tap();
  g.Frame();
  EXPECT_EQ(g.RecentPeak(kFrame), 0);
}

}  // namespace
}  // namespace virir::test
