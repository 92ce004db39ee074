/*
 * Picks the row of a character's parameter table that fits the story's position and keeps a parsed
 * copy in Current_. UpdateParameter drives the work: LoadExcelFile turns the id in progress into a
 * number, scans for the last row not beyond it and parses that row alone, and the gift values then
 * go on to the gift service. Creation catches a ContentError and falls back to the defaults, while
 * a later call lets it reach the caller.
 */
#include "progress/scenario_param_man.h"

#include "core/content_error.h"
#include "core/find_service.h"
#include "core/table_row.h"
#include "core/text_asset_utility.h"
#include "core/utility.h"
#include "progress/i_story_screens.h"
#include "progress/scenario_man.h"
#include "progress/story_records.h"

#include <algorithm>
#include <optional>

namespace virir {

ScenarioParamMan::ParamData ScenarioParamMan::ParamData::CreateDefalutValue() {
  ParamData d;
  d.ID = "default";
  d.FirstIncomingTime = 10;
  d.IncomingTimeByTextLine = {4, 6, 6, 8, 8};
  d.IntimacyAddValueOnUniqueMessage = 1;
  d.IntimacyAddValueOnGenericMessage = 1;
  d.IntimacyAddValueOnAlwaysMessage = 1;
  d.IntimacyAddValueOnUniqueGiftItem = 1;
  d.IntimacyAddValueOnGenericGiftItem = 1;
  return d;
}

void ScenarioParamMan::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  // Before a story is loaded there is no row in progress, so this is the default row.
  try {
    UpdateParameter();
  } catch (const ContentError& e) {
    Current_ = ParamData::CreateDefalutValue();
    GetNode().GetWorld().LogError(std::string("scenario parameters: ") + e.what());
  }
}

void ScenarioParamMan::OnStart() {
  // A duplicate, whose node OnCreate has handed to Destroy, must not run the base class's start.
  if (Ins() == this) InitSingleton<ScenarioParamMan>::OnStart();
}

int ScenarioParamMan::GetEventIDNum(std::string_view evid) {
  if (evid.size() < 4) return -1;
  const std::string_view digits = evid.substr(evid.size() - 4);
  // Signs, letters and spaces are refused before parsing, so a result lies between 0 and 9999 and
  // -1 can only mean "no number": "ev1_0561" gives 561, "ID" gives -1.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return Utility::ParseInt(digits);
}

std::string_view ScenarioParamMan::GetExeclPath(int charaNo) {
  if (charaNo == 0) return ExcelFilePathZududi;
  if (charaNo == 1) return ExcelFilePathDuv;
  return {};
}

ScenarioParamMan::ParamData ScenarioParamMan::PersePramData(const std::vector<std::string>& cells,
                                                            const std::string& where) {
  if (cells.size() < kRowCells)
    throw ContentError(where + ": a parameter row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(cells.size()));
  ParamData d;
  d.ID = cells[0];
  d.FirstIncomingTime = Utility::ParseFloat(cells[1]);
  for (int i = 0; i < 5; ++i) d.IncomingTimeByTextLine[i] = Utility::ParseFloat(cells[2 + i]);
  d.IntimacyAddValueOnUniqueMessage = Utility::ParseFloat(cells[7]);
  d.IntimacyAddValueOnGenericMessage = Utility::ParseFloat(cells[8]);
  d.IntimacyAddValueOnAlwaysMessage = Utility::ParseFloat(cells[9]);
  d.IntimacyAddValueOnUniqueGiftItem = Utility::ParseFloat(cells[10]);
  d.IntimacyAddValueOnGenericGiftItem = Utility::ParseFloat(cells[11]);
  return d;
}

ScenarioParamMan::ParamData ScenarioParamMan::LoadExcelFile() const {
  const ScenarioMan* scenario = ScenarioMan::Ins();
  const int a = GetEventIDNum(scenario ? scenario->InProgressID() : std::string());
  if (a == -1) return ParamData::CreateDefalutValue();
  const std::string_view path = GetExeclPath(story::CharaNo());
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(std::string(path) + ": no such table");
  // With rows numbered 100, 200 and 300 and the story at 250, the scan takes 100, then 200, and
  // stops at 300. The pointer refers into lines, which must stay alive until the row is parsed
  // below.
  const TableRow* taken = nullptr;
  for (const TableRow& line : *lines) {
    const int g = GetEventIDNum(line.Cells()[0]);
    if (g == -1) continue;  // a header or an empty line
    if (g > a) break;       // the rows are in ascending order
    taken = &line;
  }
  return taken ? PersePramData(taken->Cells(), taken->Where()) : ParamData::CreateDefalutValue();
}

void ScenarioParamMan::UpdateParameter() {
  // An exception leaves before the assignment, so a failed re-read keeps the former values, both
  // here and in the gift service.
  Current_ = LoadExcelFile();
  if (IGiftIntimacy* gifts = FindService<IGiftIntimacy>())
    gifts->SetAddValueIntimacy(Current_.IntimacyAddValueOnUniqueGiftItem,
                               Current_.IntimacyAddValueOnGenericGiftItem);
}

}  // namespace virir
