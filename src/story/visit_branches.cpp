/*
 * Carries out the branch rows of the visit table: it picks one of the target rows that follow the
 * current row, adds that target's points and jumps to the group it names. Automatic branches over
 * target rows decide at once; choices and loops show texts and leave a check in CheckCommand_ that
 * jumps when an answer arrives. A jump sets ProgressIndex and enters ExecuteExcel again, so the
 * target row runs before the jump returns. Targets are therefore collected before jumping, and
 * what is needed afterwards is kept in local copies.
 */
#include "story/visit_branches.h"

#include "core/list_ex.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "flow/player_man.h"
#include "progress/visit_table_man.h"
#include "story/visit_direct_approach.h"
#include "story/visit_end_terms.h"
#include "story/visitation_message_controller.h"
#include "ui/text_replace.h"

#include <algorithm>
#include <memory>

namespace virir {

using Cmd = VisitMan::EventCommand;
using State = VisitController::State;

VisitBranches::VisitBranches(VisitController& controller) : controller_(controller) {}

// Returns the first match, since several rows may share a group id. An empty id gives -1 at once;
// otherwise it would match the first row that has no id.
int VisitBranches::FindGroup(const std::string& id) const {
  const std::vector<Row>& rows = controller_.Rows();
  if (!id.empty())
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].ID == id) return int(i);
  return -1;
}

void VisitBranches::ResetCommand(int index) {
  // Every jump runs its target inside this call; a cycle of jumps would never return.
  if (JumpDepth_ >= kMaxJumpDepth) {
    // Depths 0 to 63 may jump, so the 65th nested call ends the visit. JumpDepth_ is not raised on
    // this path, and the outer calls bring it back to 0 as they return.
    controller_.ReportRow(controller_.ProgressIndex,
                          "jumps and branches run in a circle; the visit ends here");
    controller_.StateMachine_.SetState(State::Finish);
    return;
  }
  ++JumpDepth_;
  // ProgressIndex must be set before the state, because entering ExecuteExcel runs the row it
  // points at. A negative index, or one equal to the row count as after the last row, goes to
  // Finish.
  controller_.ProgressIndex = index;
  if (index < 0 || size_t(index) >= controller_.Rows().size())
    controller_.StateMachine_.SetState(State::Finish);
  else
    controller_.StateMachine_.SetState(State::ExecuteExcel);
  --JumpDepth_;
}

void VisitBranches::ResetCommandFromGroupID(const std::string& id) {
  const int index = FindGroup(id);
  if (index >= 0) {
    ResetCommand(index);
    return;
  }
  // A target that no row has would leave the visit waiting for good: go on after the row, past
  // its own target rows, which would otherwise play as lines.
  const int at = controller_.ProgressIndex;
  controller_.ReportRow(at, "no row has the group id \"" + id + "\"");
  const std::vector<Row>& rows = controller_.Rows();
  // With the branch at row 10 and its targets at 11 and 12, next becomes 13. If the targets end
  // the table, next equals the row count and ResetCommand finishes the visit.
  size_t next = size_t(at) + 1;
  while (next < rows.size() && rows[next].Command == Cmd::BranchTarget) ++next;
  ResetCommand(int(next));
}

// Gathers the unbroken run of BranchTarget rows right after ProgressIndex, as pairs of row index
// and row; the first other command ends it. It must run before a jump, because a jump moves
// ProgressIndex.
void VisitBranches::CollectBranchTarget(std::vector<BranchTarget>& list) const {
  const std::vector<Row>& rows = controller_.Rows();
  for (size_t i = size_t(controller_.ProgressIndex) + 1; i < rows.size(); ++i) {
    if (rows[i].Command != Cmd::BranchTarget) break;
    list.emplace_back(int(i), rows[i]);
  }
}

// --- automatic branches ------------------------------------------------------------------------

void VisitBranches::ExecAutoBranch(const Row& r) {
  // A direct id hands the whole row to the direct approach, and no target rows are read here.
  if (!r.BranchDirectID.empty()) {
    controller_.direct_approach_->ExecDireactApproach(r);
    return;
  }
  std::vector<BranchTarget> targets;
  CollectBranchTarget(targets);
  if (targets.empty()) {
    controller_.ReportRow(controller_.ProgressIndex,
                          "a branch without target rows; the row goes on by its end term");
    return;
  }
  const BranchTarget t = ChooseBranchTarget(targets, GetBranchType(targets));
  // The jump runs the target group's row before this target's points are added, so a branch met
  // inside the jump decides without them. The index in t.first stays right, because it does not
  // depend on ProgressIndex.
  ResetCommandFromGroupID(t.second.TargetBranchID);
  AddStoredInfomation(t.first);
}

