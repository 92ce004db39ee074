#pragma once
// The script of the visit being played: its event table, one comma-separated file per visit below
// "Data/05Visit/", each line one row. A row can at once show a line with its speaker, carry a
// command (a motion, a branch, a jump, a fade, a wait, a sound, a UI element, the end), move the
// character's body, face, eyes and lips, blend textures, play a voice, switch costume parts, end on
// its own condition, carry branch terms and targets, add personality points, move the camera and
// show pictures and effects. The visitation scene's controller plays the rows.

#include "core/singleton.h"
#include "core/table_row.h"
#include "engine/scene/fields.h"
#include "flow/main_system.h"
#include "progress/visit_table_man.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class VisitMan : public Singleton<VisitMan> {
 public:
  enum class EventCommand : int {
    None,
    Motion,
    BranchAuto,
    BranchSelect,
    BranchLoop,
    BranchLoop2,
    BranchFixed,
    BranchTarget,
    BranchLoopEnd,
    JumpJunction,
    BGM,
    SE,
    Effect,
    UI,
    FadeInB,
    FadeOutB,
    FadeOutBText,
    FadeInW,
    FadeOutW,
    FadeOutEye,
    FadeInEye,
    Wait,
    Event,
    StartExtend,
    EventStill,
    End,
    Max
  };
  enum class CommandEndTerm : int {
    Blank,
    None,
    MotionEnd,
    Tap,
    FadeEnd,
    DispEnd,
    SoundStart,
    NoSkipMotionEnd
  };
  enum class ModelDispCommand : int { On, Off, None };
  enum class SubInputType : int { Both, Tap, None };
  enum class CameraType : int { None, A, B };
  enum class DASuccessUIType : int { None, Success };

  /// The no-value mark of a cross-fade time and of a time: an empty cell.
  static constexpr float MotSkipInterpNone = -1.0f;
  static constexpr float GenericTimeNone = -1.0f;
  /// A row has columns 0 to 84.
  static constexpr size_t kRowCells = 85;
  static constexpr size_t kBlendSteps = 11;
  static constexpr size_t kVoices = 5;

  /// One row, as read. Rows are read by index and never changed.
  struct VisitCommandData {
    std::string ID;  // group id: consecutive rows with one id form a group
    std::string SpeakerName;
    std::string Text;
    bool IsTextDisp = false;
    EventCommand Command = EventCommand::None;
    std::string BodyMotID;
    std::string BodyTexBaseID;
    std::string BodyTexSecondID;
    std::array<float, kBlendSteps> BodyTexBlendTiming{};  // at normalised time 0, 0.1 ... 1
    std::string FaceMotID;
    std::string FaceTexBaseID;
    std::string FaceTexSecondID;
    std::array<float, kBlendSteps> FaceTexBlendTiming{};
    std::string FaceEyeTexID;
    std::string FaceEyeAnimeNum;
    std::string LipMotSetID;  // lip motion set for text without voice
    std::string LipMotVowel;
    bool VoiceIsOnPart = false;
    std::array<std::string, kVoices> VoiceIDs;  // played in turn
    bool IsOnRimOutline = true;
    std::string PartsID;
    ModelDispCommand PartsDispCommand = ModelDispCommand::None;
    bool IsCanMotSkip = true;
    float MotSkipInterp = MotSkipInterpNone;  // cross-fade into the row's motion
    CommandEndTerm EndTermCommand = CommandEndTerm::Blank;
    std::string BranchDirectID;  // the touch interaction's type id
    MainSystem::Persona3Kan Branch3Kan = MainSystem::Persona3Kan::None;
    MainSystem::PersonaAction BranchAction = MainSystem::PersonaAction::None;
    std::string BranchPlayerFlagID;
    MainSystem::Persona2Kou Branch2Kou = MainSystem::Persona2Kou::None;
    MainSystem::PersonaJung BranchJung = MainSystem::PersonaJung::None;
    std::array<std::string, 2> BranchPassedID;
    std::string BranchMonitorID;
    MainSystem::EndingPoint BranchEndingPoint = MainSystem::EndingPoint::None;
    bool BranchIsExtendMarked = false;
    bool BranchIsExtendOn = false;
    std::string BranchSPTerm;  // special term: lights, names, corner buttons
    std::string TargetBranchID;
    std::string TargetJunctionID;
    MainSystem::Persona3Kan Accumu3Kan = MainSystem::Persona3Kan::None;
    MainSystem::PersonaAction AccumuAction = MainSystem::PersonaAction::None;
    std::string AccumuPlayerFlagID;
    MainSystem::EndingPoint AccumuEndingPoint = MainSystem::EndingPoint::None;
    MainSystem::Persona2Type Accumu2Type = MainSystem::Persona2Type::None;
    MainSystem::Persona2Kou Accumu2Kou = MainSystem::Persona2Kou::None;
    bool IsCanSubInput = false;  // no column: always false
    VisitMan::SubInputType SubInputType = VisitMan::SubInputType::Both;
    VisitMan::CameraType CameraType = VisitMan::CameraType::None;
    std::string CameraName;
    int SEID = -1;
    int BGMID = -1;
    std::string UIID;  // a UI effect template, or a dialog when it begins with "dia_"
    VisitMan::DASuccessUIType DASuccessUIType = VisitMan::DASuccessUIType::None;
    std::string EventImageID;
    std::string EffectType;
    int EffectLoopNum = -1;
    float GenericTime = GenericTimeNone;  // seconds of fades and waits

    /// The row carries a branch term: the extended-part mark, a personality term or a player flag.
    /// Passed ids, monitoring ids, special terms and touch types are no branch terms.
    bool IsExistBranchTerm() const;
  };

  static void Describe(Fields<VisitMan>&) {}

  /// "Data/05Visit/VisitEvent1_ep_" + MainID for a story visit of the first character; the
  /// infix is "ep", "ed", "sp" or "dl" by the visit's type, empty for any other.
  static std::string GetPath(int charaNo, const VisitTableMan::VisitTableData& data);
  /// Throws ContentError (with file and line) for a row shorter than kRowCells.
  static VisitCommandData ReadRow(const TableRow& row);
  /// Word tables, kept for the life of the program.
  static EventCommand ParseCommand(std::string_view word);
  static CommandEndTerm ParseEndTerm(std::string_view word);

  /// Loads the requested visit's table; nothing when no visit is requested. A missing file or a
  /// short row is reported on the platform log with its file and line, and leaves the rows read
  /// so far out: the visit then has no rows to play.
  void EventLoad();

  const std::vector<VisitCommandData>& CommandList() const { return CommandList_; }
  const VisitTableMan::VisitTableData& CurrentTableData() const { return CurrentTableData_; }
  const std::vector<int>& LogList() const { return LogList_; }
  /// The path that EventLoad opened, for messages; empty before it ran or without a request.
  const std::string& LoadedPath() const { return LoadedPath_; }
  /// The requested visit's table is missing or broken (reported when it was read).
  bool HasLoadError() const { return HasLoadError_; }

  void SaveLog(int index);
  /// The speaker and text of the row that log entry `index` names.
  void GetLog(int index, std::string& name, std::string& text) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<VisitCommandData> CommandList_;
  VisitTableMan::VisitTableData CurrentTableData_;
  std::vector<int> LogList_;
  std::string LoadedPath_;
  bool IsLoaded_ = false;
  bool HasLoadError_ = false;
};

}  // namespace virir
