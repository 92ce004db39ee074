/*
 * Forwards each call to a MixerCore held by shared_ptr, so the mixer has no lock or playback state
 * of its own, and a voice that also holds the core can outlive it.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/mixer_core.h"

namespace virir {

Mixer::Mixer() : core_(std::make_shared<MixerCore>()) {}
Mixer::~Mixer() = default;

MixerGroup& Mixer::Master() { return core_->Master(); }
// Searches from the root without taking the core's lock.
MixerGroup* Mixer::FindGroup(const std::string& name) { return core_->Master().Find(name); }

void Mixer::Mix(float* stereo, int64_t frames) { core_->Mix(stereo, frames); }
void Mixer::Advance(double seconds) { core_->Advance(seconds); }

void Mixer::SetPaused(bool paused) { core_->SetPaused(paused); }
bool Mixer::IsPaused() const { return core_->IsPaused(); }

void Mixer::SetDeviceDriven(bool driven) { core_->SetDeviceDriven(driven); }
bool Mixer::IsDeviceDriven() const { return core_->IsDeviceDriven(); }

void Mixer::AwaitStreams() { core_->AwaitStreams(); }
size_t Mixer::OpenStreams() const { return core_->Streams().StreamCount(); }

}  // namespace virir
