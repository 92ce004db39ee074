/*
 * Builds the table of touch interactions once and answers lookups in it. A row is plain data until
 * Install hands it to the mechanism on VisitDirectApproach that its Kind names. The handlers that
 * the touch, press and long-press mechanisms set up keep a pointer to the row and come back to it
 * for its rules, its waiting time and its left-alone result. The rows must therefore stay at one
 * address and unchanged for as long as a handler may run, which the static table provides.
 */
#include "story/visit_direct_types.h"

#include "story/visit_direct_approach.h"

namespace virir {

namespace {

using DA = VisitDirectApproach;
using M = DirectApproachTypeData::Mechanism;
using D = DirectApproachTypeData::Decision;

// The explicit copy is needed because a std::string is not built implicitly from a string_view,
// and the rows hold strings.
std::string N(std::string_view name) { return std::string(name); }

// The designated initializers must follow the order of the struct's fields, and a field left out
// keeps its default there: Nearest, no rules, Otherwise 0, no left-alone time. Where Leave is
// true, Rows is the highest touch result plus 2, because LeaveResult() is Rows - 1 and must not
// meet a touch result.
std::vector<DirectApproachTypeData> MakeTypes() {
  const std::string head = N(DA::DAC_Head), forehead = N(DA::DAC_ForeHead);
  const std::string palm = N(DA::DAC_Palm), thumb = N(DA::DAC_Thumb);
  const std::string finger = N(DA::DAC_IndexFinger), body = N(DA::DAC_Body);
  const std::string front0 = N(DA::DAC_FrontHair0), front1 = N(DA::DAC_FrontHair1);
  const std::string sideL = N(DA::DAC_SideHairL), sideR = N(DA::DAC_SideHairR);
  const std::string mouth = N(DA::DAC_Mouth);
  // Left alone for 5 s (the touch types) or 15 s (the tilt types) gives the last branch.
  constexpr float kShort = 5, kLong = 15;
  std::vector<DirectApproachTypeData> t;
  // For this row the check reaches CheckLeaveAlone even before IsDirectApproachStart_ is set; the
  // other touch rows return early until then.
  t.push_back({.Id = "1101",
               .SetUp = "SetDirectApproachType1101",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {N(DA::DAC_FlipHair)},
               .Rules = {{{N(DA::DAC_FlipHair)}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3,
               .LeaveCountsWhileArmed = true});
  // Palm or thumb gives 0, a first touch anywhere else 1, and no touch for 5 s gives 2. The press
  // mechanism stops asking for the left-alone time once the first touch is in.
  t.push_back({.Id = "1400",
               .SetUp = "SetDirectApproachType1400",
               .Kind = M::Press,
               .Leave = true,
               .Colliders = {palm, thumb},
               .Rules = {{{palm, thumb}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  // Head gives 0, palm or thumb 1, anything else 2 and being left alone 3, hence four rows. A new
  // rule with result 3 would collide with the left-alone branch unless Rows grew too.
  t.push_back({.Id = "2100",
               .SetUp = "SetDirectApproachType2100",
               .Kind = M::Press,
               .Leave = true,
               .Colliders = {palm, thumb, head},
               .Rules = {{{head}, 0}, {{palm, thumb}, 1}},
               .Otherwise = 2,
               .LeaveSec = kShort,
               .Rows = 4});
  // There are no rules because InstallRub judges by contact time: 0 for at least 3.5 s, else 1. It
  // uses the first collider only.
  t.push_back({.Id = "2200",
               .SetUp = "SetDirectApproachType2200",
               .Kind = M::Rub,
               .Leave = false,
               .Colliders = {finger},
               .Rows = 2});
  t.push_back({.Id = "3200",
               .SetUp = "SetDirectApproachType3200",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {forehead},
               .Rules = {{{forehead}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  // Both eyes share one rule, so the order of the names inside it does not matter; either one
  // gives 0.
  t.push_back({.Id = "3300",
               .SetUp = "SetDirectApproachType3300",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {N(DA::DAC_LeftEye), N(DA::DAC_RightEye)},
               .Rules = {{{N(DA::DAC_RightEye), N(DA::DAC_LeftEye)}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  // Neither colliders nor rules are needed, since only the moments of the presses count.
  // InstallRhythm gives 0 for five or more taps in time, 1 for fewer and 2 when nobody pressed at
  // all.
  t.push_back({.Id = "3400",
               .SetUp = "SetDirectApproachType3400",
               .Kind = M::Rhythm,
               .Leave = false,
               .Rows = 3});
  // The one touch result is 0, so being left alone is 1. A touch without a tilt sets no result and
  // the approach goes on waiting.
  t.push_back({.Id = "4100",
               .SetUp = "SetDirectApproachType4100",
               .Kind = M::Touch,
               .Leave = true,
               .Decide = D::TiltOnly,
               .LeaveSec = kLong,
               .Rows = 2});
  // TiltAndRay reads only the names of the rule, not its result. Forehead with tilt is 0, forehead
  // alone 1, tilt alone 2, neither 3, and left alone 4.
  t.push_back({.Id = "4200",
               .SetUp = "SetDirectApproachType4200",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {forehead},
               .Decide = D::TiltAndRay,
               .Rules = {{{forehead}, 0}},
               .LeaveSec = kLong,
               .Rows = 5});
  // The rules and Otherwise fill 0 to 2, the tilt takes 3 and being left alone 4. The tilt's 3 is
  // written in InstallTouch, so renumbering the rules here must leave that number free.
  t.push_back({.Id = "4300",
               .SetUp = "SetDirectApproachType4300",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {palm, thumb, head},
               .Decide = D::TiltFirst,
               .Rules = {{{head}, 0}, {{palm, thumb}, 1}},
               .Otherwise = 2,
               .LeaveSec = kLong,
               .Rows = 5});
  t.push_back({.Id = "5100",
               .SetUp = "SetDirectApproachType5100",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {N(DA::DAC_LittleFinger)},
               .Rules = {{{N(DA::DAC_LittleFinger)}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  // Either strand of front hair gives 0, either side 1, any other touch 2, and left alone 3.
  t.push_back({.Id = "5200",
               .SetUp = "SetDirectApproachType5200",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {front0, front1, sideL, sideR},
               .Rules = {{{front0, front1}, 0}, {{sideR, sideL}, 1}},
               .Otherwise = 2,
               .LeaveSec = kShort,
               .Rows = 4});
  // Unlike 4100, the first touch settles it either way: 0 when the phone was held still, 1 when
  // tilted. That makes 2 the left-alone result.
  t.push_back({.Id = "6300",
               .SetUp = "SetDirectApproachType6300",
               .Kind = M::Touch,
               .Leave = true,
               .Decide = D::TiltOrNot,
               .LeaveSec = kLong,
               .Rows = 3});
  t.push_back({.Id = "7010",
               .SetUp = "SetDirectApproachType7010",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {head, body, N(DA::DAC_Neck)},
               .Rules = {{{head, body, N(DA::DAC_Neck)}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  t.push_back({.Id = "7020",
               .SetUp = "SetDirectApproachType7020",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {N(DA::DAC_CheekL), N(DA::DAC_CheekR)},
               .Rules = {{{N(DA::DAC_CheekL), N(DA::DAC_CheekR)}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  // InstallLongPress sets 0 or 1 itself and reads neither Rules nor Otherwise. From this row it
  // takes the first collider, LeaveSec and, through Rows, the left-alone result 2.
  t.push_back({.Id = "8300",
               .SetUp = "SetDirectApproachType8300",
               .Kind = M::LongPress,
               .Leave = true,
               .Colliders = {finger},
               .LeaveSec = kShort,
               .Rows = 3});
  t.push_back({.Id = "8501",
               .SetUp = "SetDirectApproachType8501",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {body},
               .Rules = {{{body}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  // The empty Rules are what makes InstallPress skip the ray and accept a touch anywhere. Adding a
  // rule would switch this type to judging by collider.
  t.push_back({.Id = "9101",
               .SetUp = "SetDirectApproachType9101",
               .Kind = M::Press,
               .Leave = true,
               .Otherwise = 0,
               .LeaveSec = kShort,
               .Rows = 2});
  // The leading zero is part of the id: ids are compared as text, so looking up "391" finds
  // nothing.
  t.push_back({.Id = "0391",
               .SetUp = "SetDirectApproachType0391",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {mouth},
               .Rules = {{{mouth}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  t.push_back({.Id = "0392",
               .SetUp = "SetDirectApproachType0392",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {N(DA::DAC_Finder)},
               .Rules = {{{N(DA::DAC_Finder)}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  // One rule for each collider keeps the three apart as 0, 1 and 2; a touch beside them is 3 and
  // being left alone 4.
  t.push_back(
      {.Id = "0491",
       .SetUp = "SetDirectApproachType0491",
       .Kind = M::Touch,
       .Leave = true,
       .Colliders = {N(DA::DAC_Sirius), N(DA::DAC_Procyon), N(DA::DAC_Orion)},
       .Rules = {{{N(DA::DAC_Sirius)}, 0}, {{N(DA::DAC_Procyon)}, 1}, {{N(DA::DAC_Orion)}, 2}},
       .Otherwise = 3,
       .LeaveSec = kShort,
       .Rows = 5});
  // The mouth counts even behind the hair, and the hair even behind the head.
  t.push_back({.Id = "0492",
               .SetUp = "SetDirectApproachType0492",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {mouth, front0, front1, sideL, sideR, head},
               .Decide = D::AllHits,
               .Rules = {{{mouth}, 1}, {{front0, front1, sideR, sideL}, 2}, {{head}, 0}},
               .Otherwise = 3,
               .LeaveSec = kShort,
               .Rows = 5});
  t.push_back({.Id = "0791",
               .SetUp = "SetDirectApproachType0791",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {palm, N(DA::DAC_PalmL)},
               .Rules = {{{palm, N(DA::DAC_PalmL)}, 0}},
               .Otherwise = 1,
               .LeaveSec = kShort,
               .Rows = 3});
  t.push_back({.Id = "1091",
               .SetUp = "SetDirectApproachType1091",
               .Kind = M::Touch,
               .Leave = true,
               .Colliders = {head, N(DA::DAC_Letter)},
               .Rules = {{{head}, 0}, {{N(DA::DAC_Letter)}, 1}},
               .Otherwise = 2,
               .LeaveSec = kShort,
               .Rows = 4});
  return t;
}

}  // namespace

// The table is built on the first call and not changed afterwards, so the span and pointers to its
// rows stay valid until static destruction.
std::span<const DirectApproachTypeData> DirectApproachTypes() {
  static const std::vector<DirectApproachTypeData> types = MakeTypes();
  return types;
}

// The returned pointer leads into the static table, so callers may keep it. With two rows of the
// same id the earlier one would win.
const DirectApproachTypeData* FindDirectApproachType(std::string_view id) {
  for (const DirectApproachTypeData& type : DirectApproachTypes())
    if (type.Id == id) return &type;
  return nullptr;
}

// The flat list is what the handlers pass to IsTapCollider as the names to look for; for 2100 it
// is head, palm, thumb. A name held by two rules appears twice.
std::vector<std::string> DirectApproachTypeData::RuleNames() const {
  std::vector<std::string> names;
  for (const Rule& rule : Rules) names.insert(names.end(), rule.names.begin(), rule.names.end());
  return names;
}

// For 2100, the thumb's name fails the head rule, matches the second name of the next rule and
// returns 1. When a name stands in several rules, the earliest decides.
int DirectApproachTypeData::ResultOf(std::string_view name) const {
  if (!name.empty())
    for (const Rule& rule : Rules)
      for (const std::string& n : rule.names)
        if (n == name) return rule.result;
  return Otherwise;
}

// Call this on a row of the table, not on a temporary copy: the installed handlers keep the
// address of this object. Rub and Rhythm take no leave argument because they have no left-alone
// branch.
void DirectApproachTypeData::Install(VisitDirectApproach& da, bool leave) const {
  // Without a default case, compilers that check enum switches can warn when a new mechanism is
  // not handled here.
  switch (Kind) {
    case Mechanism::Touch:
      da.InstallTouch(*this, leave);
      break;
    case Mechanism::Press:
      da.InstallPress(*this, leave);
      break;
    case Mechanism::Rub:
      da.InstallRub(*this);
      break;
    case Mechanism::LongPress:
      da.InstallLongPress(*this, leave);
      break;
    case Mechanism::Rhythm:
      da.InstallRhythm(*this);
      break;
  }
}

}  // namespace virir
