#include "save/chara_records.h"

#include "save/companion_text.h"

namespace virir::Save {

void Scenario::Visit(MemberVisitor& v) {
  Member(v, "ScenarioID", ScenarioID);
  Member(v, "AreaVisitNumArray", AreaVisitNumArray);
  Member(v, "NewAreaList", NewAreaList);
  Member(v, "TimeZone", TimeZone);
  Member(v, "IntimacyPoint", IntimacyPoint);
  Member(v, "ScenarioFlags", ScenarioFlags);
  Member(v, "InProgressRange", InProgressRange);
  Member(v, "IsCategoryEventPlay", IsCategoryEventPlay);
  Member(v, "IsNextNoticePlay", IsNextNoticePlay);
  Member(v, "ScenarioState", ScenarioState);
  Member(v, "IsEndlessDialog", IsEndlessDialog);
}

void Tutorial::Visit(MemberVisitor& v) {
  Member(v, "TutorialIndex", TutorialIndex);
  Member(v, "IsTutorialEnd", IsTutorialEnd);
  Member(v, "IsTutorialSaveEnd", IsTutorialSaveEnd);
  Member(v, "TutorialFlags", TutorialFlags);
}

void PlayerTag::Visit(MemberVisitor& v) {
  Member(v, "LastName", LastName);
  Member(v, "FirstName", FirstName);
  Member(v, "PlayerCommandString", PlayerCommandString);
  Member(v, "HisCommandString", HisCommandString);
}

void TopicData::AddSendCountList(int index, int value) {
  if (index < 0) return;
  while (SendCountList->size() <= static_cast<size_t>(index)) SendCountList->push_back(0);
  (*SendCountList)[static_cast<size_t>(index)] = value;
}

void TopicData::Visit(MemberVisitor& v) {
  Member(v, "TopicList", TopicList);
  Member(v, "SelectList", SelectList);
  Member(v, "TopicFlags", TopicFlags);
  Member(v, "IncomeTopicFlags", IncomeTopicFlags);
  Member(v, "SendCountList", SendCountList);
}

void TopicLog::Visit(MemberVisitor& v) { Member(v, "LogList", LogList); }

void TimeLineLog::Visit(MemberVisitor& v) {
  Member(v, "PastLogDataList", PastLogDataList);
  Member(v, "NowLogData", NowLogData);
  Member(v, "TopicNowData", TopicNowData);
}

void Accumulation::Visit(MemberVisitor& v) { Member(v, "Accum", Accum); }

void BackLog::Visit(MemberVisitor& v) { Member(v, "List", List); }

void MainMenu::Visit(MemberVisitor& v) { Member(v, "VisttFlags", VisttFlags); }

void PlayerFlag::Visit(MemberVisitor& v) { Member(v, "Flag", Flag); }

void ItemData::Visit(MemberVisitor& v) {
  Member(v, "Flag", Flag);
  Member(v, "Count", Count);
  Member(v, "NotNewFlag", NotNewFlag);
}

void NewVisitData::Visit(MemberVisitor& v) {
  Member(v, "NewFlag", NewFlag);
  Member(v, "HaveFlag", HaveFlag);
}

void NewTelData::Visit(MemberVisitor& v) {
  Member(v, "NewFlag", NewFlag);
  Member(v, "HaveFlag", HaveFlag);
}

saved::MonitorQuestMan::QuestSaveData* MonitorQuestData::GetQuestData(int i, int j) {
  if (i < 0 || j < 0) return nullptr;
  auto& quests = *QuestDataList;
  while (quests.size() <= static_cast<size_t>(i)) quests.emplace_back();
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

void MonitorQuestData::Visit(MemberVisitor& v) { Member(v, "QuestDataList", QuestDataList); }

void MonitorGiftData::Visit(MemberVisitor& v) {
  Member(v, "RequestGiftID", RequestGiftID);
  Member(v, "IsBathPriority", IsBathPriority);
  Member(v, "CurrentUnderwearItemID", CurrentUnderwearItemID);
  Member(v, "Count", Count);
}

void AdventureData::Visit(MemberVisitor& v) {
  Member(v, "_RunningScenarioEventsJson", RunningScenarioEventsJson_);
  Member(v, "_RunningSubEventsJson", RunningSubEventsJson_);
  Member(v, "_SelectCafeListJson", SelectCafeListJson_);
  Member(v, "SelectShopList", SelectShopList);
  Member(v, "SubEventFlags", SubEventFlags);
  Member(v, "GeneralEventTask", GeneralEventTask);
}

void AdventureData::BeforeWrite() {
  RunningScenarioEventsJson_ = CompanionText(*RunningScenarioEvents);
  RunningSubEventsJson_ = CompanionText(*RunningSubEvents);
  SelectCafeListJson_ = CompanionText(*SelectCafeList);
}

bool AdventureData::AfterRead() {
  bool a = ReadCompanionText(RunningScenarioEventsJson_, *RunningScenarioEvents);
  bool b = ReadCompanionText(RunningSubEventsJson_, *RunningSubEvents);
  bool c = ReadCompanionText(SelectCafeListJson_, *SelectCafeList);
  return a && b && c;
}

void Dream::Visit(MemberVisitor& v) {
  Member(v, "States", States);
  Member(v, "IsEndFirstStartup", IsEndFirstStartup);
  Member(v, "IsEndFirstAcce", IsEndFirstAcce);
}

void Present::Visit(MemberVisitor& v) {
  Member(v, "ReserveTableIDList", ReserveTableIDList);
  Member(v, "PresentFlags", PresentFlags);
}

}  // namespace virir::Save
