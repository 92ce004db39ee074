#pragma once
// The game-wide state's saved types: the options and the personality points, held by the Option
// and Accumulation records and aliased by MainSystem (which names them MainSystem::OptionConfig
// and MainSystem::AccumInfo).

#include "save/member_visitor.h"

#include <vector>

namespace virir {

namespace saved::MainSystem {

struct OptionConfig final : SavedStruct<OptionConfig> {
  int32_t VolumeBGM = 4;
  int32_t VolumeSE = 4;
  int32_t VolumeVoice = 4;
  bool IsMuteBGM = false;
  bool IsMuteSE = false;
  bool IsMuteVoice = false;
  bool IsAutoPlay = false;
  bool IsNoSleep = false;

  static void Members(auto& m) {
    m("VolumeBGM", &OptionConfig::VolumeBGM);
    m("VolumeSE", &OptionConfig::VolumeSE);
    m("VolumeVoice", &OptionConfig::VolumeVoice);
    m("IsMuteBGM", &OptionConfig::IsMuteBGM);
    m("IsMuteSE", &OptionConfig::IsMuteSE);
    m("IsMuteVoice", &OptionConfig::IsMuteVoice);
    m("IsAutoPlay", &OptionConfig::IsAutoPlay);
    m("IsNoSleep", &OptionConfig::IsNoSleep);
  }
};

/// Personality points; each list has the length written here unless a file stored another.
struct AccumInfo final : SavedStruct<AccumInfo> {
  std::vector<float> Pers3Kan = std::vector<float>(3);
  std::vector<float> Pers2Kou = std::vector<float>(2);
  std::vector<int32_t> PersJung = std::vector<int32_t>(6);
  std::vector<float> Pers2Type = std::vector<float>(2);
  std::vector<float> PersAction = std::vector<float>(4);
  std::vector<float> EndingPoints = std::vector<float>(3);
  std::vector<float> Point3Kan2Kou = std::vector<float>(6);
  std::vector<int32_t> PointJung = std::vector<int32_t>(6);

  static void Members(auto& m) {
    m("Pers3Kan", &AccumInfo::Pers3Kan);
    m("Pers2Kou", &AccumInfo::Pers2Kou);
    m("PersJung", &AccumInfo::PersJung);
    m("Pers2Type", &AccumInfo::Pers2Type);
    m("PersAction", &AccumInfo::PersAction);
    m("EndingPoints", &AccumInfo::EndingPoints);
    m("Point3Kan2Kou", &AccumInfo::Point3Kan2Kou);
    m("PointJung", &AccumInfo::PointJung);
  }
};

}  // namespace saved::MainSystem

}  // namespace virir
