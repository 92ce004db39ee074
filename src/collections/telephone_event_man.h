#pragma once
// The script of one telephone call, row by row, and the call picked for playing. A script is a
// list of commands: talk, branch on the player's personality, jump, show the ringing screens, play
// music and sounds, wait and end; the call player walks it from the row "0000".

#include "core/singleton.h"
#include "core/table_row.h"
#include "flow/main_system.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class TelephoneEventMan : public Singleton<TelephoneEventMan> {
 public:
  enum class EventCommand : int {
    Talk = 0,
    BranchPoint = 1,
    BranchTarget = 2,
    Junction = 3,
    IncomingUI = 4,
    CallingUI = 5,
    BGM = 6,
    SE = 7,
    Wait = 8,
    End = 9,
    None = 10
  };

  struct TelephoneEventData {
    std::string ID;
    EventCommand Command = EventCommand::None;
    std::string SpeakerName;
    std::string Text;
    MainSystem::Persona3Kan Accumulate3Kan = MainSystem::Persona3Kan::None;
    MainSystem::Persona2Kou Accumulate2Kou = MainSystem::Persona2Kou::None;
    std::string BranchTargetID;
    std::string JunctionID;
    float GeneralTime = 0;  // seconds, for Wait rows
    int SoundBGMID = -1;
    int SoundSEID = -1;
    std::vector<std::string> SoundVoiceID;  // the voice clips, in column order
    std::string Special;
  };

  static constexpr size_t kRowCells = 19;

  /// "Data/08Telephone/TelephoneEvent1_" + the call id, for character 0.
  static std::string GetPath(int charaNo, std::string_view callID);
  static EventCommand ParseCommand(std::string_view word);
  /// Throws ContentError for a row shorter than kRowCells.
  static TelephoneEventData ReadRow(const TableRow& row);

  const std::vector<TelephoneEventData>& EventDataList() const { return EventDataList_; }
  const std::string& SelectID() const { return SelectID_; }
  void SetSelectID(std::string id) { SelectID_ = std::move(id); }

  void LoadTelephoneEvent(std::string_view callID) { SetDatData(callID); }
  /// The script of the call for the current character. Throws ContentError for a missing script
  /// or a short row; the list is then empty.
  void SetDatData(std::string_view callID);

 protected:
  void OnCreate() override;

 private:
  std::vector<TelephoneEventData> EventDataList_;
  std::string SelectID_;
};

}  // namespace virir
