/*
 * Groups the rows of the quest table into quests of numbered steps, restores their progress from
 * the record and moves them on. A step's id is its quest's base id plus two digits, and the
 * lookups by id split it that way. ChangeProgress moves a step on when told to, while AdvanceTime
 * starts the self-running steps and counts the days of waiting ones; both go through NextProgress,
 * which tells the topic store and the room and saves. Progress is stored by quest and step
 * position, so the order of the table matters to existing saves.
 */
#include "progress/monitor_quest_man.h"

#include "core/content_error.h"
#include "core/find_service.h"
#include "core/table_row.h"
#include "core/text_asset_utility.h"
#include "core/utility.h"
#include "progress/i_store_screens.h"
#include "progress/story_records.h"
#include "progress/topic_man.h"
#include "save/chara_records.h"

#include <algorithm>

namespace virir {

namespace {

// Stands in the place of the step digits when no step is completed. Digits 99 are therefore not
// available to a real step that progressInt should report.
constexpr std::string_view kNoProgress = "99";

}  // namespace

// --- the table ---------------------------------------------------------------------------------

std::string MonitorQuestMan::GetPath(int charaNo) {
  const std::string n = std::to_string(charaNo + 1);
  return "Data/04Monitoring/MonitoringQuestData" + n + "_kansi_quest_" + n;
}

MonitorQuestMan::QuestType MonitorQuestMan::ParseType(std::string_view cell) {
  static constexpr std::pair<std::string_view, QuestType> kTypes[] = {
      {"差し入れ", QuestType::Gift},      {"彼送信", QuestType::Mail},
      {"話題取得", QuestType::GetTopic},  {"話題完了", QuestType::CompTopic},
      {"プレゼント", QuestType::Present}, {"クエスト完了", QuestType::CompQuest},
      {"日数経過", QuestType::TimePass},  {"その他", QuestType::Etc}};
  for (const auto& [text, type] : kTypes)
    if (text == cell) return type;
  // The cell has to match one of the texts exactly; anything else, an empty cell included, ends up
  // here without an error.
  return QuestType::invaild_;
}

std::string_view MonitorQuestMan::BaseID(std::string_view id) {
  // For example "abc03" gives "abc". An id of two characters or fewer gives an empty base.
  return id.size() < 2 ? std::string_view() : id.substr(0, id.size() - 2);
}

int MonitorQuestMan::StepIndex(std::string_view id) {
  if (id.size() < 2) return -1;
  const std::string_view digits = id.substr(id.size() - 2);
  // Both characters must be digits, so "abc03" gives 3 while "abc3" gives -1 because of its "c".
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return (digits[0] - '0') * 10 + (digits[1] - '0');
}

MonitorQuestMan::QuestData MonitorQuestMan::ReadRow(const TableRow& cells) {
  if (cells.size() < kRowCells)
    throw ContentError(cells.Where() + ": a quest step needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(cells.size()));
  QuestData step;
  step.ID = cells[1];
  step.Type = ParseType(cells[2]);
  // An ElapsedDay of -1 means that the step has no waiting time and completes in one move; see
  // NextProgress.
  step.ElapsedDay = Utility::ParseInt(cells[5]);
  step.TopicID = cells[12];
  step.isSelfRun = step.Type == QuestType::TimePass;
  return step;
}

// --- quests ------------------------------------------------------------------------------------

std::string MonitorQuestMan::QuestDataList::progressStr() const {
  // Only the unbroken run of completed steps from the start counts. With 00, 01 and 03 completed
  // but 02 open, the answer is the id of step 01.
  std::string last = QuestBaseID + std::string(kNoProgress);
  for (const QuestData& step : List_) {
    if (step.Progress != QuestProgress::Completed) break;
    last = step.ID;
  }
  return last;
}

int MonitorQuestMan::QuestDataList::progressInt() const {
  const std::string id = progressStr();
  // With -1 for no progress, the result plus one is the index of the first open step, which
  // AdvanceTime relies on.
  return id.ends_with(kNoProgress) ? -1 : StepIndex(id);
}

// --- life --------------------------------------------------------------------------------------

void MonitorQuestMan::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  QuestDataBase_.clear();
}

void MonitorQuestMan::OnStart() {
  if (Ins() == this) InitSingleton<MonitorQuestMan>::OnStart();
}

void MonitorQuestMan::OnTriggerInitialize() {
  QuestDataBase_.clear();
  const std::string path = GetPath(story::CharaNo());
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(path + ": no such table");
  // The quests are built apart and moved in at the end, so a table that throws leaves the database
  // empty rather than half filled.
  std::vector<QuestDataList> quests;
  for (const TableRow& line : *lines) {
    if (line.size() == 1 && line.Cells()[0].empty()) continue;  // a blank line
    QuestData step = ReadRow(line);
    const std::string base(BaseID(step.ID));
    // A quest starts wherever the base id differs from the row before, and takes its name from
    // that first row. The steps of a quest must therefore stand together: one that continues
    // further down counts from 0 again and fails the check below.
    if (quests.empty() || quests.back().QuestBaseID != base) quests.push_back({base, line[0], {}});
    // The record keeps a step at its index, which the id's two digits must name.
    if (StepIndex(step.ID) != int(quests.back().List_.size()))
      throw ContentError(line.Where() + ": the step \"" + step.ID + "\" should end in " +
                         (quests.back().List_.size() < 10 ? "0" : "") +
                         std::to_string(quests.back().List_.size()));
    quests.back().List_.push_back(std::move(step));
  }

  SaveDataManager* store = SaveDataManager::I();
  if (auto record = store ? store->GetSaveData<Save::MonitorQuestData>() : nullptr) {
    // Read from a copy: growing the record's lists to the table is no change worth storing.
    Save::MonitorQuestData saved;
    *saved.QuestDataList = *record->QuestDataList;
    for (size_t i = 0; i < quests.size(); ++i)
      for (size_t j = 0; j < quests[i].List_.size(); ++j) {
        const auto* entry = saved.GetQuestData(int(i), int(j));
        quests[i][j].Progress = entry->Progress;
        quests[i][j].DayCount = entry->DayCount;
      }
  }
  QuestDataBase_ = std::move(quests);
}

const MonitorQuestMan::QuestDataList* MonitorQuestMan::FindQuest(std::string_view id) const {
  // The last two characters do not matter, so any step's id, or the one ending in 99 from
  // progressStr, finds the quest. The pointer is good only until the tables are read again.
  const std::string_view base = BaseID(id);
  for (const QuestDataList& quest : QuestDataBase_)
    if (quest.QuestBaseID == base) return &quest;
  return nullptr;
}

MonitorQuestMan::QuestProgress MonitorQuestMan::GetProgress(const std::string& ID) const {
  const QuestDataList* quest = FindQuest(ID);
  const int j = StepIndex(ID);
  if (!quest || j < 0 || size_t(j) >= quest->List_.size()) return QuestProgress::NotRun;
  return (*quest)[size_t(j)].Progress;
}

MonitorQuestMan::QuestDataList MonitorQuestMan::GetQuestDataList(const std::string& ID) const {
  const QuestDataList* quest = FindQuest(ID);
  return quest ? *quest : QuestDataList{};
}

std::string MonitorQuestMan::GetQuestName(int index) const {
  return index >= 0 && size_t(index) < QuestDataBase_.size()
             ? QuestDataBase_[size_t(index)].QuestName
             : std::string();
}

std::string MonitorQuestMan::GetQuestsProgressS(const std::string& QuestID) const {
  const QuestDataList* quest = FindQuest(QuestID);
  // An empty text means an unknown quest; a known one without progress gives its base id with 99.
  return quest ? quest->progressStr() : std::string();
}

int MonitorQuestMan::GetQuestsProgressI(const std::string& QuestID) const {
  const QuestDataList* quest = FindQuest(QuestID);
  return quest ? quest->progressInt() : 0;
}

bool MonitorQuestMan::IsNextProgressMail(const std::string& ID) const {
  const QuestDataList* quest = FindQuest(ID);
  const int j = StepIndex(ID);
  // The last step has no successor and answers false. The progress of neither step is looked at.
  if (!quest || j < 0 || size_t(j) + 1 >= quest->List_.size()) return false;
  return (*quest)[size_t(j) + 1].Type == QuestType::Mail;
}

// --- advancing ---------------------------------------------------------------------------------

bool MonitorQuestMan::NextProgress(QuestData& step) {
  if (step.Progress == QuestProgress::Completed) return false;
  // A step with a waiting time needs two moves, to Wait and then to Completed; one with -1 needs a
  // single move. A step already waiting completes here whatever its DayCount.
  if (step.Progress == QuestProgress::Wait || step.ElapsedDay == -1) {
    step.Progress = QuestProgress::Completed;
    // The step is already marked completed when the topic store hears of it, so a question asked
    // back sees the new state.
    if (TopicMan* topics = TopicMan::Ins()) topics->NoticeCompleteMonitor(step.ID);
  } else {
    step.Progress = QuestProgress::Wait;
  }
  if (IRoomIcons* room = FindService<IRoomIcons>()) room->RequestIconRefresh();
  SaveInfo();
  return true;
}

void MonitorQuestMan::ChangeProgress(const std::string& ID) {
  const std::string_view base = BaseID(ID);
  const int j = StepIndex(ID);
  // The steps before this one are not checked. One completed out of turn keeps its state, but
  // progressStr does not reach it until the gap is closed.
  if (j < 0) return;
  // By index, not by reference: telling the topic store may reach back into the quests.
  for (size_t q = 0; q < QuestDataBase_.size(); ++q)
    if (QuestDataBase_[q].QuestBaseID == base && size_t(j) < QuestDataBase_[q].List_.size())
      NextProgress(QuestDataBase_[q][size_t(j)]);
}

void MonitorQuestMan::AdvanceTime() {
  for (size_t q = 0; q < QuestDataBase_.size(); ++q) {
    // A step that runs by itself starts once every step before it is completed.
    const int a = QuestDataBase_[q].progressInt();
    // The index was taken before this loop, so at most one self-running step of a quest starts in
    // a call, even if it completes at once.
    for (size_t j = 0; j < QuestDataBase_[q].List_.size(); ++j) {
      QuestData& step = QuestDataBase_[q][j];
      if (step.isSelfRun && int(j) == a + 1 && step.Progress == QuestProgress::NotRun) {
        NextProgress(step);
        SaveInfo();
      }
    }
    for (size_t j = 0; j < QuestDataBase_[q].List_.size(); ++j) {
      QuestData& step = QuestDataBase_[q][j];
      if (step.Progress != QuestProgress::Wait) continue;
      // A step started just above is counted in the same call. With ElapsedDay 1 it completes
      // right away, with 3 in the third call. With 0 the count stays 0, which already equals the
      // limit, so it completes as well.
      step.DayCount = std::clamp(step.DayCount + 1, 0, std::max(step.ElapsedDay, 0));
      if (step.DayCount != std::max(step.ElapsedDay, 0)) continue;
      const std::string id = step.ID;
      NextProgress(step);
      if (TopicMan* topics = TopicMan::Ins()) topics->NoticeCompleteMonitor(id);
      SaveInfo();
    }
  }
}

void MonitorQuestMan::SaveInfo() {
  // Nothing is written while no instance is registered.
  if (!Ins()) return;
  story::EditRecord<Save::MonitorQuestData>([&](Save::MonitorQuestData& r) {
    for (size_t i = 0; i < QuestDataBase_.size(); ++i)
      for (size_t j = 0; j < QuestDataBase_[i].List_.size(); ++j) {
        const QuestData& step = QuestDataBase_[i][j];
        // The same pair of indices is used for reading in OnTriggerInitialize; every step is
        // written, not just the one that changed.
        r.SetQuestData(int(i), int(j), step.Progress, step.DayCount);
      }
  });
}

}  // namespace virir
