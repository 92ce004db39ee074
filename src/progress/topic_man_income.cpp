// The topic store's incoming topics: the triggers that queue them, the send counters, and their
// start in the messenger once it is free.

#include "core/find_service.h"
#include "progress/i_store_screens.h"
#include "progress/i_story_screens.h"
#include "progress/scenario_man.h"
#include "progress/story_records.h"
#include "progress/topic_man.h"
#include "save/chara_records.h"
#include "ui/i_messenger_state.h"

namespace virir {

bool TopicMan::IsOpen(const IncomeTableData& row) const {
  const TopicState* state = IncomeTopicFlags_.Find(row.ID);
  return (state && *state == TopicState::NotGet) || !row.SendSendCountID.empty();
}

void TopicMan::QueueIncome(const std::string& id) {
  IncomeWaitList_.push_back(id);
  ProgressIncomeState(id, TopicState::Get);
}

void TopicMan::NoticeUpdateScenarioIntimacy() {
  const ScenarioMan* scenario = ScenarioMan::Ins();
  if (!scenario) return;
  for (const IncomeTableData& row : IncomeDataList_) {
    if (!IsOpen(row) || row.SendScenarioID.empty()) continue;
    // A trigger row that the main sheet lacks never fires; the content tests name it.
    if (!scenario->IsMust(row.SendScenarioID) ||
        scenario->GetFlagState(row.SendScenarioID) != FlagProgress::Completed)
      continue;
    if (row.SendIntimacy != -1 && scenario->ShortIntimacyPoint() < row.SendIntimacy) continue;
    QueueIncome(row.ID);
    return;
  }
}

void TopicMan::NoticeCompleteMonitor(const std::string& id) {
  for (const IncomeTableData& row : IncomeDataList_)
    if (IsOpen(row) && row.SendMonitorID == id) {
      QueueIncome(row.ID);
      return;
    }
}

void TopicMan::NoticeReceiveNotMonitor(const std::string& id) {
  for (const IncomeTableData& row : IncomeDataList_)
    if (IsOpen(row) && row.SendPresentItemID == id) {
      QueueIncome(row.ID);
      return;
    }
}

void TopicMan::AddTopicSendNum(const std::string& id) {
  const std::string counter = GetTopicData(id).SendCountID;
  if (counter.empty()) return;
  int& count = SendCounts_[counter];
  // The conversation engine sets a counter that has reached its branch to -1.
  ++count;
  for (const IncomeTableData& row : IncomeDataList_)
    if (row.SendSendCountID == counter && row.SendSendNum <= count) {
      QueueIncome(row.ID);
      count = 0;
      break;
    }
  const int position = SendCounts_.IndexOf(counter);
  const int value = count;
  story::EditRecord<Save::TopicData>(
      [&](Save::TopicData& r) { r.AddSendCountList(position, value); });
}

void TopicMan::CompleteIncomeScenarioDebug(const std::string& scenarioID) {
  for (const IncomeTableData& row : IncomeDataList_)
    if (row.SendScenarioID == scenarioID) {
      ProgressIncomeState(row.ID, TopicState::Get);
      return;
    }
}

void TopicMan::OnUpdate() { StartIncomeTopic(); }

void TopicMan::StartIncomeTopic() {
  if (IncomeWaitList_.empty()) return;
  // Only on the phone, with no conversation going and the player not choosing a topic.
  const IMessengerState* messenger = FindService<IMessengerState>();
  IIncomingTopicPlayer* player = FindService<IIncomingTopicPlayer>();
  if (!messenger || !player || !FindService<IPhoneShellReturn>()) return;
  if (messenger->IsTopicProgress() || player->IsChoiceTopic()) return;
  const std::string id = IncomeWaitList_.front();
  player->LoadNewTopic(id);
  ProgressIncomeState(id, TopicState::ConversationMiddle);
  IncomeWaitList_.pop_front();
  StartThanksTopic_ = true;
}

}  // namespace virir
