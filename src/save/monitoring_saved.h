#pragma once
// The monitoring subsystem's saved types, held by the MonitorQuestData record; MonitorQuestMan
// names them with aliases.

#include "save/member_visitor.h"

#include <vector>

namespace virir {

namespace saved::MonitorQuestMan {

enum class QuestProgress { NotRun = 0, Wait = 1, Completed = 2 };

struct QuestSaveData final : SavedStruct<QuestSaveData> {
  int32_t DayCount = 0;
  QuestProgress Progress = QuestProgress::NotRun;

  static void Members(auto& m) {
    m("DayCount", &QuestSaveData::DayCount);
    m("Progress", &QuestSaveData::Progress);
  }
};

struct QuestSaveDataList final : SavedStruct<QuestSaveDataList> {
  std::vector<QuestSaveData> QuestList;
  static void Members(auto& m) { m("QuestList", &QuestSaveDataList::QuestList); }
};

}  // namespace saved::MonitorQuestMan

template <>
struct EnumNames<saved::MonitorQuestMan::QuestProgress> {
  static constexpr std::string_view names[] = {"NotRun", "Wait", "Completed"};
};

}  // namespace virir
