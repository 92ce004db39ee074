#pragma once
// The monitoring subsystem's saved types, held by the MonitorQuestData record; MonitorQuestMan
// names them with aliases.

#include "save/member_visitor.h"

#include <vector>

namespace virir {

namespace saved::MonitorQuestMan {

enum class QuestProgress { NotRun = 0, Wait = 1, Completed = 2 };

struct QuestSaveData final : Saved {
  int32_t DayCount = 0;
  QuestProgress Progress = QuestProgress::NotRun;

  void Visit(MemberVisitor& v) override {
    Member(v, "DayCount", DayCount);
    Member(v, "Progress", Progress);
  }
};

struct QuestSaveDataList final : Saved {
  std::vector<QuestSaveData> QuestList;
  void Visit(MemberVisitor& v) override { Member(v, "QuestList", QuestList); }
};

}  // namespace saved::MonitorQuestMan

template <>
struct EnumNames<saved::MonitorQuestMan::QuestProgress> {
  static constexpr std::string_view names[] = {"NotRun", "Wait", "Completed"};
};

}  // namespace virir
