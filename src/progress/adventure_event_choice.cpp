// What the adventure scene plays at the place that the player confirmed on the map: first a story
// event waiting there, then a running sub event of the place, then the shop or cafeteria talk (or
// its miss when nothing is on sale), and at an ordinary place a unique event, a general event from
// the place's shuffled deck, or a miss.

#include "collections/item_man.h"
#include "core/find_service.h"
#include "core/list_ex.h"
#include "flow/i_monitor_quest_man.h"
#include "flow/main_system.h"
#include "progress/adventure_man.h"
#include "progress/i_topic_store.h"
#include "progress/scenario_man.h"
#include "ui/ui_man.h"

#include <algorithm>

namespace virir {

namespace {

ITopicStore::TopicState TopicState(const std::string& id) {
  const ITopicStore* topics = FindService<ITopicStore>();
  return topics ? topics->GetTopicState(id) : ITopicStore::TopicState::Num;
}

int Draw(int low, int high) {
  World* world = World::Current();
  return world ? world->Rng().Range(low, high) : low;
}

}  // namespace

bool AdventureMan::IsTopicComplete(const std::string& topicID) const {
  return TopicState(topicID) == ITopicStore::TopicState::Complete;
}

bool AdventureMan::IsQuestComplete(const std::string& stepID) const {
  const IMonitorQuestMan* quests = FindService<IMonitorQuestMan>();
  return quests && quests->IsComplete(stepID);
}

bool AdventureMan::IsCantRunningGreenFlash(std::string_view id, Area area) const {
  const MainSystem* main = MainSystem::Ins();
  return UIMan::CurrentChara() == UIDef::Chara::Duv && id == kHeldBackEvent &&
         area == Area::Beach && main && main->TimeZoneNow() == TimeZone::Morning;
}

void AdventureMan::SelectEvent(Area area) {
  LoadAdvEventArea_ = area;
  RoadAdvTableID_.clear();
  LoadAdvEventID_.clear();

  for (const auto& [id, place] : RunningScenarioEvents_->Data()) {
    if (place != area || IsCantRunningGreenFlash(id, area)) continue;
    const std::string eventID = id;  // the entry may go while the story reacts
    if (ScenarioMan* scenario = ScenarioMan::Ins()) {
      scenario->SetLoadScenarioEventID(eventID);
      scenario->CheckEventStartProc(eventID, ScenarioType::Advent);
    }
    LoadAdvEventID_ = eventID;
    return;
  }

  for (const auto& [id, place] : RunningSubEvents_->Data()) {
    if (place != area) continue;
    const AdventureTableSubData row = GetSubTableData(id);
    RoadAdvTableID_ = row.ID;
    LoadAdvEventID_ = row.EventID;
    return;
  }

  if (area == Area::Cafeteria) {
    if (SelectCafeList_->Count() == 0) SetCafeteriaMiss();
  } else if (area == Area::GeneralShop) {
    if (SelectShopList_->empty()) SetGeneralShopMiss();
  } else {
    SelectEventID(area);
  }
}

void AdventureMan::SelectEventID(Area area) {
  if (int(area) < 0 || int(area) > int(Area::LoadMaster) ||
      AreaVisitNumOf(area) == int(AreaVisitState::Lock))
    return;
  const bool isCave = area == Area::Beach && Draw(0, 6) == 0;
  // One walk in ten finds nothing, but never three times running by chance alone.
  if (Draw(0, 10) != 0 || AdventureSukaNum_ >= 2) {
    if (SelectUniqueEvent(area, isCave) || SelectGeneralEvent(area, isCave)) {
      AdventureSukaNum_ = 0;
      return;
    }
  }
  SelectSukaTable(area, isCave);
}

void AdventureMan::SelectSukaTable(Area area, bool isCave) {
  // The misses are numbered by place, the cave taking the number after the beach.
  const int number = int(area) + (int(area) > int(Area::Beach) || isCave ? 1 : 0);
  // Only a walk's misses count towards the misses in a row, not the empty shop or cafeteria.
  if (SetMiss(SukaRowID(CharaNo_, number))) ++AdventureSukaNum_;
}

void AdventureMan::SetGeneralShopMiss() { SetMiss(SukaRowID(CharaNo_, 9)); }

void AdventureMan::SetCafeteriaMiss() { SetMiss(SukaRowID(CharaNo_, 10)); }

bool AdventureMan::SetMiss(std::string_view rowID) {
  const AdventureTableData* row = FindRow(SheetNameArea::suka_T, rowID);
  if (!row) {
    LogContent(SheetPaths_[size_t(SheetNameArea::suka_T)] + ": no miss row \"" +
               std::string(rowID) + "\"");
    return false;
  }
  Choose(*row);
  return true;
}

void AdventureMan::Choose(const AdventureTableData& row) {
  RoadAdvTableID_ = row.ID;
  LoadAdvEventID_ = row.EventID;
}

bool AdventureMan::IsMatchEpisodeAndTimeZone(const AdventureTableData& row) const {
  const MainSystem* main = MainSystem::Ins();
  return main && main->CheckEPSeparateIn(row.CanGetEpisode) &&
         main->CheckTimeZoneIn(row.GetTermTimeZone);
}

bool AdventureMan::SelectUniqueEvent(Area area, bool isCave) {
  if (Draw(0, 10) == 0) return false;
  const SheetNameArea sheet = ConvAreaSheetName(area, true, isCave);
  if (sheet == SheetNameArea::Num) return false;
  std::vector<const AdventureTableData*> rows;
  for (const AdventureTableData& row : Sheet(sheet))
    if (IsMatchEpisodeAndTimeZone(row)) rows.push_back(&row);
  // Rows of one priority come in a random order: shuffled first, then sorted stably.
  ListEx::Shuffle(rows);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const AdventureTableData* a, const AdventureTableData* b) {
                     return a->GetPriority < b->GetPriority;
                   });
  const ItemMan* items = ItemMan::Ins();
  for (const AdventureTableData* row : rows) {
    const bool givesTopic =
        !row->GetTopicID.empty() && TopicState(row->GetTopicID) == ITopicStore::TopicState::NotGet;
    const bool givesItem =
        !row->GetItemID.empty() && items && items->IsHaveCountZero(row->GetItemID);
    if ((givesTopic || givesItem) && CheckGetTerm(*row)) {
      Choose(*row);
      return true;
    }
  }
  return false;
}

