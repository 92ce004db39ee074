// The story engine at the moments that other managers ask about: the command of the row in
// progress before the main menu opens, the waiting row at an episode's end, and the restart of a
// continued game.

#include "core/find_service.h"
#include "core/sys_def.h"
#include "flow/main_system.h"
#include "progress/i_story_adventure.h"
#include "progress/scenario_man.h"
#include "progress/story_records.h"
#include "progress/visit_table_man.h"
#include "save/chara_records.h"
#include "ui/dialog_system.h"

namespace virir {

namespace {

/// The requested visit, if any, starts; true when its scene change was started.
bool StartRequestedVisit() {
  VisitTableMan* visits = VisitTableMan::Ins();
  return visits && visits->IsNowRequestVisit() && visits->StartRequestVisit();
}

}  // namespace

bool ScenarioMan::IsNowRequestVisit() const {
  const VisitTableMan* visits = VisitTableMan::Ins();
  return visits && visits->IsNowRequestVisit();
}

bool ScenarioMan::IsEndingScenario() const {
  const ScenarioTableData* row = Table_.Find(InProgressID_, SheetName::Must);
  return row && row->Command == Command::Ending;
}

bool ScenarioMan::CheckCommandProc(bool isManual) {
  // While an ending stands in as the row in progress, the command is still its command row's.
  const std::string& commandID = EndingCommandID_.empty() ? InProgressID_ : EndingCommandID_;
  const ScenarioTableData* found = Table_.Find(commandID, SheetName::Must);
  if (!found) return false;
  const ScenarioTableData row = *found;
  VisitTableMan* visits = VisitTableMan::Ins();
  switch (row.Command) {
    case Command::AutoOccurs:
    case Command::ManualOccurs: {
      if (row.Command == Command::ManualOccurs && !isManual) return false;
      if (row.Type != Type::Auto) {
        LogContent(Table_.Path(SheetName::Must) + ": \"" + row.ID +
                   "\" carries an occurrence command but is no automatic row");
        return false;
      }
      ProcOccurScenarioEvent(row);
      return CheckReserveAutoEvent();
    }
    case Command::AutoRequest:
      ProcOccurScenarioEvent(row);
      if (visits) visits->RequestVisit(row.VisitID);
      if (MainSystem* main = MainSystem::Ins()) main->ProgressTimeZone(false);
      return StartRequestedVisit();
    case Command::Ending: {
      const MainSystem* main = MainSystem::Ins();
      int k = 0;
      for (int letter = 0; letter < 3; ++letter)
        if (main && main->IsTop(MainSystem::EndingPoint(letter))) {
          k = letter;
          break;
        }
      const ScenarioTableData* ending = Table_.MustAt(Table_.IndexOf(row.ID, SheetName::Must) + k);
      if (!ending) {
        LogContent(Table_.Path(SheetName::Must) + ": \"" + row.ID + "\" lacks its ending rows");
        return false;
      }
      const ScenarioTableData r = *ending;
      // In memory only: the saved row in progress stays the command row until the story moves on.
      EndingCommandID_ = row.ID;
      InProgressID_ = r.ID;
      CheckEventStartProc(r.VisitID, row.Type);
      ProcOccurScenarioEvent(r);
      if (visits) visits->RequestVisit(r.VisitID);
      if (MainSystem* m = MainSystem::Ins()) m->ProgressTimeZoneToMorning();
      return StartRequestedVisit();
    }
    case Command::SPAreaDelete:
      if (story::CharaNo() == 0)
        if (IStoryAdventure* adventure = FindService<IStoryAdventure>())
          adventure->ResetAreaVisitNum(AdventureArea::WindCape);
      return false;
    case Command::Num:
      return false;
  }
  return false;
}

bool ScenarioMan::CheckNextScenarioInWaitMode() {
  MainSystem* main = MainSystem::Ins();
  if (!main || main->GetScenarioState() != SysDef::ScenarioState::WAIT) return false;
  if (!SysDef::IsWaitMode(InProgressID_)) return false;
  main->SetScenarioState(SysDef::ScenarioState::NORMAL);
  ResetShortIntimacy();
  SetNextScenario(Type::NONE, true);
  CheckRunningTerm(false, false);
  // The main menu opens as asked unless an automatic event took the change over.
  return CheckReserveAutoEvent();
}

void ScenarioMan::ProgressScenario(const std::string& id) {
  std::string start = id;
  if (start.empty())
    start = std::string(story::CharaNo() == 1 ? SysDef::DefaultScenarioIDDuv
                                              : SysDef::DefaultScenarioIDZududi);
  SetInProgressID(start, false);
  ProcEPNowNoUpdate();
  IsReserveTrailer_ = false;

  // Every row of the range that was running when the game was saved occurs again, whatever
  // the single category flag says; completed rows stay completed, and their Option rows are
  // reserved once more, since that list lives in memory.
  bool trailerRowOccurred = false;
  for (const ScenarioTableData& row : RangeRows()) {
    const FlagProgress state = Table_.GetFlagState(row.ID);
    if (state == FlagProgress::Running) {
      ProcOccurScenarioEvent(row);
      trailerRowOccurred |= row.ID == InProgressID_ && row.Type == Type::NextNotice;
    } else if (state == FlagProgress::Completed) {
      for (const std::string& option : row.AppearOptionID) {
        if (option.empty()) break;
        OptionReserveList_.push_back(option);
      }
    }
  }
  // The save that moved the story on was written before the new row's walk or visit occurred: a
  // game killed in between would find the town without the event until the time of day turns,
  // while the tutorial may send the player there at once. They occur now, as they did then.
  CheckRunningTerm(false, true);
  // Saved during the trailer: a waiting row in progress reserves it again.
  if (IsNextNotice_ && !trailerRowOccurred)
    if (const ScenarioTableData* row = Table_.Find(InProgressID_, SheetName::Must);
        row && row->Type == Type::NextNotice)
      ProcOccurScenarioEvent(*row);

  SaveDataManager* store = SaveDataManager::I();
  auto record = store ? store->GetSaveData<Save::Scenario>() : nullptr;
  if (record && record->IsEndlessDialog) {
    record->IsEndlessDialog = false;
    store->SetSaveData(record);
    DialogSystem::CreateDialog(kEndlessDialog);
  }
}

}  // namespace virir
