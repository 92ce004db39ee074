#pragma once
// The game-wide state's saved types: the options and the personality points, held by the Option
// and Accumulation records and aliased by MainSystem (which names them MainSystem::OptionConfig,
// MainSystem::AccumInfo and MainSystem::TimeZone), and the time of day.

#include "save/member_visitor.h"

#include <vector>

namespace virir {

namespace saved::MainSystem {

enum class TimeZone { Morning = 0, Afternoon = 1, Night = 2, Num = 3, Both = 4 };

struct OptionConfig final : Saved {
  int32_t VolumeBGM = 4;
  int32_t VolumeSE = 4;
  int32_t VolumeVoice = 4;
  bool IsMuteBGM = false;
  bool IsMuteSE = false;
  bool IsMuteVoice = false;
  bool IsAutoPlay = false;
  bool IsNoSleep = false;

  void Visit(MemberVisitor& v) override {
    Member(v, "VolumeBGM", VolumeBGM);
    Member(v, "VolumeSE", VolumeSE);
    Member(v, "VolumeVoice", VolumeVoice);
    Member(v, "IsMuteBGM", IsMuteBGM);
    Member(v, "IsMuteSE", IsMuteSE);
    Member(v, "IsMuteVoice", IsMuteVoice);
    Member(v, "IsAutoPlay", IsAutoPlay);
    Member(v, "IsNoSleep", IsNoSleep);
  }
};

/// Personality points; each list has the length written here unless a file stored another.
struct AccumInfo final : Saved {
  std::vector<float> Pers3Kan = std::vector<float>(3);
  std::vector<float> Pers2Kou = std::vector<float>(2);
  std::vector<int32_t> PersJung = std::vector<int32_t>(6);
  std::vector<float> Pers2Type = std::vector<float>(2);
  std::vector<float> PersAction = std::vector<float>(4);
  std::vector<float> EndingPoints = std::vector<float>(3);
  std::vector<float> Point3Kan2Kou = std::vector<float>(6);
  std::vector<int32_t> PointJung = std::vector<int32_t>(6);

  void Visit(MemberVisitor& v) override {
    Member(v, "Pers3Kan", Pers3Kan);
    Member(v, "Pers2Kou", Pers2Kou);
    Member(v, "PersJung", PersJung);
    Member(v, "Pers2Type", Pers2Type);
    Member(v, "PersAction", PersAction);
    Member(v, "EndingPoints", EndingPoints);
    Member(v, "Point3Kan2Kou", Point3Kan2Kou);
    Member(v, "PointJung", PointJung);
  }
};

}  // namespace saved::MainSystem

template <>
struct EnumNames<saved::MainSystem::TimeZone> {
  static constexpr std::string_view names[] = {"Morning", "Afternoon", "Night", "Num", "Both"};
};

}  // namespace virir
