// Split loops and the preload of the sound manager. A split loop is a piece of music stored as
// the parts of a chain in the music table: the first TriggerSamples frames of each part, joined
// in chain order, make one clip that loops whole. It is joined once and kept in the clip pool.

#include "core/asset_bundle_manager.h"
#include "core/platform_log.h"
#include "presentation/sound/audio_clip_pool.h"
#include "presentation/sound/bgm_controller.h"
#include "presentation/sound/sound_man.h"

#include <unordered_set>

namespace virir {
namespace {

void SplitError(const SoundData_BGM& row, const std::string& why) {
  PlatformLogError(std::string(BGMCommandList::kPath) + ": the split loop of row " +
                   std::to_string(row.id) + " (" + row.soundGroup + ") " + why + "; nothing plays");
}

}  // namespace

void SoundMan::StartPreload() {
  AudioClipPool* pool = AudioClipPool::Ins();
  if (!pool) {
    PlatformLogError("SoundMan: no clip pool exists, so no effect is preloaded");
    return;
  }
  std::vector<std::string> names;
  for (const SoundData_SE& row : SECommandData.dataList)
    if (row.IsPreLoad) names.push_back(row.name);
  pool->LoadClipSE(names);
}

void SoundMan::RequestSplit(const SoundData_BGM& row) {
  if (SplitBGMCommandData_) StopSplitBGM();
  SoundData_BGM split = row;
  split.loop = true;
  split.name = SoundData_BaseClass::GroupTag(row.soundGroup);
  std::shared_ptr<const AudioClip> clip = JoinedClip(row, split.name);
  if (!clip) return;
  SplitBGMCommandData_ = split;
  BGMController* source = IdleBGM();
  SetGroup(*source, DefineType::BGM);
  source->SetData(*SplitBGMCommandData_, nullptr, std::move(clip));
  RebuildPlayingBGMs();
}

std::shared_ptr<const AudioClip> SoundMan::JoinedClip(const SoundData_BGM& row,
                                                      const std::string& name) {
  AudioClipPool* pool = AudioClipPool::Ins();
  if (pool && pool->IsCachedBGM(name)) return pool->GetBGM(name);
  if (row.command != Command::Play) {
    SplitError(row, "is not a Play row");
    return nullptr;
  }

  // The chain from the row's LinkedID back to its first part. A part met twice before the ring
  // closes would send the walk round for ever, so it is refused, as are missing rows and clips.
  struct Part {
    std::shared_ptr<const AudioClip> clip;
    int64_t frames;
  };
  std::vector<Part> parts;
  std::unordered_set<int> seen;
  const int first = row.LinkedID;
  for (int id = first;;) {
    const SoundData_BGM& part = BGMCommandData.getCommand(id);
    if (!part.IsValid()) {
      SplitError(row, "names a part " + std::to_string(id) + " that is no row");
      return nullptr;
    }
    if (!seen.insert(id).second) {
      SplitError(row,
                 "has a chain that never comes back to its first part " + std::to_string(first));
      return nullptr;
    }
    auto clip = AB::AssetBundleManager::LoadAsset<AudioClip>("Sound/BGM/" + part.name);
    if (!clip) {
      SplitError(row, "has a part " + std::to_string(id) + " without a clip");
      return nullptr;
    }
    if (part.TriggerSamples <= 0 || part.TriggerSamples > clip->LengthSamples()) {
      SplitError(row, "has a part " + std::to_string(id) + " whose TriggerSamples " +
                          std::to_string(part.TriggerSamples) + " lie outside its clip of " +
                          std::to_string(clip->LengthSamples()) + " frames");
      return nullptr;
    }
    if (!parts.empty() && clip->Channels() != parts.front().clip->Channels()) {
      SplitError(row, "mixes mono and stereo parts");
      return nullptr;
    }
    parts.push_back({std::move(clip), part.TriggerSamples});
    id = part.LinkedID;
    if (id == first) break;
  }

  const int channels = parts.front().clip->Channels();
  int64_t total = 0;
  for (const Part& p : parts) total += p.frames;
  std::vector<float> joined;
  joined.reserve(size_t(total * channels));
  for (const Part& p : parts) {
    const std::vector<float> head = p.clip->DecodeHead(p.frames);  // parts may be streamed
    joined.insert(joined.end(), head.begin(), head.end());
  }
  AudioClip::Result made = AudioClip::FromSamples(name, std::move(joined), channels);
  if (!made) {
    SplitError(row, made.error);
    return nullptr;
  }
  if (pool) pool->AddBGM(made.clip);
  return made.clip;
}

void SoundMan::StopSplitBGM() {
  if (!SplitBGMCommandData_) return;
  const std::string name = SplitBGMCommandData_->name;
  SplitBGMCommandData_.reset();
  for (const auto& h : BGMs_) {
    BGMController* b = h.Get();
    if (!b || !b->IsBusy() || b->CurrentName() != name) continue;
    // Without a stop row the invalid row stops it at once.
    b->SetData(BGMCommandData.getCommand(b->StopID()), nullptr);
    break;
  }
  RebuildPlayingBGMs();
}

}  // namespace virir
