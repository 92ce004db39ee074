#pragma once
// The 24 touch interactions of a visit, one row each: which colliders a type switches on, how it
// turns a touch into a result, how long the character waits when left alone, and how many branch
// rows the event table must give it. A row names the mechanism that plays it; the mechanisms live
// in VisitDirectApproach.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class VisitDirectApproach;

struct DirectApproachTypeData {
  enum class Mechanism {
    Touch,      // one test per reported touch: a ray, the tilt, or both
    Press,      // the first press decides; answered at the release or after 2 s
    Rub,        // contact time on the index finger within 7 s
    LongPress,  // holding the index finger for more than 1 s
    Rhythm,     // taps on the beat of the body motion
  };
  /// How a touch of the Touch mechanism is judged.
  enum class Decision {
    Nearest,     // the nearest collider under the touch, by the rules
    AllHits,     // every collider along the ray; the first rule with any hit wins
    TiltOnly,    // 4100: tilted (or no gyroscope) gives 0, else the touch is used up
    TiltOrNot,   // 6300: tilted (or no gyroscope) 1, else 0
    TiltAndRay,  // 4200: the forehead and the tilt, four results
    TiltFirst,   // 4300: a tilt decides 3 before any ray
  };
  /// Names of which one hit gives `result`.
  struct Rule {
    std::vector<std::string> names;
    int result;
  };

  std::string_view Id;     // the event table's `BranchDirectID`, leading zeros included
  std::string_view SetUp;  // the set-up's name, for messages
  Mechanism Kind;
  bool Leave;                               // what the start passes as `leave`
  std::vector<std::string> Colliders = {};  // switched on at the set-up, in this order
  Decision Decide = Decision::Nearest;
  std::vector<Rule> Rules = {};  // tried in order
  int Otherwise = 0;             // a touch that no rule takes
  float LeaveSec = 0;            // left alone this long gives the last result; 0: no such branch
  int Rows = 0;                  // branch rows the type needs: its results run from 0 to Rows - 1
  bool LeaveCountsWhileArmed = false;  // 1101 counts its left-alone time before the icon shows

  int LeaveResult() const { return Rows - 1; }
  /// Every name of the rules, in order.
  std::vector<std::string> RuleNames() const;
  /// The result of the first rule that holds `name`; Otherwise for "" or a name no rule holds.
  int ResultOf(std::string_view name) const;
  void Install(VisitDirectApproach& da, bool leave) const;
};

/// Every type, in the order of the event table's documentation.
std::span<const DirectApproachTypeData> DirectApproachTypes();
/// The type with this id, compared as text; null for any other id.
const DirectApproachTypeData* FindDirectApproachType(std::string_view id);

}  // namespace virir
