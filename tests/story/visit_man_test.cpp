// The visit event table's reader: the cells of a row and their defaults, the command and end-term
// words, the path of a visit's table, and what counts as a branch term.

#include "story/visit_man.h"

#include <gtest/gtest.h>

#include <map>

namespace virir {
namespace {

using Cmd = VisitMan::EventCommand;
using Term = VisitMan::CommandEndTerm;

// A row of 85 cells with the given ones set.
TableRow Row(const std::map<size_t, std::string>& cells, size_t width = VisitMan::kRowCells) {
  // Every cell starts as an empty string, so a test names just the columns it cares about and the
  // rest read as their defaults. The width parameter exists for the short-row test, which passes
  // 84.
  std::vector<std::string> row(width);
  // The checked at() throws when a test names a column outside the width, so a wrong number fails
  // the test instead of writing past the vector.
  for (const auto& [column, text] : cells) row.at(column) = text;
  // The path and the 7 are the row's origin. The short-row test expects them back in the error
  // text, joined as "VisitEvent1_ep_test:7".
  return TableRow(std::move(row), "Data/05Visit/VisitEvent1_ep_test", 7);
}

// For numbers the default is -1, which keeps a cell left empty apart from one holding 0 or
// unreadable text. Flags don't share one default: the rim outline and motion skipping start out
// true.
TEST(VisitMan, EmptyCellsReadAsTheirDefaults) {
  const VisitMan::VisitCommandData d = VisitMan::ReadRow(Row({}));
  EXPECT_FALSE(d.IsTextDisp);
  EXPECT_EQ(d.Command, Cmd::None);
  EXPECT_EQ(d.BodyTexBlendTiming[0], -1.f);
  EXPECT_EQ(d.FaceTexBlendTiming[10], -1.f);
  EXPECT_TRUE(d.IsOnRimOutline);
  EXPECT_EQ(d.PartsDispCommand, VisitMan::ModelDispCommand::None);
  EXPECT_TRUE(d.IsCanMotSkip);
  EXPECT_EQ(d.MotSkipInterp, -1.f);
  EXPECT_EQ(d.EndTermCommand, Term::Blank);
  EXPECT_EQ(d.Branch3Kan, MainSystem::Persona3Kan::None);
  EXPECT_EQ(d.BranchAction, MainSystem::PersonaAction::None);
  EXPECT_EQ(d.BranchJung, MainSystem::PersonaJung::None);
  EXPECT_EQ(d.Accumu2Type, MainSystem::Persona2Type::None);
  EXPECT_EQ(d.SubInputType, VisitMan::SubInputType::Both);
  EXPECT_EQ(d.CameraType, VisitMan::CameraType::None);
  EXPECT_EQ(d.SEID, -1);
  EXPECT_EQ(d.BGMID, -1);
  EXPECT_EQ(d.EffectLoopNum, -1);
  EXPECT_EQ(d.GenericTime, -1.f);
  EXPECT_FALSE(d.BranchIsExtendMarked);
  // Many branch fields hold None here, but some fallbacks elsewhere are real values, so this also
  // pins that defaults alone make no term.
  EXPECT_FALSE(d.IsExistBranchTerm());
}

TEST(VisitMan, CellsReadByTheirColumnsRules) {
  // Keys are zero-based columns, so 84 is the last of the 85 cells. Columns missing from the list
  // stay empty.
  const VisitMan::VisitCommandData d = VisitMan::ReadRow(Row({
      {0, "g1"},     {1, "zav"},       {2, "你好"},
      {3, "ON"},     {4, "待機"},      {7, "hm001_b001"},
      {10, "0.5"},   {11, ""},         {12, "x"},
      {22, "f01"},   {41, "ON"},       {42, "v01"},
      {46, "v05"},   {47, "×"},        {49, "on"},
      {50, "禁止"},  {51, "0.25"},     {52, "タップすると次"},
      {53, "1101"},  {55, "感情"},     {56, "あおらない"},
      {58, "flagA"}, {59, "内向"},     {60, "内向直観"},
      {61, "p1"},    {62, "p2"},       {64, "C"},
      {65, "ON"},    {66, "light_on"}, {67, "tB"},
      {68, "tJ"},    {69, "0142"},     {70, "疑う"},
      {71, "flagB"}, {72, "B"},        {73, "恋愛"},
      {74, "外向"},  {75, "2"},        {76, "B"},
      {77, "214"},   {78, "3"},        {79, "dia_1503"},
      {80, "1"},     {81, "bg01"},     {82, "INIT_Frosted00"},
      {83, "2"},     {84, "1.5"},
  }));
  EXPECT_EQ(d.ID, "g1");
  EXPECT_EQ(d.SpeakerName, "zav");
  EXPECT_EQ(d.Text, "你好");
  EXPECT_TRUE(d.IsTextDisp);
  EXPECT_EQ(d.Command, Cmd::Wait);
  EXPECT_EQ(d.BodyMotID, "hm001_b001");
  EXPECT_EQ(d.BodyTexBlendTiming[0], 0.5f);
  // Timing cells run in step with the array: column 10 is index 0, so the empty column 11 gives
  // index 1 its default of -1, while the "x" in column 12 gives 0.
  EXPECT_EQ(d.BodyTexBlendTiming[1], -1.f);
  EXPECT_EQ(d.BodyTexBlendTiming[2], 0.f);  // unreadable
  EXPECT_EQ(d.FaceMotID, "f01");
  EXPECT_TRUE(d.VoiceIsOnPart);
  EXPECT_EQ(d.VoiceIDs[0], "v01");
  // Voice columns start at 42, so column 46 lands at index 4 (46 - 42).
  EXPECT_EQ(d.VoiceIDs[4], "v05");
  EXPECT_FALSE(d.IsOnRimOutline);
  EXPECT_EQ(d.PartsDispCommand, VisitMan::ModelDispCommand::On);  // any text but OFF
  EXPECT_FALSE(d.IsCanMotSkip);
  EXPECT_EQ(d.MotSkipInterp, 0.25f);
  EXPECT_EQ(d.EndTermCommand, Term::Tap);
  EXPECT_EQ(d.BranchDirectID, "1101");
  EXPECT_EQ(d.Branch3Kan, MainSystem::Persona3Kan::Emotion);
  EXPECT_EQ(d.BranchAction, MainSystem::PersonaAction::NoProvoking);
  EXPECT_EQ(d.BranchPlayerFlagID, "flagA");
  EXPECT_EQ(d.Branch2Kou, MainSystem::Persona2Kou::Introvert);
  EXPECT_EQ(d.BranchJung, MainSystem::PersonaJung::IntroIntuition);
  EXPECT_EQ(d.BranchPassedID[0], "p1");
  EXPECT_EQ(d.BranchPassedID[1], "p2");
  EXPECT_EQ(d.BranchEndingPoint, MainSystem::EndingPoint::C);
  // Column 65 feeds two fields. Any text tried here marks the row, but the second field needs
  // "ON": a cell of "x" is marked and not on.
  EXPECT_TRUE(d.BranchIsExtendMarked);
  EXPECT_TRUE(d.BranchIsExtendOn);
  EXPECT_EQ(d.BranchSPTerm, "light_on");
  EXPECT_EQ(d.TargetBranchID, "tB");
  EXPECT_EQ(d.TargetJunctionID, "tJ");
  // The accumulation column takes numeric codes where the branch column takes words. "0142" gives
  // Sensation here, whereas "0141" in column 55 gives None, so the two columns can't share a
  // parser unchanged.
  EXPECT_EQ(d.Accumu3Kan, MainSystem::Persona3Kan::Sensation);
  EXPECT_EQ(d.AccumuAction, MainSystem::PersonaAction::Doubt);
  EXPECT_EQ(d.AccumuPlayerFlagID, "flagB");
  EXPECT_EQ(d.AccumuEndingPoint, MainSystem::EndingPoint::B);
  EXPECT_EQ(d.Accumu2Type, MainSystem::Persona2Type::Romance);
  EXPECT_EQ(d.Accumu2Kou, MainSystem::Persona2Kou::Extrovert);
  // "2" means Tap, "×" means None, and both "1" and an empty cell mean Both.
  EXPECT_EQ(d.SubInputType, VisitMan::SubInputType::Tap);
  EXPECT_EQ(d.CameraType, VisitMan::CameraType::B);
  // Column 76 fills the type and the name from one cell. A word such as "bust" leaves the type at
  // None.
  EXPECT_EQ(d.CameraName, "B");
  EXPECT_EQ(d.SEID, 214);
  EXPECT_EQ(d.BGMID, 3);
  EXPECT_EQ(d.UIID, "dia_1503");
  EXPECT_EQ(d.DASuccessUIType, VisitMan::DASuccessUIType::Success);
  EXPECT_EQ(d.EventImageID, "bg01");
  EXPECT_EQ(d.EffectType, "INIT_Frosted00");
  EXPECT_EQ(d.EffectLoopNum, 2);
  EXPECT_EQ(d.GenericTime, 1.5f);
  EXPECT_TRUE(d.IsExistBranchTerm());
}

// Words a column does not list read as a fixed value of their column.
TEST(VisitMan, UnlistedWordsReadAsTheirColumnsFallback) {
  struct Case {
    size_t column;
    std::string cell;
    // A predicate per case lets fields of different types share one table.
    std::function<bool(const VisitMan::VisitCommandData&)> holds;
  };
  using D = VisitMan::VisitCommandData;
  // Fallbacks differ by column, and some are real values: an unknown word in column 56 becomes
  // Doubt and in column 64 ending A, while in column 55 it becomes None. For float cells, "nan",
  // "inf" and "-inf" read as 0 like other unreadable text, not as the -1 of an empty cell.
  const std::vector<Case> cases = {
      {55, "怒り", [](const D& d) { return d.Branch3Kan == MainSystem::Persona3Kan::None; }},
      {55, "0141", [](const D& d) { return d.Branch3Kan == MainSystem::Persona3Kan::None; }},
      {69, "0143", [](const D& d) { return d.Accumu3Kan == MainSystem::Persona3Kan::Intuition; }},
      {69, "怒り", [](const D& d) { return d.Accumu3Kan == MainSystem::Persona3Kan::None; }},
      {56, "?", [](const D& d) { return d.BranchAction == MainSystem::PersonaAction::Doubt; }},
      {59, "?", [](const D& d) { return d.Branch2Kou == MainSystem::Persona2Kou::Extrovert; }},
      {60, "?", [](const D& d) { return d.BranchJung == MainSystem::PersonaJung::ExtroEmotion; }},
      {64, "?", [](const D& d) { return d.BranchEndingPoint == MainSystem::EndingPoint::A; }},
      {73, "?", [](const D& d) { return d.Accumu2Type == MainSystem::Persona2Type::Truth; }},
      {75, "1", [](const D& d) { return d.SubInputType == VisitMan::SubInputType::Both; }},
      {75, "×", [](const D& d) { return d.SubInputType == VisitMan::SubInputType::None; }},
      {49, "OFF", [](const D& d) { return d.PartsDispCommand == VisitMan::ModelDispCommand::Off; }},
      {50, "はい", [](const D& d) { return d.IsCanMotSkip; }},
      {50, "OFF", [](const D& d) { return !d.IsCanMotSkip; }},
      {52, "?", [](const D& d) { return d.EndTermCommand == Term::Blank; }},
      {4, "?", [](const D& d) { return d.Command == Cmd::None; }},
      {65, "x", [](const D& d) { return d.BranchIsExtendMarked && !d.BranchIsExtendOn; }},
      {77, "abc", [](const D& d) { return d.SEID == -1; }},
      {84, "x", [](const D& d) { return d.GenericTime == 0; }},
      {84, "nan", [](const D& d) { return d.GenericTime == 0; }},
      {51, "inf", [](const D& d) { return d.MotSkipInterp == 0; }},
      {10, "-inf", [](const D& d) { return d.BodyTexBlendTiming[0] == 0; }},
      {76, "A", [](const D& d) { return d.CameraType == VisitMan::CameraType::A; }},
      {76, "bust", [](const D& d) { return d.CameraType == VisitMan::CameraType::None; }},
  };
  // Each case gets a row with its one cell set, so no other column can influence the result.
  for (const Case& c : cases)
    EXPECT_TRUE(c.holds(VisitMan::ReadRow(Row({{c.column, c.cell}}))))
        << "column " << c.column << " \"" << c.cell << "\"";
}

TEST(VisitMan, EveryCommandAndEndTermWordHasItsValue) {
  // Words match exactly, down to character width. The two-round loop needs the full-width "２", so
  // "周回分岐(2回)" gives None, and the fades need half-width brackets, so "フェードイン（黒）" gives None too.
  const std::vector<std::pair<std::string, Cmd>> commands = {
      {"彼モーション", Cmd::Motion},
      {"分岐", Cmd::BranchAuto},
      {"選択分岐", Cmd::BranchSelect},
      {"周回分岐", Cmd::BranchLoop},
      {"周回分岐(２回)", Cmd::BranchLoop2},
      {"固定選択", Cmd::BranchFixed},
      {"分岐先", Cmd::BranchTarget},
      {"周回終了", Cmd::BranchLoopEnd},
      {"ジャンプ", Cmd::JumpJunction},
      {"BGM", Cmd::BGM},
      {"SE", Cmd::SE},
      {"EFFECT", Cmd::Effect},
      {"UI", Cmd::UI},
      {"フェードイン(黒)", Cmd::FadeInB},
      {"フェードアウト(黒)", Cmd::FadeOutB},
      {"フェードアウト(黒)テキスト", Cmd::FadeOutBText},
      {"フェードイン(白)", Cmd::FadeInW},
      {"フェードアウト(白)", Cmd::FadeOutW},
      {"目閉じフェードアウト", Cmd::FadeOutEye},
      {"目開きフェードイン", Cmd::FadeInEye},
      {"待機", Cmd::Wait},
      {"イベント", Cmd::Event},
      {"延長面会開始", Cmd::StartExtend},
      {"イベント絵表示", Cmd::EventStill},
      {"面会終了", Cmd::End},
      {"周回分岐(2回)", Cmd::None},
      {"フェードイン（黒）", Cmd::None},
  };
  for (const auto& [word, value] : commands) EXPECT_EQ(VisitMan::ParseCommand(word), value) << word;
  // An empty cell and "-" are different values, Blank and None. An unknown word falls back to
  // Blank, as the column 52 case above shows.
  const std::vector<std::pair<std::string, Term>> terms = {
      {"", Term::Blank},
      {"-", Term::None},
      {"モーションが終わったら", Term::MotionEnd},
      {"タップすると次", Term::Tap},
      {"フェードしたら次へ", Term::FadeEnd},
      {"表示したら次へ", Term::DispEnd},
      {"音を流したら次へ", Term::SoundStart},
      {"スキップ禁止モーションが終わったら", Term::NoSkipMotionEnd},
  };
  for (const auto& [word, value] : terms) EXPECT_EQ(VisitMan::ParseEndTerm(word), value) << word;
}

TEST(VisitMan, AShortRowIsAnErrorThatNamesItsLine) {
  try {
    // 84 is one cell below the required width, so this checks the exact boundary.
    VisitMan::ReadRow(Row({}, 84));
    // Reached when ReadRow returns normally; without it, a reader that accepted the row would let
    // the test pass.
    FAIL() << "a row of 84 cells was read";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("VisitEvent1_ep_test:7"), std::string::npos) << e.what();
  }
}

TEST(VisitMan, ThePathFollowsTheCharacterAndTheVisitsType) {
  VisitTableMan::VisitTableData d;
  // The id goes into the path unchanged. The digit after "VisitEvent" comes from the character
  // number plus one, so character 1 gives "VisitEvent2" even with this "menkai1" id.
  d.MainID = "menkai1_ID_0101";
  const std::vector<std::tuple<VisitTableType, int, std::string>> cases = {
      {VisitTableType::Scenario, 0, "Data/05Visit/VisitEvent1_ep_menkai1_ID_0101"},
      {VisitTableType::Ending, 1, "Data/05Visit/VisitEvent2_ed_menkai1_ID_0101"},
      {VisitTableType::Monitor, 0, "Data/05Visit/VisitEvent1_sp_menkai1_ID_0101"},
      {VisitTableType::DL, 0, "Data/05Visit/VisitEvent1_dl_menkai1_ID_0101"},
      {VisitTableType::Num, 0, "Data/05Visit/VisitEvent1__menkai1_ID_0101"},
  };
  // The type picks the infix: ep, ed, sp or dl. Num has none, which leaves two underscores in a
  // row rather than raising an error.
  for (const auto& [type, chara, path] : cases) {
    d.Type = type;
    EXPECT_EQ(VisitMan::GetPath(chara, d), path);
  }
}

// Passed ids, monitoring ids, special terms and touch types decide no branch. (Column 55 reads
// any word but its three as no term, so it gets one of them.)
TEST(VisitMan, OnlyPersonalityFlagAndExtendCellsAreBranchTerms) {
  const std::vector<std::pair<size_t, bool>> cases = {
      {55, true}, {56, true},  {58, true},  {59, true},  {60, true},  {64, true},
      {65, true}, {61, false}, {62, false}, {63, false}, {66, false}, {53, false},
  };
  // One cell per row ties the answer to that column. "A" is no listed word in columns 56, 59 and
  // 60, yet their fallbacks still count as terms, and in column 65 it marks the row without being
  // "ON".
  for (const auto& [column, term] : cases)
    EXPECT_EQ(VisitMan::ReadRow(Row({{column, column == 55 ? "直観" : "A"}})).IsExistBranchTerm(),
              term)
        << "column " << column;
}

}  // namespace
}  // namespace virir