bool AdventureMan::CheckGetTerm(const AdventureTableData& row) const {
  if (!row.GetTermDoneSubEvent.empty() && !IsSubEventCompleted(row.GetTermDoneSubEvent))
    return false;
  if (!row.GetTermDoneMonitorEvent.empty() && !IsQuestComplete(row.GetTermDoneMonitorEvent))
    return false;
  if (!row.GetTermPlayerFlag.empty() && !IsPlayerFlag(row.GetTermPlayerFlag)) return false;
  if (!row.GetTermItemID.empty()) {
    if (HaveCount(row.GetTermItemID) < 1) return false;
    // A row that gives no item has no count to test.
    if (!row.GetItemID.empty() && HaveCount(row.GetItemID) > 4) return false;
  }
  if (!row.GetTermTopicID.empty() && !IsTopicComplete(row.GetTermTopicID)) return false;
  return true;
}

AdventureMan::GeneralEventTask* AdventureMan::GetGeneralEventTask(SheetNameArea sheet) {
  GeneralEventTaskDataSet& set = *GeneralEventTask_;
  switch (sheet) {
    case SheetNameArea::kouen_HT:
      return &set.Park;
    case SheetNameArea::kissa_HT:
      return &set.Cafe;
    case SheetNameArea::nouen_HT:
      return &set.Farm;
    case SheetNameArea::tosho_HT:
      return &set.Library;
    case SheetNameArea::hamabe_HT:
      return &set.Beach;
    case SheetNameArea::doukutu_HT:
      return &set.Cave;
    case SheetNameArea::zouki_HT:
      return &set.WoodedArea;
    case SheetNameArea::haiki_HT:
      return &set.Landfills;
    default:
      return nullptr;
  }
}

bool AdventureMan::SelectGeneralEvent(Area area, bool isCave) {
  const SheetNameArea sheet = ConvAreaSheetName(area, false, isCave);
  GeneralEventTask* deck = GetGeneralEventTask(sheet);
  // The misses' sheet has no deck: the loading master's walk never finds a general event.
  if (!deck) return false;
  if (deck->TaskIndex.empty()) ReplenishingGeneralEventTask(sheet);
  const std::vector<AdventureTableData>& rows = Sheet(sheet);
  while (!deck->TaskIndex.empty()) {
    const int index = deck->TaskIndex.front();
    deck->TaskIndex.erase(deck->TaskIndex.begin());
    if (index < 0 || size_t(index) >= rows.size()) continue;
    const AdventureTableData& row = rows[size_t(index)];
    if (!IsMatchEpisodeAndTimeZone(row) || !CanRunningGeneralEvent(row)) continue;
    SaveGeneralEventData();
    Choose(row);
    return true;
  }
  // Refilled only at the start of a choice, so the one that empties the deck finds nothing.
  SaveGeneralEventData();
  return false;
}

bool AdventureMan::CanRunningGeneralEvent(const AdventureTableData& row) const {
  if (!row.GetTopicID.empty()) {
    const ITopicStore* topics = FindService<ITopicStore>();
    if (!topics || !topics->IsCanGetTopic(row.GetTopicID)) return false;
  }
  if (!row.GetItemID.empty() && HaveCount(row.GetItemID) > 4) return false;
  return CheckGetTerm(row);
}

void AdventureMan::ReplenishingGeneralEventTask(SheetNameArea sheet) {
  GeneralEventTask* deck = GetGeneralEventTask(sheet);
  if (!deck) return;
  deck->TaskIndex.clear();
  const MainSystem* main = MainSystem::Ins();
  const std::vector<AdventureTableData>& rows = Sheet(sheet);
  for (size_t i = 0; i < rows.size(); ++i)
    if (main && main->CheckEPSeparateIn(rows[i].CanGetEpisode))
      deck->TaskIndex.push_back(int32_t(i));
  ListEx::Shuffle(deck->TaskIndex);
}

void AdventureMan::AllReplenishingGeneralEventTask() {
  for (SheetNameArea sheet : kGeneralSheets) ReplenishingGeneralEventTask(sheet);
}

void AdventureMan::RegenerateGeneralEventTaskOnEPChange() {
  const MainSystem* main = MainSystem::Ins();
  if (!main || GeneralEventTask_->CreatedEpSeparate == main->EPNowNo()) return;
  GeneralEventTask_->CreatedEpSeparate = main->EPNowNo();
  AllReplenishingGeneralEventTask();
  SaveGeneralEventData();
}

}  // namespace virir
