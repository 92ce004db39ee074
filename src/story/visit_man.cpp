/*
 * Turns the event table of the requested visit into a list of typed rows and keeps a log of rows
 * shown. EventLoad asks VisitTableMan for the visit, builds the path with GetPath and passes each
 * table row through ReadRow, which relies on the small cell readers and word tables above it. The
 * rows reach CommandList_ only when the whole table has been read; a missing or broken table sets
 * HasLoadError_ and leaves the list as it was. The log holds indices into CommandList_, so rows
 * must not be removed or reordered once logging has begun.
 */
#include "story/visit_man.h"

#include "core/content_error.h"
#include "core/platform_log.h"
#include "core/text_asset_utility.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace virir {

namespace {

using Cmd = VisitMan::EventCommand;
using Term = VisitMan::CommandEndTerm;
using P3 = MainSystem::Persona3Kan;
using PA = MainSystem::PersonaAction;
using P2 = MainSystem::Persona2Kou;
using PJ = MainSystem::PersonaJung;
using EP = MainSystem::EndingPoint;
using PT = MainSystem::Persona2Type;

// Column positions of the cells that are read; 5, 6, 21, 38, 54 and 57 are notes for authors.
enum Col : size_t {
  // Positions count from 0 and are used to index the cells without a further check, so kRowCells
  // has to be greater than the highest one, 84.
  cID = 0,
  cSpeaker = 1,
  cText = 2,
  cTextDisp = 3,
  cCommand = 4,
  cBodyMot = 7,
  cBodyTexBase = 8,
  cBodyTexSecond = 9,
  cBodyBlend = 10,  // to 20
  cFaceMot = 22,
  cFaceTexBase = 23,
  cFaceTexSecond = 24,
  cFaceBlend = 25,  // to 35
  cEyeTex = 36,
  cEyeAnime = 37,
  cLipSet = 39,
  cLipVowel = 40,
  cVoicePart = 41,
  cVoice = 42,  // to 46
  cRim = 47,
  cParts = 48,
  cPartsDisp = 49,
  cCanMotSkip = 50,
  cMotSkipInterp = 51,
  cEndTerm = 52,
  cDirect = 53,
  cBranch3Kan = 55,
  cBranchAction = 56,
  cBranchFlag = 58,
  cBranch2Kou = 59,
  cBranchJung = 60,
  cBranchPassed = 61,  // and 62
  cBranchMonitor = 63,
  cBranchEnding = 64,
  cBranchExtend = 65,
  cSPTerm = 66,
  cTargetBranch = 67,
  cTargetJunction = 68,
  cAccumu3Kan = 69,
  cAccumuAction = 70,
  cAccumuFlag = 71,
  cAccumuEnding = 72,
  cAccumu2Type = 73,
  cAccumu2Kou = 74,
  cSubInput = 75,
  cCamera = 76,
  cSE = 77,
  cBGM = 78,
  cUI = 79,
  cDASuccess = 80,
  cEventImage = 81,
  cEffectType = 82,
  cEffectLoop = 83,
  cGenericTime = 84,
};

// A number cell: empty is `empty`, unreadable is 0. "nan" and "inf" are no times: a wait or a
// fade of either would never end.
float ReadFloat(const std::string& cell, float empty) {
  // An empty cell and a written 0 stay distinct: the caller's `empty` value marks "not given". A
  // number too large for a float counts as unreadable and gives 0.
  if (cell.empty()) return empty;
  float v = 0;
  auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  return ec == std::errc() && std::isfinite(v) ? v : 0.f;
}

// A whole number; empty or unreadable is -1.
int ReadInt(const std::string& cell) {
  int v = 0;
  auto [p, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
  // The whole cell must be the number: "12" gives 12, while "12a", " 12" and a value beyond int
  // give -1. A cell that says "-1" can't be told from an empty one.
  return ec == std::errc() && p == cell.data() + cell.size() ? v : -1;
}

bool parseBoolDefaultTrue(const std::string& cell) {
  // Everything but these three exact words is true, so an empty cell and a lower-case "off" both
  // allow.
  return cell != "×" && cell != "禁止" && cell != "OFF";
}

P3 Read3Kan(const std::string& cell, bool accumulation) {
  // The numeric codes count only in the accumulation column; in the branch column "0141" gives
  // None. An unknown word is None too, unlike in the readers below, which give any unknown word a
  // real value.
  if (cell == "感情" || (accumulation && cell == "0141")) return P3::Emotion;
  if (cell == "感覚" || (accumulation && cell == "0142")) return P3::Sensation;
  if (cell == "直観" || (accumulation && cell == "0143")) return P3::Intuition;
  return P3::None;
}

PA ReadAction(const std::string& cell) {
  if (cell.empty()) return PA::None;
  if (cell == "疑わない") return PA::NoDoubt;
  if (cell == "あおる") return PA::Provoking;
  if (cell == "あおらない") return PA::NoProvoking;
  // Any other non-empty cell, a misspelt word included, ends up as Doubt.
  return PA::Doubt;
}

P2 Read2Kou(const std::string& cell) {
  if (cell.empty()) return P2::None;
  return cell == "内向" ? P2::Introvert : P2::Extrovert;
}

PJ ReadJung(const std::string& cell) {
  if (cell.empty()) return PJ::None;
  static const std::unordered_map<std::string, PJ> words = {
      {"外向感情", PJ::ExtroEmotion},   {"外向感覚", PJ::ExtroSensation},
      {"外向直観", PJ::ExtroIntuition}, {"内向感情", PJ::IntroEmotion},
      {"内向感覚", PJ::IntroSensation}, {"内向直観", PJ::IntroIntuition}};
  auto it = words.find(cell);
  // An unknown word becomes ExtroEmotion, not None, so the row still counts as having a branch
  // term.
  return it == words.end() ? PJ::ExtroEmotion : it->second;
}

EP ReadEnding(const std::string& cell) {
  if (cell.empty()) return EP::None;
  if (cell == "B") return EP::B;
  if (cell == "C") return EP::C;
  return EP::A;
}

PT Read2Type(const std::string& cell) {
  if (cell.empty()) return PT::None;
  return cell == "恋愛" ? PT::Romance : PT::Truth;
}

}  // namespace

bool VisitMan::VisitCommandData::IsExistBranchTerm() const {
  // Asks whether the extend cell is filled, not whether it says "ON", because "OFF" is a condition
  // as well. The passed ids, the monitor id and the SP term don't count here: a row with only
  // those gives false.
  return BranchIsExtendMarked || Branch3Kan != P3::None || BranchAction != PA::None ||
         Branch2Kou != P2::None || BranchJung != PJ::None || BranchEndingPoint != EP::None ||
         !BranchPlayerFlagID.empty();
}

VisitMan::EventCommand VisitMan::ParseCommand(std::string_view word) {
  // The keys are views of string literals, which live as long as the program. A word must match
  // exactly: the digit in the loop branch for two rounds is full-width, and an ASCII 2 there would
  // give None.
  static const std::unordered_map<std::string_view, Cmd> words = {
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
      {"面会終了", Cmd::End}};
  auto it = words.find(word);
  return it == words.end() ? Cmd::None : it->second;
}

VisitMan::CommandEndTerm VisitMan::ParseEndTerm(std::string_view word) {
  static const std::unordered_map<std::string_view, Term> words = {
      {"-", Term::None},
      {"モーションが終わったら", Term::MotionEnd},
      {"タップすると次", Term::Tap},
      {"フェードしたら次へ", Term::FadeEnd},
      {"表示したら次へ", Term::DispEnd},
      {"音を流したら次へ", Term::SoundStart},
      {"スキップ禁止モーションが終わったら", Term::NoSkipMotionEnd}};
  auto it = words.find(word);
  // None and Blank differ: "-" is an explicit None, while an empty or unknown cell is Blank.
  return it == words.end() ? Term::Blank : it->second;
}

std::string VisitMan::GetPath(int charaNo, const VisitTableMan::VisitTableData& data) {
  std::string infix;
  switch (data.Type) {
    case VisitTableType::Scenario:
      infix = "ep";
      break;
    case VisitTableType::Ending:
      infix = "ed";
      break;
    case VisitTableType::Monitor:
      infix = "sp";
      break;
    case VisitTableType::DL:
      infix = "dl";
      break;
    default:
      break;
  }
  // The character number counts from 0 and the file names from 1: character 0, type Scenario and
  // MainID "0101" give "Data/05Visit/VisitEvent1_ep_0101". A type without an infix leaves two
  // underscores in a row.
  return "Data/05Visit/VisitEvent" + std::to_string(charaNo + 1) + "_" + infix + "_" + data.MainID;
}

VisitMan::VisitCommandData VisitMan::ReadRow(const TableRow& row) {
  // Must stay ahead of the cell accesses, which don't check the length. The exception makes
  // EventLoad reject the whole table.
  if (row.size() < kRowCells)
    throw ContentError(row.Where() + ": a visit event row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(row.size()));
  const auto& c = row.Cells();
  VisitCommandData d;
  d.ID = c[cID];
  d.SpeakerName = c[cSpeaker];
  d.Text = c[cText];
  d.IsTextDisp = c[cTextDisp] == "ON";
  d.Command = ParseCommand(c[cCommand]);
  d.BodyMotID = c[cBodyMot];
  d.BodyTexBaseID = c[cBodyTexBase];
  d.BodyTexSecondID = c[cBodyTexSecond];
  // Body and face have the same number of steps, so one loop fills both. The last step, i = 10,
  // reads columns 20 and 35; a further one would run into the cells that follow.
  for (size_t i = 0; i < kBlendSteps; ++i) {
    d.BodyTexBlendTiming[i] = ReadFloat(c[cBodyBlend + i], GenericTimeNone);
    d.FaceTexBlendTiming[i] = ReadFloat(c[cFaceBlend + i], GenericTimeNone);
  }
  d.FaceMotID = c[cFaceMot];
  d.FaceTexBaseID = c[cFaceTexBase];
  d.FaceTexSecondID = c[cFaceTexSecond];
  d.FaceEyeTexID = c[cEyeTex];
  d.FaceEyeAnimeNum = c[cEyeAnime];
  d.LipMotSetID = c[cLipSet];
  d.LipMotVowel = c[cLipVowel];
  d.VoiceIsOnPart = c[cVoicePart] == "ON";
  for (size_t i = 0; i < kVoices; ++i) d.VoiceIDs[i] = c[cVoice + i];
  d.IsOnRimOutline = c[cRim] != "×";
  d.PartsID = c[cParts];
  const std::string& disp = c[cPartsDisp];
  // Three outcomes: empty leaves None, "OFF" is Off, and any other text is On.
  d.PartsDispCommand = disp.empty()    ? ModelDispCommand::None
                       : disp == "OFF" ? ModelDispCommand::Off
                                       : ModelDispCommand::On;
  d.IsCanMotSkip = parseBoolDefaultTrue(c[cCanMotSkip]);
  d.MotSkipInterp = ReadFloat(c[cMotSkipInterp], MotSkipInterpNone);
  d.EndTermCommand = ParseEndTerm(c[cEndTerm]);
  d.BranchDirectID = c[cDirect];
  d.Branch3Kan = Read3Kan(c[cBranch3Kan], false);
  d.BranchAction = ReadAction(c[cBranchAction]);
  d.BranchPlayerFlagID = c[cBranchFlag];
  d.Branch2Kou = Read2Kou(c[cBranch2Kou]);
  d.BranchJung = ReadJung(c[cBranchJung]);
  d.BranchPassedID = {c[cBranchPassed], c[cBranchPassed + 1]};
  d.BranchMonitorID = c[cBranchMonitor];
  d.BranchEndingPoint = ReadEnding(c[cBranchEnding]);
  // Two flags hold three cases: an empty cell is unmarked, "ON" is marked and on, and any other
  // text is marked and off.
  d.BranchIsExtendMarked = !c[cBranchExtend].empty();
  d.BranchIsExtendOn = c[cBranchExtend] == "ON";
  d.BranchSPTerm = c[cSPTerm];
  d.TargetBranchID = c[cTargetBranch];
  d.TargetJunctionID = c[cTargetJunction];
  // The accumulation column also accepts the numeric codes, hence true here and false for the
  // branch column.
  d.Accumu3Kan = Read3Kan(c[cAccumu3Kan], true);
  d.AccumuAction = ReadAction(c[cAccumuAction]);
  d.AccumuPlayerFlagID = c[cAccumuFlag];
  d.AccumuEndingPoint = ReadEnding(c[cAccumuEnding]);
  d.Accumu2Type = Read2Type(c[cAccumu2Type]);
  d.Accumu2Kou = Read2Kou(c[cAccumu2Kou]);
  const std::string& sub = c[cSubInput];
  // Both is the default, so an empty cell gives it as well.
  d.SubInputType = sub == "×"   ? SubInputType::None
                   : sub == "2" ? SubInputType::Tap
                                : SubInputType::Both;
  d.CameraName = c[cCamera];
  d.CameraType = d.CameraName == "A"   ? CameraType::A
                 : d.CameraName == "B" ? CameraType::B
                                       : CameraType::None;
  d.SEID = ReadInt(c[cSE]);
  d.BGMID = ReadInt(c[cBGM]);
  d.UIID = c[cUI];
  d.DASuccessUIType = c[cDASuccess] == "1" ? DASuccessUIType::Success : DASuccessUIType::None;
  d.EventImageID = c[cEventImage];
  d.EffectType = c[cEffectType];
  d.EffectLoopNum = ReadInt(c[cEffectLoop]);
  d.GenericTime = ReadFloat(c[cGenericTime], GenericTimeNone);
  return d;
}

void VisitMan::OnCreate() { DestroyIfHaveInstance(); }

void VisitMan::OnStart() {
  // Only the instance that Ins() returns loads the table; a duplicate does nothing here.
  if (Ins() == this) EventLoad();
}

void VisitMan::EventLoad() {
  if (IsLoaded_) return;
  // Set before the outcome is known, so a load is tried once and a failed one is not repeated.
  IsLoaded_ = true;
  VisitTableMan* table = VisitTableMan::Ins();
  // No table manager or no requested visit is not an error: the list stays empty and HasLoadError_
  // is not set.
  if (!table || table->NowRequestID().empty()) return;
  CurrentTableData_ = table->GetTableData(table->NowRequestID());
  const MainSystem* ms = MainSystem::Ins();
  LoadedPath_ = GetPath(ms ? ms->CharacterNoNow() : 0, CurrentTableData_);
  const auto rows = TextAssetUtility::ReadRows(LoadedPath_);
  if (!rows) {
    HasLoadError_ = true;
    PlatformLogError(LoadedPath_ + ": no such visit event table (visit " + table->NowRequestID() +
                     ")");
    return;
  }
  // A broken table plays nothing, rather than a visit that stops half-way or jumps into rows
  // that were never read.
  std::vector<VisitCommandData> list;
  try {
    // ReadRow throws at the first row that is too short. The rows read so far are only in the
    // local list and go away with it.
    for (const TableRow& r : *rows) list.push_back(ReadRow(r));
  } catch (const ContentError& e) {
    HasLoadError_ = true;
    PlatformLogError(e.what());
    return;
  }
  CommandList_.insert(CommandList_.end(), list.begin(), list.end());
}

void VisitMan::SaveLog(int index) {
  // Stores the row's index, not its text; an index outside the list is ignored, so GetLog can use
  // the stored ones without checking them again.
  if (index >= 0 && size_t(index) < CommandList_.size()) LogList_.push_back(index);
}

void VisitMan::GetLog(int index, std::string& name, std::string& text) const {
  // Here `index` counts log entries, not rows. Out of range, name and text keep what the caller
  // had in them.
  if (index < 0 || size_t(index) >= LogList_.size()) return;
  const VisitCommandData& r = CommandList_[size_t(LogList_[size_t(index)])];
  name = r.SpeakerName;
  text = r.Text;
}

}  // namespace virir
