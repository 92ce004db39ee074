#pragma once
// The monitor quests of the current character: chains of steps that the watched character goes
// through over the in-game days. Gifts, completed topics and incoming topics advance a step, and
// the date change counts the days of waiting steps and starts the steps that run by themselves.
// A completed step tells the topic store, and the room's objects look at the quests again.
//
// Steps are kept per quest and per step index, and so is the MonitorQuestData record: a step's
// progress and day count lie at its quest's place in the table and its own place in the quest.

#include "core/init_singleton.h"
#include "flow/i_monitor_quest_man.h"
#include "save/monitoring_saved.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class TableRow;

class MonitorQuestMan : public InitSingleton<MonitorQuestMan>, public IMonitorQuestMan {
 public:
  enum class QuestType : int {
    Gift = 0,
    Mail = 1,
    GetTopic = 2,
    CompTopic = 3,
    Present = 4,
    CompQuest = 5,
    TimePass = 6,
    Etc = 7,
    invaild_ = 8,
  };
  using QuestProgress = saved::MonitorQuestMan::QuestProgress;

  static constexpr size_t kRowCells = 13;

  /// One step.
  struct QuestData {
    std::string ID;
    int ElapsedDay = -1;  // days a waiting step waits; -1: completes at its first advance
    std::string TopicID;
    QuestType Type = QuestType::invaild_;
    bool isSelfRun = false;  // starts by itself with the days: the TimePass steps
    int DayCount = 0;
    QuestProgress Progress = QuestProgress::NotRun;
  };

  /// One quest: the steps that share a base id, in table order.
  struct QuestDataList {
    std::string QuestBaseID;
    std::string QuestName;
    std::vector<QuestData> List_;

    QuestData& operator[](size_t i) { return List_[i]; }
    const QuestData& operator[](size_t i) const { return List_[i]; }
    /// The id of the last step of the leading run of completed steps; the base id and "99" when
    /// the first step is not completed.
    std::string progressStr() const;
    /// That step's index, or -1.
    int progressInt() const;
  };

  /// "Data/04Monitoring/MonitoringQuestData1_kansi_quest_1" for character 0.
  static std::string GetPath(int charaNo);
  /// Throws ContentError (with file and line) for a row of fewer than kRowCells cells.
  static QuestData ReadRow(const TableRow& row);
  static QuestType ParseType(std::string_view cell);
  /// A step id's quest part: the id without its last two characters.
  static std::string_view BaseID(std::string_view id);
  /// A step id's index: its last two characters as a number; -1 when they are no number.
  static int StepIndex(std::string_view id);

  const std::vector<QuestDataList>& QuestDataBase() const { return QuestDataBase_; }

  /// Reads the table, then the record. Throws ContentError for a missing table, a short row or
  /// a step id that does not match its place in its quest.
  void OnTriggerInitialize() override;
  /// NotRun for an id whose base names no quest.
  QuestProgress GetProgress(const std::string& ID) const;
  bool IsComplete(const std::string& id) const {
    return GetProgress(id) == QuestProgress::Completed;
  }
  /// Advances the step in every quest with that base id.
  void ChangeProgress(const std::string& ID);
  void AdvanceTime() override;
  /// The first quest with the id's base; an empty quest when none.
  QuestDataList GetQuestDataList(const std::string& ID) const;
  std::string GetQuestName(int index) const;
  std::string GetQuestName(const std::string& questID) const {
    return GetQuestDataList(questID).QuestName;
  }
  std::string GetQuestsProgressS(const std::string& QuestID) const;
  int GetQuestsProgressI(const std::string& QuestID) const;
  bool IsNextProgressMail(const std::string& ID) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  const QuestDataList* FindQuest(std::string_view id) const;
  /// One advance of a step; true when it changed.
  bool NextProgress(QuestData& step);
  void SaveInfo();

  std::vector<QuestDataList> QuestDataBase_;
};

}  // namespace virir
