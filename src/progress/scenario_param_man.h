#pragma once
// The numbers that change as the story advances: how long the character takes to answer in the
// messenger and how much short-term intimacy a message or a gift adds. Each character's parameter
// table is keyed by scenario ids; the row in force is the last one at or before the row in
// progress, re-read whenever that row changes.

#include "core/init_singleton.h"

#include <array>
#include <string>
#include <string_view>

namespace virir {

class ScenarioParamMan : public InitSingleton<ScenarioParamMan> {
 public:
  struct ParamData {
    std::string ID;
    float FirstIncomingTime = 0;
    std::array<float, 5> IncomingTimeByTextLine{};  // by the later message's length in lines
    float IntimacyAddValueOnUniqueMessage = 0;
    float IntimacyAddValueOnGenericMessage = 0;
    float IntimacyAddValueOnAlwaysMessage = 0;
    float IntimacyAddValueOnUniqueGiftItem = 0;
    float IntimacyAddValueOnGenericGiftItem = 0;

    static ParamData CreateDefalutValue();
  };

  static constexpr std::string_view ExcelFilePathZududi = "Data/00Main/ParameterTable1_Sheet";
  static constexpr std::string_view ExcelFilePathDuv = "Data/00Main/ParameterTable2_Sheet";
  static constexpr size_t kRowCells = 12;

  const ParamData& Current() const { return Current_; }
  void SetCurrent(ParamData data) { Current_ = std::move(data); }

  /// Re-reads the row in force and hands the gift values to the monitoring gift list. Throws
  /// ContentError for a missing table or a short row in force.
  void UpdateParameter();
  /// The row in force for the story's row in progress; the default before the first row.
  ParamData LoadExcelFile() const;
  /// The last four characters as a number; -1 when there are fewer or they are no number.
  static int GetEventIDNum(std::string_view evid);
  /// By the current character; empty for a character with no table.
  static std::string_view GetExeclPath(int charaNo);
  static ParamData PersePramData(const std::vector<std::string>& cells, const std::string& where);

  void OnTriggerInitialize() override { UpdateParameter(); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  ParamData Current_ = ParamData::CreateDefalutValue();
};

}  // namespace virir
