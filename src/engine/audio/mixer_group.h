#pragma once
// A node in the mixer's tree of groups (the master, and children such as music, effects and
// voice). Its volume is in decibels and multiplies down the tree; a muted group silences all below.
// The tree is built and changed on the game thread; the audio thread only reads volumes.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace virir {

class MixerGroup {
 public:
  static constexpr float kMinDb = -80;  // silence
  static constexpr float kMaxDb = 4;

  /// 10^(dB/20), with kMinDb and below meaning silence.
  static float DbToGain(float db);

  MixerGroup(std::string name, MixerGroup* parent);
  MixerGroup(const MixerGroup&) = delete;
  MixerGroup& operator=(const MixerGroup&) = delete;

  const std::string& Name() const { return name_; }
  MixerGroup* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<MixerGroup>>& Children() const { return children_; }
  /// The child of that name; made when there is none yet.
  MixerGroup& AddChild(std::string name);
  /// This group or the first one below it, in tree order, with that name.
  MixerGroup* Find(const std::string& name);

  /// Clamped to kMinDb..kMaxDb. Takes effect at the next mixed buffer, ramped.
  void SetVolumeDb(float db);
  float VolumeDb() const { return volume_db_.load(std::memory_order_relaxed); }
  void SetMuted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
  bool IsMuted() const { return muted_.load(std::memory_order_relaxed); }
  /// The product of the gains from here up to the root; 0 when any of them is muted.
  float EffectiveGain() const;

 private:
  std::string name_;
  MixerGroup* parent_;
  std::vector<std::unique_ptr<MixerGroup>> children_;
  std::atomic<float> volume_db_{0};
  std::atomic<bool> muted_{false};
};

}  // namespace virir