// The first target with a term decides for the whole branch. A flag id makes it PLFlag, unless the
// row is marked as extended, which gives AccumData. No term on any target gives None, and the
// target is then drawn at random.
VisitBranches::BranchType VisitBranches::GetBranchType(
    const std::vector<BranchTarget>& targets) const {
  for (const BranchTarget& t : targets) {
    if (!t.second.IsExistBranchTerm()) continue;
    return t.second.BranchPlayerFlagID.empty() || t.second.BranchIsExtendMarked
               ? BranchType::AccumData
               : BranchType::PLFlag;
  }
  return BranchType::None;
}

bool VisitBranches::IsExtendBranch(const std::vector<BranchTarget>& targets) const {
  for (const BranchTarget& t : targets)
    if (t.second.IsExistBranchTerm()) return t.second.BranchIsExtendMarked;
  return false;
}

// The list must not be empty, as the result is a reference into it; ExecAutoBranch checks that
// first. The extended mark is tested before the type, so an extended branch reads neither points
// nor flags.
const VisitBranches::BranchTarget& VisitBranches::ChooseBranchTarget(
    const std::vector<BranchTarget>& targets, BranchType type) {
  if (IsExtendBranch(targets)) {
    // The extended part is always played: "ON" on the first target picks it, else the second.
    return targets[0].second.BranchIsExtendOn || targets.size() < 2 ? targets[0] : targets[1];
  }
  switch (type) {
    case BranchType::AccumData:
      return ChooseBranchTargetAccumData(targets);
    case BranchType::PLFlag:
      return ChooseBranchTargetPLFlag(targets);
    case BranchType::None:
      break;
  }
  // The clamp keeps the index inside the list even if the draw returns its upper bound: with three
  // targets a 3 becomes 2.
  const int n = controller_.GetNode().GetWorld().Rng().Range(0, int(targets.size()));
  return targets[size_t(std::clamp(n, 0, int(targets.size()) - 1))];
}

// Searches from the back for a target without a term. Given one target with a term followed by two
// without, it returns the third; if every target has a term, it returns the first.
const VisitBranches::BranchTarget& VisitBranches::FallbackTarget(
    const std::vector<BranchTarget>& targets) const {
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if (!it->second.IsExistBranchTerm()) return *it;
  return targets.front();
}

// Takes the first matching target, so the order of the rows sets the priority. Targets without a
// term are passed over and left to FallbackTarget, since a row with None in all compared fields
// would pass CheckAntoBranch and hide the targets after it.
const VisitBranches::BranchTarget& VisitBranches::ChooseBranchTargetAccumData(
    const std::vector<BranchTarget>& targets) {
  GetAccumInfo();
  for (const BranchTarget& t : targets)
    if (t.second.IsExistBranchTerm() && CheckAntoBranch(t.second)) return t;
  return FallbackTarget(targets);
}

// Takes the first target whose flag is stored and on; an id that the store lacks counts as off.
// Without PlayerMan no flag can be read, and the first target is taken.
const VisitBranches::BranchTarget& VisitBranches::ChooseBranchTargetPLFlag(
    const std::vector<BranchTarget>& targets) const {
  const PlayerMan* flags = PlayerMan::Ins();
  if (!flags) return targets.front();
  for (const BranchTarget& t : targets) {
    if (!t.second.IsExistBranchTerm()) continue;
    const auto& store = flags->PlayerFlags();
    const std::string& id = t.second.BranchPlayerFlagID;
    if (store.contains(id) && flags->PlayerFlag(id)) return t;
  }
  return FallbackTarget(targets);
}

// A field set to None asks for nothing, and all the other fields must match. The action field is
// met by either the leading doubt or the leading provoking action; the rest are compared with one
// value each.
bool VisitBranches::CheckAntoBranch(const Row& r) const {
  const AccumCache& a = AccumDataForBranch_;
  using P3 = MainSystem::Persona3Kan;
  using PA = MainSystem::PersonaAction;
  using P2 = MainSystem::Persona2Kou;
  using PJ = MainSystem::PersonaJung;
  using EP = MainSystem::EndingPoint;
  return (r.Branch3Kan == P3::None || r.Branch3Kan == a.Pers3KanTop) &&
         (r.BranchAction == PA::None || r.BranchAction == a.PersActionTopDoubt ||
          r.BranchAction == a.PersActionTopProvoking) &&
         (r.Branch2Kou == P2::None || r.Branch2Kou == a.Pers2KouTop) &&
         (r.BranchJung == PJ::None || r.BranchJung == a.PersJungTop) &&
         (r.BranchEndingPoint == EP::None || r.BranchEndingPoint == a.EndingPointTop);
}

