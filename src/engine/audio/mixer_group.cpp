/*
 * Keeps the group tree, in which parents own their children, and works out gains afresh on each
 * call by climbing the parent pointers, so a changed volume leaves no stale product behind.
 */
#include "engine/audio/mixer_group.h"

#include <algorithm>
#include <cmath>

namespace virir {

float MixerGroup::DbToGain(float db) {
  if (!(db > kMinDb)) return 0;  // NaN is silence too
  // 0 dB gives 1, -20 dB gives 0.1 and the +4 dB limit about 1.585.
  return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

MixerGroup::MixerGroup(std::string name, MixerGroup* parent)
    : name_(std::move(name)), parent_(parent) {}

MixerGroup& MixerGroup::AddChild(std::string name) {
  for (auto& child : children_) {
    if (child->name_ == name) return *child;
  }
  children_.push_back(std::make_unique<MixerGroup>(std::move(name), this));
  return *children_.back();
}

MixerGroup* MixerGroup::Find(const std::string& name) {
  if (name_ == name) return this;
  for (auto& child : children_) {
    if (MixerGroup* found = child->Find(name)) return found;
  }
  return nullptr;
}

void MixerGroup::SetVolumeDb(float db) {
  // Comparisons with NaN are false, so clamp would let it through.
  if (std::isnan(db)) db = kMinDb;
  volume_db_.store(std::clamp(db, kMinDb, kMaxDb), std::memory_order_relaxed);
}

float MixerGroup::EffectiveGain() const {
  float gain = 1;
  for (const MixerGroup* g = this; g; g = g->parent_) {
    if (g->IsMuted()) return 0;
    gain *= DbToGain(g->VolumeDb());
  }
  return gain;
}

}  // namespace virir
