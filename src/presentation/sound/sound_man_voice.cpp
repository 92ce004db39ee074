// The voice list of the sound manager: the clips of a spoken line one after another on the voice
// sources, the flag that text windows wait on, and the sample voice of the options screen.

#include "presentation/sound/sound_man.h"

#include "presentation/character/voice_sync.h"
#include "presentation/sound/voice_controller.h"

namespace virir {

void SoundMan::RequestVoice(std::vector<std::string> voicelist) {
  RequestVoice(Callback(), std::move(voicelist));
}

void SoundMan::RequestVoice(Callback end, std::vector<std::string> voicelist) {
  if (SoundMan* s = Ins())
    s->StartVoiceList(std::nullopt, std::move(end), std::move(voicelist));
  else if (end)
    end();
}

void SoundMan::RequestVoice(Chara chara, std::vector<std::string> voicelist) {
  RequestVoice(chara, Callback(), std::move(voicelist));
}

void SoundMan::RequestVoice(Chara chara, Callback end, std::vector<std::string> voicelist) {
  if (SoundMan* s = Ins())
    s->StartVoiceList(chara, std::move(end), std::move(voicelist));
  else if (end)
    end();
}

void SoundMan::StopVoice() {
  if (SoundMan* s = Ins()) s->StopVoiceList();
}

void SoundMan::PlaySampleVoice(const std::string& voicename) {
  if (SoundMan* s = Ins()) s->StartSample(voicename, std::nullopt);
}

void SoundMan::PlaySampleVoice(const std::string& voicename, Chara chara) {
  if (SoundMan* s = Ins()) s->StartSample(voicename, chara);
}

void SoundMan::StopSampleVoice() {
  if (SoundMan* s = Ins()) s->StopSample();
}

void SoundMan::StartVoiceList(std::optional<Chara> chara, Callback end,
                              std::vector<std::string> list) {
  StopVoiceList();
  VoiceEndCallBack_ = std::move(end);
  IsPlayVoice_ = true;
  VoiceTask_.assign(list.begin(), list.end());
  if (chara) RequestCharaOnPlayVoice_ = *chara;
  if (VoiceTask_.empty()) {
    // Nothing to say: the list ends as when its last clip has ended.
    CallBack_VoiceEnd(chara.has_value());
    return;
  }
  std::string first = std::move(VoiceTask_.front());
  VoiceTask_.pop_front();
  PlayListVoice(first, chara);
}

void SoundMan::PlayListVoice(const std::string& name, std::optional<Chara> chara) {
  // Idle in full: a source whose clip was handed over this frame is not free yet.
  VoiceController* v = nullptr;
  for (const auto& h : Voices_)
    if (VoiceController* c = h.Get(); c && c->IsIdle()) {
      v = c;
      break;
    }
  if (!v) v = MakeVoiceSource();
  v->SetSoundType(DefineType::Voice);
  if (chara)
    v->PlayVoice(name, *chara, false);
  else
    v->PlayVoice(name, false);
  // The scene's lip sync follows each clip's vowel track from its start.
  if (VoiceSync* sync = VoiceSync::Ins()) sync->VoiceSet(name);
}

void SoundMan::CallBack_VoiceEnd(bool isCharaOrder) {
  if (!IsPlayVoice_) return;
  if (!VoiceTask_.empty()) {
    std::string next = std::move(VoiceTask_.front());
    VoiceTask_.pop_front();
    if (!next.empty()) {
      PlayListVoice(next, isCharaOrder ? std::optional(RequestCharaOnPlayVoice_) : std::nullopt);
      return;
    }
  }
  // An empty name ends the list as its end does.
  VoiceTask_.clear();
  IsPlayVoice_ = false;
  Callback end = std::move(VoiceEndCallBack_);
  VoiceEndCallBack_ = nullptr;
  if (end) end();
}

void SoundMan::StopVoiceList() {
  if (!IsPlayVoice_) return;
  for (const auto& h : Voices_) {
    VoiceController* v = h.Get();
    if (!v || v->IsIdle()) continue;
    v->StopVoice();
    // A stopped sample never reports its end: free its slot here, or no sample plays again.
    if (v == SampleVoiceController_.Get()) {
      SampleVoiceController_.Reset();
      IsPlaySampleVoice_ = false;
    }
  }
  // Everything is cleared before the callback runs, so that it may request or stop a voice.
  VoiceTask_.clear();
  IsPlayVoice_ = false;
  Callback end = std::move(VoiceEndCallBack_);
  VoiceEndCallBack_ = nullptr;
  if (VoiceSync* sync = VoiceSync::Ins()) sync->VoiceClear();
  if (end) end();
}

void SoundMan::StartSample(const std::string& name, std::optional<Chara> chara) {
  if (IsPlaySampleVoice_) return;
  IsPlaySampleVoice_ = true;
  VoiceController* v = MakeVoiceSource();
  v->SetSoundType(DefineType::Voice);
  if (chara)
    v->PlayVoice(name, *chara, true);
  else
    v->PlayVoice(name, true);
  SampleVoiceController_.Reset(v);
}

void SoundMan::StopSample() {
  VoiceController* v = SampleVoiceController_.Get();
  if (!v || !IsPlaySampleVoice_) return;
  v->StopVoice();
  SampleVoiceController_.Reset();
  IsPlaySampleVoice_ = false;
}

void SoundMan::CallBack_VoiceEndSample() {
  IsPlaySampleVoice_ = false;
  SampleVoiceController_.Reset();
}

}  // namespace virir