// Copies the current leaders into the cache, so that one branch tests all its targets against the
// same values. Without MainSystem the cache keeps what it held.
void VisitBranches::GetAccumInfo() {
  const MainSystem* ms = MainSystem::Ins();
  if (!ms) return;
  AccumDataForBranch_.Pers3KanTop = ms->IsTop3Kan();
  AccumDataForBranch_.PersActionTopDoubt = ms->IsTopActionDoubt();
  AccumDataForBranch_.PersActionTopProvoking = ms->IsTopActionProvoking();
  AccumDataForBranch_.Pers2KouTop = ms->IsTop2Kou();
  AccumDataForBranch_.PersJungTop = ms->IsTopJung();
  AccumDataForBranch_.EndingPointTop = ms->IsTopEndingPoint();
}

// --- choices -----------------------------------------------------------------------------------

void VisitBranches::ExecSelectBranch(bool isFixed) {
  std::vector<BranchTarget> targets;
  CollectBranchTarget(targets);
  // No target leaves the row to its end term, a single one is taken without asking, and of too
  // many the first MAX_CHOICE_ in table order are kept. The cut comes before the shuffle, so the
  // rows beyond it are not offered.
  if (targets.size() < 2 || targets.size() > size_t(VisitationMessageController::MAX_CHOICE_)) {
    controller_.ReportRow(
        controller_.ProgressIndex,
        "a choice needs two or three target rows, this one has " + std::to_string(targets.size()));
    if (targets.empty()) return;  // the row goes on by its end term
    if (targets.size() == 1) {
      // The points are added before the jump here, so a branch met inside it already counts them.
      AddStoredInfomation(targets[0].first);
      ResetCommandFromGroupID(targets[0].second.TargetBranchID);
      return;
    }
    targets.resize(size_t(VisitationMessageController::MAX_CHOICE_));
  }
  if (isFixed)
    std::reverse(targets.begin(), targets.end());
  else
    ListEx::Shuffle(targets);
  // The texts are made after the reordering, so that text i and targets[i] belong together; the
  // check below uses the player's answer as an index into the same list.
  std::vector<std::string> texts;
  for (const BranchTarget& t : targets) texts.push_back(TextReplace::ReplaceStr(t.second.Text));
  controller_.end_terms_->ClearChoice();
  if (controller_.Message) controller_.Message->SetChoiceText(texts);
  // The check is copied each frame while the choice waits: it shares the targets, whole rows.
  auto shared = std::make_shared<const std::vector<BranchTarget>>(std::move(targets));
  // Waits until a tap brings an index inside the list. It returns false even after a choice, since
  // moving on is done by the jump and not by the result of the check.
  controller_.CheckCommand_ = [this, shared] {
    if (!controller_.end_terms_->IsMessageTapped()) return false;
    const int chosen = controller_.end_terms_->ChoiceIndex();
    if (chosen < 0 || size_t(chosen) >= shared->size()) return false;
    const BranchTarget& t = (*shared)[size_t(chosen)];
    AddStoredInfomation(t.first);
    ResetCommandFromGroupID(t.second.TargetBranchID);
    return false;
  };
}

// --- loops -------------------------------------------------------------------------------------

void VisitBranches::ExecLoopBranch(int num) {
  // The list is filled only when a loop begins. When play comes back to the loop row, the list
  // still tells which entries were chosen; it has to be emptied at the end of the loop, or the
  // next loop would offer these entries.
  if (controller_.BranchLoopList.empty()) {
    std::vector<BranchTarget> targets;
    CollectBranchTarget(targets);
    if (targets.empty())
      controller_.ReportRow(controller_.ProgressIndex, "a loop without target rows");
    for (const BranchTarget& t : targets)
      controller_.BranchLoopList.push_back({t.first, false, t.second.TargetBranchID});
  }
  if (IsLoopExit(num))
    LoopBranchExit();
  else
    CreateLoopBranchChoices();
}

// num is the number of entries to be chosen, with 0 for all. With three entries, num 2 leaves
// after two, and num 0 or 5 after three. An empty list counts as complete, so a loop without
// targets leaves at once.
bool VisitBranches::IsLoopExit(int num) const {
  const std::vector<BranchData>& list = controller_.BranchLoopList;
  const auto passed =
      std::count_if(list.begin(), list.end(), [](const BranchData& e) { return e.isPassed; });
  // Once every entry has been chosen there is nothing left to offer, whatever the count asks.
  const bool all = size_t(passed) == list.size();
  return num == 0 ? all : passed >= num || all;
}

