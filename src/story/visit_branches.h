#pragma once
// The visit's branches: automatic branches by the leading personality values, a player flag or
// the extended-part mark; choices in shuffled or reversed order; loops of choices; junctions; and
// the points and flags that rows add to the game-wide state, once per row and visit.
//
// The visit controller owns one of these; the row interpreter hands it the branch commands and
// each row's points. A jump switches the controller's rows at once, so the target row runs inside
// the call that jumps. A choice installs its check in the controller's per-row slot and reads the
// player's answer from the end terms. The loop in progress and the rows already counted are the
// controller's public `BranchLoopList` and `PassedID`.

#include "story/visit_controller.h"
#include "story/visit_man.h"

#include <string>
#include <vector>

namespace virir {

class VisitBranches {
 public:
  using Row = VisitMan::VisitCommandData;
  using BranchTarget = VisitController::BranchTarget;
  using BranchType = VisitController::BranchType;
  using BranchData = VisitController::BranchData;
  using PassData = VisitController::PassData;
  using AccumCache = VisitController::AccumCache;

  /// Jumps and automatic branches that run into each other this deep inside one call are a
  /// cycle in the table; the visit then ends rather than recursing without bound.
  static constexpr int kMaxJumpDepth = 64;

  explicit VisitBranches(VisitController& controller);
  VisitBranches(const VisitBranches&) = delete;
  VisitBranches& operator=(const VisitBranches&) = delete;

  void ExecAutoBranch(const Row& r);
  void ExecSelectBranch(bool isFixed);
  void ExecLoopBranch(int num);
  void ExecJumpJunction(const Row& r);

  /// Goes on at row `index` at once; past the table, the visit ends.
  void ResetCommand(int index);
  /// Goes on at the first row of the group; an id that no row has goes on with the next row.
  void ResetCommandFromGroupID(const std::string& id);
  /// Adds the points and the flag of the row at `index`, once per row and visit.
  void AddStoredInfomation(int index);

 private:
  void CollectBranchTarget(std::vector<BranchTarget>& list) const;
  BranchType GetBranchType(const std::vector<BranchTarget>& targets) const;
  bool IsExtendBranch(const std::vector<BranchTarget>& targets) const;
  const BranchTarget& ChooseBranchTarget(const std::vector<BranchTarget>& targets, BranchType type);
  const BranchTarget& ChooseBranchTargetAccumData(const std::vector<BranchTarget>& targets);
  const BranchTarget& ChooseBranchTargetPLFlag(const std::vector<BranchTarget>& targets) const;
  const BranchTarget& FallbackTarget(const std::vector<BranchTarget>& targets) const;
  bool CheckAntoBranch(const Row& r) const;
  void GetAccumInfo();
  bool IsLoopExit(int num) const;
  void LoopBranchExit();
  void CreateLoopBranchChoices();
  /// The first row of the group; -1 when no row has that id.
  int FindGroup(const std::string& id) const;

  VisitController& controller_;
  AccumCache AccumDataForBranch_;
  int JumpDepth_ = 0;  // nesting of synchronous jumps inside one call
};

}  // namespace virir
