/*
 * Picks the lines that Duda can speak from text tables. SetDatData reads each sheet into rows and
 * builds an index from id to row; UpdateSpeakList asks Holds about each notice and fetches the
 * lines of those that hold through Find. Notice lines displace the ordinary ones, which are used
 * only when no notice line was found. The tables must be read before the list is built, or it
 * stays empty.
 */
#include "phone/duda_man.h"

#include "collections/item_man.h"
#include "core/find_service.h"
#include "core/platform_log.h"
#include "core/text_asset_utility.h"
#include "flow/main_system.h"
#include "progress/topic_man.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "ui/i_running_events.h"

namespace virir {

namespace {

constexpr std::string_view kPathHead = "Data/01Menu/DudaText_";
constexpr std::string_view kSpeakMark = "○";

// The line of each notice, in notice order.
constexpr std::array<std::string_view, 8> kNoticeIDs = {"tweet_0000", "tweet_0001", "tweet_0002",
                                                        "tweet_0003", "tweet_0004", "tweet_0005",
                                                        "tweet_0006", "tweet_0007"};

// Without a main system it counts as day.
bool IsNight() {
  const MainSystem* main = MainSystem::Ins();
  return main && main->TimeZoneNow() == TimeZone::Night;
}

}  // namespace

// The sheet's value indexes the name array directly, so the sheets have to be numbered from 0
// without gaps, in the order of their names.
std::string DudaMan::SheetPath(SheetName sheet) {
  return std::string(kPathHead) + std::string(EnumNames<SheetName>::names[int(sheet)]);
}

DudaMan::DudaTextData DudaMan::ReadRow(const std::vector<std::string>& cells, SheetName sheet) {
  DudaTextData row;
  if (!cells.empty()) row.ID = cells[0];
  if (cells.size() > 1) row.Text = cells[1];
  // Only this sheet has episode marks, from the third cell on: section 0 reads cell 2, section 3
  // reads cell 5. Sections past the end of a short row stay false.
  if (sheet == SheetName::tweet_1) {
    row.CanSpeakEpisode.resize(kEpisodeSections, false);
    for (size_t k = 0; k < kEpisodeSections; ++k)
      row.CanSpeakEpisode[k] = 2 + k < cells.size() && cells[2 + k] == kSpeakMark;
  }
  return row;
}

// Empty until the tables are read, which the set-up of a game start or continue does.
void DudaMan::OnCreate() {
  DataList_.clear();
  for (auto& index : TextDataListIdx_) index = {};
  IsNotice_ = false;
}

void DudaMan::SetDatData() {
  DataList_.clear();
  for (int s = 0; s < int(SheetName::Num); ++s) {
    const SheetName sheet = SheetName(s);
    const std::string path = SheetPath(sheet);
    std::vector<DudaTextData> rows;
    if (auto table = TextAssetUtility::ReadRows(path)) {
      for (const TableRow& r : *table) {
        // A short row is reported but still added, with its missing parts empty.
        if (r.Cells().size() < 2)
          PlatformLogError(r.Where() + ": a Duda line needs an id and a text");
        rows.push_back(ReadRow(r.Cells(), sheet));
      }
    } else {
      PlatformLogError(path + ": no such table");
    }
    // Added even when the table could not be read, so that a sheet's number finds both its rows
    // and its index.
    DataList_.push_back(std::move(rows));
    OrderedMap<std::string, int>& index = TextDataListIdx_[size_t(s)];
    index = {};
    const std::vector<DudaTextData>& list = DataList_.back();
    // The first row with an id wins: if rows 2 and 5 share one, the index keeps 2.
    for (size_t i = 0; i < list.size(); ++i)
      if (!index.contains(list[i].ID)) index.Add(list[i].ID, int(i));
  }
}

// Searches the sheets in order, so an id present in two is answered from the earlier one. The
// result points into the row list and is no longer valid once the tables are read again.
const DudaMan::DudaTextData* DudaMan::Find(std::string_view id) const {
  for (size_t s = 0; s < DataList_.size() && s < TextDataListIdx_.size(); ++s)
    if (const int* i = TextDataListIdx_[s].Find(std::string(id))) return &DataList_[s][size_t(*i)];
  return nullptr;
}

// Tells whether a notice applies right now. A missing service or save record means that it does
// not.
bool DudaMan::Holds(NoticeNo notice) {
  switch (notice) {
    case NoticeNo::HaveKeyItem: {
      const ItemMan* items = ItemMan::Ins();
      return items && items->IsHaveKeyItem();
    }
    case NoticeNo::HaveKeyTopic: {
      const TopicMan* topics = TopicMan::Ins();
      return topics && topics->IsHaveKeyTopic();
    }
    case NoticeNo::CanReqVisit: {
      const VisitTableMan* visits = VisitTableMan::Ins();
      return visits && !visits->IsCanReqestVisit().empty();
    }
    case NoticeNo::ArriveGift: {
      SaveDataManager* store = SaveDataManager::I();
      auto gifts = store ? store->GetSaveData<Save::MonitorGiftData>() : nullptr;
      return gifts && !gifts->RequestGiftID.empty();
    }
    case NoticeNo::OccurEvent: {
      const IRunningEvents* events = FindService<IRunningEvents>();
      // Running events are announced by day only; at night IsNightNow holds in their place.
      return events && !events->RunningScenarioEvents().empty() && !IsNight();
    }
    // A reply waits in the messenger, or the room has a topic to offer: neither the messenger
    // nor the monitored room is in the game yet, so neither can hold.
    case NoticeNo::IncomeTopic:
    case NoticeNo::MonitorEvent:
      return false;
    case NoticeNo::IsNightNow:
      return IsNight();
    default:
      return false;
  }
}

void DudaMan::UpdateSpeakList() {
  SpeakList_.clear();
  IsNotice_ = false;
  for (size_t n = 0; n < kNoticeIDs.size(); ++n) {
    if (!Holds(NoticeNo(n))) continue;
    if (const DudaTextData* line = Find(kNoticeIDs[n]))
      SpeakList_.push_back(line->Text);
    else if (!DataList_.empty())  // before the tables are read there is nothing to say yet
      PlatformLogError(SheetPath(SheetName::tweet_0) + ": no line " + std::string(kNoticeIDs[n]));
  }
  // Tests the lines rather than the notices: a notice that holds but has no line in the tables
  // does not keep the ordinary lines out.
  if (!SpeakList_.empty()) {
    IsNotice_ = true;
    return;
  }
  const MainSystem* main = MainSystem::Ins();
  // Without a main system the lines of section 0 are offered.
  const int section = main ? main->EPNowNo() : 0;
  if (DataList_.size() <= size_t(SheetName::tweet_1)) return;
  // The range is checked before the flag is read, so a negative section, or one beyond the row's
  // flags, adds nothing.
  for (const DudaTextData& row : DataList_[size_t(SheetName::tweet_1)])
    if (section >= 0 && size_t(section) < row.CanSpeakEpisode.size() &&
        row.CanSpeakEpisode[size_t(section)])
      SpeakList_.push_back(row.Text);
}

}  // namespace virir