// Looks forward from the loop row for the first BranchLoopEnd, adds that row's points and jumps to
// its target.
void VisitBranches::LoopBranchExit() {
  const std::vector<Row>& rows = controller_.Rows();
  controller_.BranchLoopList.clear();  // before the jump, which may arrive at another loop
  for (size_t i = size_t(controller_.ProgressIndex) + 1; i < rows.size(); ++i) {
    if (rows[i].Command != Cmd::BranchLoopEnd) continue;
    const std::string target = rows[i].TargetBranchID;
    AddStoredInfomation(int(i));
    ResetCommandFromGroupID(target);
    return;
  }
}

// Offers the entries in list order, those already chosen as not pressable rather than left out, so
// that the player's index is also the index in BranchLoopList.
void VisitBranches::CreateLoopBranchChoices() {
  const std::vector<Row>& rows = controller_.Rows();
  const std::string breakID = rows[size_t(controller_.ProgressIndex)].TargetBranchID;
  std::vector<std::string> texts;
  std::vector<bool> pressable;
  for (const BranchData& e : controller_.BranchLoopList) {
    texts.push_back(TextReplace::ReplaceStr(rows[size_t(e.BranchIdx)].Text));
    pressable.push_back(!e.isPassed);
  }
  controller_.end_terms_->ClearChoice();
  if (controller_.Message) controller_.Message->SetChoiceText(texts, pressable);
  controller_.CheckCommand_ = [this, breakID] {
    if (!controller_.end_terms_->IsMessageTapped()) return false;
    std::vector<BranchData>& list = controller_.BranchLoopList;
    const int index = controller_.end_terms_->ChoiceIndex();
    if (index < 0 || size_t(index) >= list.size()) return false;
    BranchData& chosen = list[size_t(index)];
    // Marked before the jump, because the target rows may lead back to the loop row within the
    // same call, where IsLoopExit counts the marks.
    chosen.isPassed = true;
    const BranchData e = chosen;  // the jump may change the list
    ResetCommandFromGroupID(e.JumpID);
    AddStoredInfomation(e.BranchIdx);
    // An entry that jumps to the loop row's own target ends the loop, so its list is dropped.
    // Without such a target on the loop row no entry does this.
    if (!breakID.empty() && breakID == e.JumpID) list.clear();
    return false;
  };
}

void VisitBranches::ExecJumpJunction(const Row& r) { ResetCommandFromGroupID(r.TargetJunctionID); }

// --- points ------------------------------------------------------------------------------------

void VisitBranches::AddStoredInfomation(int index) {
  // A replay from the gallery changes no flags and no points, and does not mark the row as
  // counted.
  VisitTableMan* table = VisitTableMan::Ins();
  if (table && table->IsPlayGallery()) return;
  const std::vector<Row>& rows = controller_.Rows();
  if (index < 0 || size_t(index) >= rows.size()) return;
  const Row& r = rows[size_t(index)];
  std::vector<PassData>& passed = controller_.PassedID;
  // Id and index together identify a row, so two rows of the same group count separately. A row
  // that is chosen again, as in a loop, stops at this search.
  const PassData pass{r.ID, index};
  if (std::find(passed.begin(), passed.end(), pass) != passed.end()) return;
  passed.push_back(pass);
  if (!r.AccumuPlayerFlagID.empty())
    if (PlayerMan* flags = PlayerMan::Ins()) flags->OnPlayerFlag(r.AccumuPlayerFlagID, true);
  MainSystem* ms = MainSystem::Ins();
  if (!ms) return;
  // None means that the row gives nothing to that value; otherwise it adds exactly one point.
  if (r.Accumu3Kan != MainSystem::Persona3Kan::None) ms->AddAccum3Kan(r.Accumu3Kan, 1);
  if (r.AccumuAction != MainSystem::PersonaAction::None) ms->AddAccumAction(r.AccumuAction, 1);
  if (r.AccumuEndingPoint != MainSystem::EndingPoint::None)
    ms->AddEndingPoint(r.AccumuEndingPoint, 1);
  if (r.Accumu2Type != MainSystem::Persona2Type::None) ms->AddAccum2Type(r.Accumu2Type, 1);
  if (r.Accumu2Kou != MainSystem::Persona2Kou::None) ms->AddAccum2Kou(r.Accumu2Kou, 1);
}

}  // namespace virir
