/*
 * Grows record lists on demand, and carries the adventure record's three dictionaries to and from
 * the text members that are stored in their place.
 */
#include "save/chara_records.h"

#include "save/companion_text.h"

namespace virir::Save {

void TopicData::AddSendCountList(int index, int value) {
  if (index < 0) return;
  while (SendCountList->size() <= static_cast<size_t>(index)) SendCountList->push_back(0);
  (*SendCountList)[static_cast<size_t>(index)] = value;
}

saved::MonitorQuestMan::QuestSaveData* MonitorQuestData::GetQuestData(int i, int j) {
  if (i < 0 || j < 0) return nullptr;
  auto& quests = *QuestDataList;
  while (quests.size() <= static_cast<size_t>(i)) quests.emplace_back();
  // Bound only after the quest list has reached its full size, since growing a vector can move its
  // elements and would leave an earlier reference dangling.
  auto& steps = quests[static_cast<size_t>(i)].QuestList;
  while (steps.size() <= static_cast<size_t>(j)) steps.emplace_back();
  return &steps[static_cast<size_t>(j)];
}

void MonitorQuestData::SetQuestData(int i, int j, saved::MonitorQuestMan::QuestProgress progress,
                                    int day_count) {
  if (auto* q = GetQuestData(i, j)) {
    q->Progress = progress;
    q->DayCount = day_count;
  }
}

void AdventureData::BeforeWrite() {
  RunningScenarioEventsJson_ = CompanionText(*RunningScenarioEvents);
  RunningSubEventsJson_ = CompanionText(*RunningSubEvents);
  SelectCafeListJson_ = CompanionText(*SelectCafeList);
}

bool AdventureData::AfterRead() {
  // The three reads finish before the results are joined; chaining the calls with && would leave
  // the later dictionaries unread after one text fails.
  bool a = ReadCompanionText(RunningScenarioEventsJson_, *RunningScenarioEvents);
  bool b = ReadCompanionText(RunningSubEventsJson_, *RunningSubEvents);
  bool c = ReadCompanionText(SelectCafeListJson_, *SelectCafeList);
  return a && b && c;
}

}  // namespace virir::Save
