/*
 * Keeps pools of music, effect and voice sources on child nodes and turns requests into rows
 * handed to one of them. An effect or music request looks up its row by id: an invalid row just
 * runs the callback, a row with a sound group goes to ExecCommand_SE or ExecCommand_BGM unless the
 * request is forced, and the rest pick a source and call SetData. OnCreate loads the tables these
 * lookups use, and OnStart fills the pools. OnUpdate refreshes the list of playing music, trims
 * the pools and carries changed volume options to the mixer.
 */
#include "presentation/sound/sound_man.h"

#include "core/platform_log.h"
#include "flow/main_system.h"
#include "presentation/sound/bgm_controller.h"
#include "presentation/sound/se_controller.h"
#include "presentation/sound/sound_man_service.h"
#include "presentation/sound/sound_mixer.h"
#include "presentation/sound/voice_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cstdio>

namespace virir {
namespace {

// Calling an empty std::function throws, and several callers pass nullptr.
void Call(const SoundMan::Callback& end) {
  if (end) end();
}

// The walks of a pool go over a copy: a callback may add sources, and the trim may remove some.
template <class T>
std::vector<T*> Snapshot(const std::vector<Handle<T>>& pool) {
  std::vector<T*> out;
  out.reserve(pool.size());
  for (const Handle<T>& h : pool)
    if (T* t = h.Get()) out.push_back(t);
  return out;
}

template <class T>
T* FirstBusyPlaying(const std::vector<Handle<T>>& pool, const std::string& name) {
  // Sources that are already ending do not count, so with two copies of one effect playing, two
  // Stop rows reach one copy each.
  for (const Handle<T>& h : pool)
    if (T* t = h.Get(); t && t->IsBusy() && t->CurrentName() == name) return t;
  return nullptr;
}

template <class T>
T* FirstIdle(const std::vector<Handle<T>>& pool) {
  for (const Handle<T>& h : pool)
    if (T* t = h.Get(); t && t->IsIdle()) return t;
  return nullptr;
}

bool StartsWith(const std::string& s, std::string_view prefix) {
  // A string shorter than the prefix compares as unequal, so no length check is needed.
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void SoundMan::Describe(Fields<SoundMan>& f) {
  f.Field("mixer", &SoundMan::mixer)
      .Field("amgBGM", &SoundMan::amgBGM)
      .Field("amgSE", &SoundMan::amgSE)
      .Field("amgVoice", &SoundMan::amgVoice)
      .Field("MaxBGM", &SoundMan::MaxBGM)
      .Field("MaxSE", &SoundMan::MaxSE)
      .Field("MaxVoice", &SoundMan::MaxVoice);
}

// --- life ------------------------------------------------------------------------------------

void SoundMan::OnCreate() {
  // A second manager removes itself and returns before it loads tables or adds components.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(this);
    return;
  }
  // A mixer set in the scene wins, then one already on this node; one is added only when both are
  // absent.
  if (!mixer) mixer.Reset(GetNode().Get<SoundMixer>());
  if (!mixer) mixer.Reset(GetNode().Add<SoundMixer>());
  if (!GetNode().Get<SoundManService>()) GetNode().Add<SoundManService>();
  SoundDefineData.excelLoad();
  BGMCommandData.excelLoad();
  SECommandData.excelLoad();
  StartPreload();
}

void SoundMan::OnStart() {
  // Forced, because options equal to the remembered values would count as unchanged and the mixer
  // would never receive them.
  CheckVolume(true);
  for (int i = 0; i < MaxBGM; ++i) MakeBGMSource();
  for (int i = 0; i < MaxSE; ++i) MakeSESource();
  for (int i = 0; i < MaxVoice; ++i) MakeVoiceSource();
}

void SoundMan::OnUpdate() {
  RebuildPlayingBGMs();
  TrimPools();
  CheckVolume(false);
}

void SoundMan::RebuildPlayingBGMs() {
  PlayingBGMs_.clear();
  for (const auto& h : BGMs_) {
    BGMController* b = h.Get();
    // Music that is fading out is left out of the list, so a new request for it is not turned away
    // as already playing.
    if (!b || !b->IsBusy()) continue;
    // Forced requests can put the same music on two sources; its name is still listed once.
    if (std::find(PlayingBGMs_.begin(), PlayingBGMs_.end(), b->CurrentName()) == PlayingBGMs_.end())
      PlayingBGMs_.push_back(b->CurrentName());
  }
}

void SoundMan::TrimPools() {
  auto trim = [this](auto& pool, int max) {
    // Handles whose source is gone are dropped first, since the loop below uses the remaining ones
    // without a test.
    std::erase_if(pool, [](const auto& h) { return !h; });
    // Walks from the back, so an erase does not shift entries still to be visited. Only idle
    // sources go: with a maximum of 8 and 11 sources, 2 of them idle, the pool shrinks to 9 and
    // waits for another to fall idle.
    for (size_t i = pool.size(); i-- > 0 && pool.size() > size_t(std::max(max, 0));) {
      if (!pool[i]->IsIdle()) continue;
      Node* node = &pool[i]->GetNode();
      pool.erase(pool.begin() + long(i));
      GetNode().GetWorld().Destroy(node);
    }
  };
  trim(SEs_, MaxSE);
  trim(BGMs_, MaxBGM);
}

void SoundMan::CheckVolume(bool force) {
  MainSystem* main = MainSystem::Ins();
  MainSystem::OptionConfig defaults;
  // Without a MainSystem the default options apply; they live in this function because the
  // reference may be bound to them.
  const MainSystem::OptionConfig& o = main ? main->Option() : defaults;
  const bool changed = o.VolumeBGM != VolNumBGM_ || o.VolumeSE != VolNumSE_ ||
                       o.VolumeVoice != VolNumVoice_ || o.IsMuteBGM != MuteBGM_ ||
                       o.IsMuteSE != MuteSE_ || o.IsMuteVoice != MuteVoice_;
  if (!changed && !force) return;
  // Remembered before SetMixer checks the levels, so a level out of range is logged once per
  // change and not at every update.
  VolNumBGM_ = o.VolumeBGM;
  VolNumSE_ = o.VolumeSE;
  VolNumVoice_ = o.VolumeVoice;
  MuteBGM_ = o.IsMuteBGM;
  MuteSE_ = o.IsMuteSE;
  MuteVoice_ = o.IsMuteVoice;
  SetMixer("BGMVolume", MuteBGM_, VolNumBGM_, VolDBDefine);
  SetMixer("SEVolume", MuteSE_, VolNumSE_, VolDBDefine);
  SetMixer("VoiceVolume", MuteVoice_, VolNumVoice_, VolDBDefineVoice);
}

void SoundMan::SetMixer(const char* parameter, bool mute, int level,
                        const std::array<float, 6>& table) {
  if (level < 0 || level >= int(table.size())) {
    // The options screen gives 0 to 5; a saved file may not. Keep the group where it is.
    PlatformLogError(std::string("SoundMan: volume level ") + std::to_string(level) + " of " +
                     parameter + " lies outside 0 to 5");
    if (!mute) return;
    // Muting works even with a level out of range, since a muted group takes table[0] whatever the
    // level.
    level = 0;
  }
  if (SoundMixer* m = mixer.Get()) m->SetFloat(parameter, mute ? table[0] : table[size_t(level)]);
}

// --- sources ---------------------------------------------------------------------------------

Node& SoundMan::KindNode(const char* name) {
  // Found again after the first call has made it, so the sources of one kind share a parent.
  if (Node* n = GetNode().FindChild(name)) return *n;
  return *GetNode().GetWorld().CreateNode(name, &GetNode());
}

namespace {
std::string SourceName(const char* prefix, size_t count) {
  char digits[16];
  // A count of 3 gives "BGMSource_03" and 100 gives "BGMSource_100". The count is the pool's size
  // at that moment, so a name can come up again after a trim.
  std::snprintf(digits, sizeof digits, "%02zu", count);
  return std::string(prefix) + digits;
}
}  // namespace

BGMController* SoundMan::MakeBGMSource() {
  Node* n =
      GetNode().GetWorld().CreateNode(SourceName("BGMSource_", BGMs_.size()), &KindNode("BGM"));
  // Added before the controller, whose Source() then finds this audio source with its group set
  // instead of adding another.
  n->Add<AudioSource>()->SetGroup(amgBGM);
  BGMController* c = n->Add<BGMController>();
  BGMs_.emplace_back(c);
  return c;
}

SEController* SoundMan::MakeSESource() {
  Node* n = GetNode().GetWorld().CreateNode(SourceName("SESource_", SEs_.size()), &KindNode("SE"));
  n->Add<AudioSource>()->SetGroup(amgSE);
  SEController* c = n->Add<SEController>();
  SEs_.emplace_back(c);
  return c;
}

VoiceController* SoundMan::MakeVoiceSource() {
  Node* n = GetNode().GetWorld().CreateNode(SourceName("VoiceSource_", Voices_.size()),
                                            &KindNode("Voice"));
  n->Add<AudioSource>()->SetGroup(amgVoice);
  VoiceController* c = n->Add<VoiceController>();
  Voices_.emplace_back(c);
  return c;
}

// May grow the pool beyond MaxBGM when every source is in use; TrimPools brings it back as sources
// fall idle.
BGMController* SoundMan::IdleBGM() {
  BGMController* b = FirstIdle(BGMs_);
  return b ? b : MakeBGMSource();
}

void SoundMan::SetGroup(SoundControllerBase& source, DefineType type) {
  source.Source().SetGroup(type == DefineType::BGM ? amgBGM : amgSE);
  source.SetSoundType(type);
}

void SoundMan::Route(SoundControllerBase& source, const std::string& clip, DefineType own) {
  const DefineType setting = SoundDefineData.getDefine(clip).type;
  // A clip defined as Voice leaves the source's group and type as they were.
  if (setting == DefineType::Voice) return;
  // The clip's own definition beats the pool it plays from: music started through the effect table
  // goes to the music group, follows the music volume and plays on through PauseSources.
  SetGroup(source, setting == DefineType::None_ ? own : setting);
}

// --- requests --------------------------------------------------------------------------------

void SoundMan::RequestSE(SoundDefine::SEList se) { RequestSE(int(se), nullptr); }

void SoundMan::RequestSE(int id, Callback end) {
  // Without a manager no sound will ever end, so the callback runs at once and a caller waiting
  // for it can go on.
  if (SoundMan* s = Ins())
    s->SERequest(s->SECommandData.getCommand(id), std::move(end), false, false);
  else
    Call(end);
}

void SoundMan::RequestNonPausableSE(SoundDefine::SEList se, Callback end) {
  if (SoundMan* s = Ins())
    s->SERequest(s->SECommandData.getCommand(int(se)), std::move(end), false, true);
  else
    Call(end);
}

// Goes through the forced entry, so a row with a sound group is played as it stands and not run as
// a group command.
void SoundMan::RequestSEForced(SoundDefine::SEList2 se, Callback end) {
  if (SoundMan* s = Ins())
    s->RequestSEfromController(int(se), std::move(end));
  else
    Call(end);
}

void SoundMan::RequestBGM(int id, Callback end) {
  if (SoundMan* s = Ins())
    s->BGMRequest(s->BGMCommandData.getCommand(id), std::move(end), false);
  else
    Call(end);
}

void SoundMan::RequestBGM(SoundDefine::BGMList id, Callback end) {
  RequestBGM(int(id), std::move(end));
}

void SoundMan::RequestStopBGM() { RequestBGM(SoundDefine::BGMList::BGM_ALLSTOP, nullptr); }

void SoundMan::ForceStopBGM() {
  SoundMan* s = Ins();
  if (!s) return;
  // The build is synchronous, so dropping the command abandons it too.
  s->SplitBGMCommandData_.reset();
  // A default row is a Stop without fade, which silences a source at its next update. A source
  // already ending refuses the row and finishes its own fade.
  for (BGMController* b : Snapshot(s->BGMs_))
    if (!b->IsIdle()) b->SetData(SoundData_BGM{}, nullptr);
  // Without this, a request later in the same frame would still find the stopped names in the list
  // and be dropped.
  s->RebuildPlayingBGMs();
}

void SoundMan::StopAll() {
  RequestBGM(SoundDefine::BGMList::BGM_ALLSTOP, nullptr);
  RequestSE(SoundDefine::SEList::SE_ALLSTOP);
  StopVoice();
}

void SoundMan::RequestSEfromController(int id, Callback end) {
  SERequest(SECommandData.getCommand(id), std::move(end), true, false);
}
void SoundMan::RequestSEfromController(const SoundData_SE& row, Callback end) {
  SERequest(row, std::move(end), true, false);
}
void SoundMan::RequestBGMfromController(int id, Callback end) {
  BGMRequest(BGMCommandData.getCommand(id), std::move(end), true);
}
void SoundMan::RequestBGMfromController(const SoundData_BGM& row, Callback end) {
  BGMRequest(row, std::move(end), true);
}

void SoundMan::SERequest(const SoundData_SE& row, Callback end, bool forced, bool non_pausable) {
  if (!row.IsValid()) {
    Call(end);
    return;
  }
  if (!forced && !row.soundGroup.empty()) {
    // Copied first: the callback may make requests, though the tables never change.
    const SoundData_SE group_row = row;
    // Runs before the command, so it does not tell the caller that the sounds the command affects
    // have ended.
    Call(end);
    ExecCommand_SE(group_row);
    return;
  }
  SoundControllerBase* source = nullptr;
  // Stop and Control rows look for their target by clip name. When nothing is playing under it
  // there is nothing to change, and the callback runs at once.
  if (row.command != Command::Play) {
    source = FirstBusyPlaying(SEs_, row.name);
    if (!source) {
      Call(end);
      return;
    }
  } else {
    // An effect may overlap itself: each Play takes an idle source, or a new one when all are in
    // use.
    SEController* se = FirstIdle(SEs_);
    source = se ? se : MakeSESource();
    Route(*source, row.name, DefineType::SE);
  }
  // Set anew on each request, so a reused source does not keep the flag of its last sound. It
  // holds for Stop and Control rows too: a paused effect resumes and can carry out its fade.
  source->SetPausable(non_pausable);
  source->SetData(row, std::move(end));
}

void SoundMan::BGMRequest(const SoundData_BGM& row, Callback end, bool forced) {
  if (!row.IsValid()) {
    Call(end);
    return;
  }
  if (!forced && !row.soundGroup.empty()) {
    const SoundData_BGM group_row = row;
    Call(end);
    ExecCommand_BGM(group_row);
    return;
  }
  SoundControllerBase* source = nullptr;
  if (row.command != Command::Play) {
    source = FirstBusyPlaying(BGMs_, row.name);
    if (!source) {
      Call(end);
      return;
    }
  } else {
    // A forced request skips this test and may start music that is already playing.
    if (!forced &&
        std::find(PlayingBGMs_.begin(), PlayingBGMs_.end(), row.name) != PlayingBGMs_.end()) {
      Call(end);  // the music is not started twice
      return;
    }
    source = IdleBGM();
    Route(*source, row.name, DefineType::BGM);
  }
  source->SetData(row, std::move(end));
  // Done here and not left to the next update: the source counts as busy as soon as it has the
  // Play row, so a second request for the same music in this frame is dropped.
  RebuildPlayingBGMs();
}

// --- group commands --------------------------------------------------------------------------

void SoundMan::ExecCommand_SE(const SoundData_SE& row) {
  if (row.soundGroup == "ALLSTOP") {
    for (SEController* se : Snapshot(SEs_)) {
      // A source whose Play still waits for its first update is not idle, so it is stopped as
      // well.
      if (se->IsIdle()) continue;
      const SoundData_SE& stop = SECommandData.getCommand(se->StopID());
      // The stop row named by the sound itself is preferred, since it may carry its own fade;
      // otherwise the ALLSTOP row serves.
      se->SetData(se->StopID() > 0 && stop.IsValid() ? stop : row, nullptr);
    }
  } else if (row.soundGroup == "PLAY_ROOMBGM") {
    MainSystem* main = MainSystem::Ins();
    const TimeZone zone = main ? main->TimeZoneNow() : TimeZone::Morning;
    const char* tag = zone == TimeZone::Morning || zone == TimeZone::Afternoon
                          ? "PLAY_ROOMBGM_DAYTIME"
                      : zone == TimeZone::Night ? "PLAY_ROOMBGM_NIGHT"
                                                : nullptr;
    // A time zone other than the three above starts no room music.
    if (!tag) return;
    for (const SoundData_SE& r : SECommandData.dataList) {
      if (r.soundGroup != tag) continue;
      // Has to be forced: the row's own sound group is "PLAY_ROOMBGM_DAYTIME" or
      // "PLAY_ROOMBGM_NIGHT", and as a plain request it would come back here and match no branch.
      RequestSEfromController(r.id, nullptr);
      return;
    }
  } else if (row.soundGroup == "STOP_ROOMBGM") {
    // Day and night room music share the tag "ROOMBGM", so one command covers both. The tag
    // outlives the sound, so an idle source can match too; a Stop row then finds no busy source of
    // its name and changes nothing.
    for (SEController* se : Snapshot(SEs_))
      if (se->soundGroupTag() == "ROOMBGM" && se->StopID() >= 0)
        RequestSEfromController(se->StopID(), nullptr);
  }
}

void SoundMan::ExecCommand_BGM(const SoundData_BGM& row) {
  if (row.soundGroup == "ALLSTOP") {
    for (BGMController* b : Snapshot(BGMs_)) {
      if (b->IsIdle()) continue;
      // The source playing the split loop is left to StopSplitBGM below.
      if (SplitBGMCommandData_ && b->CurrentName() == SplitBGMCommandData_->name) continue;
      const SoundData_BGM& stop = BGMCommandData.getCommand(b->StopID());
      b->SetData(b->StopID() > 0 && stop.IsValid() ? stop : row, nullptr);
    }
    StopSplitBGM();
    RebuildPlayingBGMs();
  } else if (StartsWith(row.soundGroup, "PLAY_BGMLOOP")) {
    RequestSplit(row);
  } else if (StartsWith(row.soundGroup, "STOP_BGMLOOP")) {
    StopSplitBGM();
  }
}

// --- pause -----------------------------------------------------------------------------------

void SoundMan::Pause() {
  if (SoundMan* s = Ins()) s->PauseSources();
}

void SoundMan::Resume() {
  if (SoundMan* s = Ins()) s->ResumeSources();
}

void SoundMan::PauseSources() {
  if (IsPaused_) return;
  IsPaused_ = true;
  // Music plays on through the game pause; what the pools route as effects and all voices stop.
  for (BGMController* b : Snapshot(BGMs_))
    if (b->SoundType() == DefineType::SE) b->Pause();
  // Goes by the routed type and not by the pool. Pause itself passes over sources requested as
  // non-pausable.
  for (SEController* se : Snapshot(SEs_))
    if (se->SoundType() == DefineType::SE) se->Pause();
  for (VoiceController* v : Snapshot(Voices_)) v->Pause();
}

void SoundMan::ResumeSources() {
  if (!IsPaused_) return;
  IsPaused_ = false;
  // Every paused source, whatever it is routed as now: a source paused as an effect and since
  // given music would otherwise stay paused for ever.
  for (BGMController* b : Snapshot(BGMs_)) b->Resume();
  // Resume does nothing on a source that is not paused, so those that a new request has already
  // resumed can be walked as well.
  for (SEController* se : Snapshot(SEs_)) se->Resume();
  for (VoiceController* v : Snapshot(Voices_)) v->Resume();
}

}  // namespace virir
