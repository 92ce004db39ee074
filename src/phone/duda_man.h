#pragma once
// The lines of the phone's mascot, Duda: notices for whatever wants the player's attention, and
// general lines for each episode section. Both tables are read at every game start or continue;
// the list of what he may say now is rebuilt before every line he picks.

#include "core/init_singleton.h"
#include "core/ordered_map.h"
#include "engine/scene/fields.h"

#include <array>
#include <string>
#include <vector>

namespace virir {

class DudaMan : public InitSingleton<DudaMan> {
 public:
  enum class SheetName : int { tweet_0 = 0, tweet_1 = 1, Num = 2 };
  enum class NoticeNo : int {
    HaveKeyItem = 0,
    HaveKeyTopic,
    CanReqVisit,
    ArriveGift,
    OccurEvent,
    IncomeTopic,
    MonitorEvent,
    IsNightNow,
    NotSureDisp,
    Num,
  };
  /// The episode sections a general line has a mark for, whichever character is played.
  static constexpr size_t kEpisodeSections = 9;

  struct DudaTextData {
    std::string ID;
    std::string Text;
    std::vector<bool> CanSpeakEpisode;  // empty for notice lines
  };

  static void Describe(Fields<DudaMan>&) {}

  static std::string SheetPath(SheetName sheet);
  /// One line of a sheet; the episode marks are read on the general sheet only.
  static DudaTextData ReadRow(const std::vector<std::string>& cells, SheetName sheet);

  void OnTriggerInitialize() override { SetDatData(); }
  /// The notices that hold now, or else the general lines of the episode section.
  void UpdateSpeakList();

  const std::vector<std::string>& SpeakList() const { return SpeakList_; }
  bool IsNotice() const { return IsNotice_; }
  const std::vector<std::vector<DudaTextData>>& DataList() const { return DataList_; }

 protected:
  void OnCreate() override;

 private:
  void SetDatData();
  /// The text of a line, searched on the notice sheet and then on the general one.
  const DudaTextData* Find(std::string_view id) const;
  static bool Holds(NoticeNo notice);

  std::vector<std::vector<DudaTextData>> DataList_;
  std::array<OrderedMap<std::string, int>, 2> TextDataListIdx_;
  std::vector<std::string> SpeakList_;
  bool IsNotice_ = false;
};

template <>
struct EnumNames<DudaMan::SheetName> {
  static constexpr std::string_view names[] = {"tweet_0", "tweet_1", "Num"};
};

}  // namespace virir
