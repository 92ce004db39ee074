#pragma once
// An expansion file whose download goes the way the test says. A download moves a quarter on each
// poll: a good one ends Done on the fourth, a cut one stops at half, a corrupt one fails at the
// end, and a missing or denied one fails on the first poll.

#include "platform/expansion_file.h"

namespace virir {

class ScriptedExpansion final : public ExpansionFile {
 public:
  enum class Case { Works, Missing, Cut, Corrupt, Denied };

  /// The archive is already there (a path), or not (none).
  void SetPresent(std::optional<std::string> archive) { location_ = std::move(archive); }
  /// How the next download goes, and for one that works, the archive it leaves.
  void SetDownload(Case c, std::string archive = {}) {
    case_ = c;
    archive_ = std::move(archive);
  }

  std::optional<std::string> Location() const override { return location_; }
  void StartDownload() override;
  Progress Poll() override;

 private:
  std::optional<std::string> location_;
  std::string archive_;
  Case case_ = Case::Works;
  Progress progress_;
  int polls_ = 0;
};

}  // namespace virir
