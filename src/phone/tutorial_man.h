#pragma once
// The tutorial of the current character: a chain of rows read from two sheets (the main chain and
// the rows that a screen starts by id), one progress flag per row kept in the Tutorial record, the
// row that the chain has reached and the row that runs now. It decides whether the row reached may
// start, completes rows, releases the home screen's functions that a completed row names, and
// marks the end of the tutorial. It shows nothing: the overlay plays the row that runs.
//
// Flags are saved by row position, so a sheet's row order is part of the save format.

#include "core/init_singleton.h"
#include "core/ordered_map.h"
#include "flow/i_tutorial.h"
#include "phone/menu_func_man.h"
#include "progress/i_topic_store.h"
#include "progress/scenario_table_data.h"
#include "save/save_store.h"
#include "ui/i_tutorial_man.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class TableRow;

class TutorialMan : public InitSingleton<TutorialMan>,
                    public ITutorialMan,
                    public ITutorial,
                    public TutorialSaveGate {
 public:
  /// A talk row, a row on which the player must use a named control, or neither.
  enum class Type : int { Text = 0, Operation = 1, Num = 2 };
  /// Where the mascot stands while a page shows.
  enum class DudaPosition : int { Upper = 0, Middle = 1, Lower = 2, Num = 3 };
  using TopicState = ITopicStore::TopicState;

  static constexpr size_t kRowCells = 24;
  static constexpr size_t kPageCells = 5;
  static constexpr size_t kButtonCount = 5;
  /// The step whose completion ends the tutorial.
  static constexpr int kLastStep = 241;

  struct TutorialTableData {
    std::string ID;
    // A row that no sheet has reads as one that neither talks, waits nor releases anything.
    TutorialMan::Type Type = TutorialMan::Type::Num;
    std::string TextID;  // first 7 characters: the page file; the rest: the first page's key
    std::array<std::string, kButtonCount> ButtonName;  // controls an operation row lets through
    bool IsUnlockTerm = false;  // an operation row also waits for its end condition
    std::string UnlockTerm;
    std::string TermDispScene;
    std::string TermTutorialID;
    std::string TermScenarioID;
    FlagProgress TermScenarioProg = FlagProgress::NotRun;
    std::string TermMonitorQuestID;
    std::string TermGetItemID;
    std::string TermTopicID;
    TopicState TermTopicState = TopicState::Num;
    std::string TermUnique;
    MenuFuncMan::MenuFunction ReleaseFunction = MenuFuncMan::MenuFunction::Num;
  };

  struct TutorialTextData {
    std::string ID;  // the key on a group's first page, empty on the others
    TutorialMan::DudaPosition DudaPosition = TutorialMan::DudaPosition::Num;
    std::string Text;
    bool IsEnd = false;  // the row's last page
  };

  /// "Data/06Tutorial/TutorialTable1_tuto1_0_S" for character 0, sheet 0.
  static std::string GetTablePath(int charaNo, int sheet);
  /// "Data/06Tutorial/TutorialTable1_" + the first seven characters of `textID` + "_S".
  static std::string GetTextPath(int charaNo, std::string_view textID);
  /// Throws ContentError (with file and line) for a row shorter than kRowCells.
  static TutorialTableData ReadRow(const TableRow& row);
  /// The last three characters as a number; -1 when they are none.
  static int StepNumber(std::string_view id);
  /// "tuto1_0000" for character 0 and step 0; step 1000 names the gallery row.
  static std::string StepID(int charaNo, int step);

  const std::array<std::vector<TutorialTableData>, 2>& TableDataList() const {
    return TableDataList_;
  }
  const std::array<OrderedMap<std::string, int>, 2>& TableDataListIdx() const {
    return TableDataListIdx_;
  }
  const std::array<OrderedMap<std::string, FlagProgress>, 2>& TutorialFlags() const {
    return TutorialFlags_;
  }
  const std::string& InprogressID() const { return InprogressID_; }
  std::string ExecTutorialID() const override { return ExecTutorialID_; }
  const std::vector<TutorialTextData>& TextDataList() const { return TextDataList_; }
  int CharaNo() const { return CharaNo_; }

  bool IsTutorialEnd = false;

  void OnTriggerInitialize() override;
  /// A copy of the row, sheet 0 searched first; the neutral row when neither sheet has it.
  TutorialTableData GetTableData(std::string_view id) const;
  /// NotRun for an id that no sheet has.
  FlagProgress GetFlagProgress(std::string_view id) const;
  /// Sets and stores the row's progress in every sheet that has the id.
  void ChangeFlagState(std::string_view id, FlagProgress progress);
  bool IsMeetOccurs(const TutorialTableData& row) const;
  /// True when the row reached has just been made the running row: the caller then starts the
  /// overlay.
  bool CheckInprogStartProc();
  /// The same for the gallery row, which is offered once.
  bool CheckGalleryTutorial();
  /// Completes the running row and moves the chain on.
  void CheckTutoEndProc();
  bool IsExecTutorialOperationType() const override;
  /// Ends the tutorial and releases every function.
  void FinishedTutorial() override;
  /// The overlay runs a row.
  bool IsTutorialActive() const override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Init();
  void SetTutoTableData();
  void LoadForSaveData();
  void LoadTutoTextData(std::string_view textID);
  void SaveTutorialFlag(int sheet, std::string_view id, FlagProgress progress);
  void ReportError(const std::string& message) const;

  std::array<std::vector<TutorialTableData>, 2> TableDataList_;
  std::array<OrderedMap<std::string, int>, 2> TableDataListIdx_;
  std::array<OrderedMap<std::string, FlagProgress>, 2> TutorialFlags_;
  std::string InprogressID_;
  std::string ExecTutorialID_;
  std::vector<TutorialTextData> TextDataList_;
  int CharaNo_ = 0;
};

template <>
struct EnumNames<TutorialMan::Type> {
  static constexpr std::string_view names[] = {"Text", "Operation", "Num"};
};

template <>
struct EnumNames<TutorialMan::DudaPosition> {
  static constexpr std::string_view names[] = {"Upper", "Middle", "Lower", "Num"};
};

}  // namespace virir
