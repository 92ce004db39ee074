/*
 * Turns the script of one call into a list of typed rows, replacing the previous list on each
 * load. SetDatData forms the path from the current character and the call id, then passes each
 * line that is not blank to ReadRow, which uses ParseCommand for the command word. The rows keep
 * the order of the script.
 */
#include "collections/telephone_event_man.h"

#include "core/content_error.h"
#include "core/text_asset_utility.h"
#include "core/utility.h"
#include "save/edit_record.h"

namespace virir {

std::string TelephoneEventMan::GetPath(int charaNo, std::string_view callID) {
  return "Data/08Telephone/TelephoneEvent" + std::to_string(charaNo + 1) + "_" +
         std::string(callID);
}

TelephoneEventMan::EventCommand TelephoneEventMan::ParseCommand(std::string_view word) {
  static constexpr std::pair<std::string_view, EventCommand> kWords[] = {
      {"会話", EventCommand::Talk},
      {"分岐", EventCommand::BranchPoint},
      {"分岐先", EventCommand::BranchTarget},
      {"合流", EventCommand::Junction},
      {"UI（着信中）", EventCommand::IncomingUI},
      {"UI（呼出中）", EventCommand::CallingUI},
      {"BGM", EventCommand::BGM},
      {"SE", EventCommand::SE},
      {"待機", EventCommand::Wait},
      {"終了", EventCommand::End}};
  // The whole word has to match, so "分岐先" is not taken for "分岐". An unknown or empty word gives
  // None instead of an error.
  for (const auto& [text, command] : kWords)
    if (word == text) return command;
  return EventCommand::None;
}

TelephoneEventMan::TelephoneEventData TelephoneEventMan::ReadRow(const TableRow& row) {
  if (row.size() < kRowCells)
    throw ContentError(row.Where() + ": a call script row needs " + std::to_string(kRowCells) +
                       " cells, this one has " + std::to_string(row.size()));
  TelephoneEventData d;
  d.ID = row[0];
  d.Command = ParseCommand(row[1]);
  d.SpeakerName = row[2];
  d.Text = row[3];
  using Kan = MainSystem::Persona3Kan;
  using Kou = MainSystem::Persona2Kou;
  // A cell with any other text, or an empty one, counts as None and is not reported; the same
  // holds for the next cell.
  d.Accumulate3Kan = row[4] == "感情"   ? Kan::Emotion
                     : row[4] == "感覚" ? Kan::Sensation
                     : row[4] == "直観" ? Kan::Intuition
                                        : Kan::None;
  d.Accumulate2Kou = row[5] == "外向"   ? Kou::Extrovert
                     : row[5] == "内向" ? Kou::Introvert
                                        : Kou::None;
  d.BranchTargetID = row[6];
  d.JunctionID = row[7];
  // Cells 8 and 9 are skipped. The size check at the top keeps the indexes up to 18 in range.
  d.GeneralTime = Utility::ParseFloat(row[10]);
  d.SoundBGMID = Utility::ParseInt(row[11]);
  d.SoundSEID = Utility::ParseInt(row[12]);
  // Empty voice cells are dropped and the list closes up: clips in cells 13 and 15 end up at
  // positions 0 and 1.
  for (size_t c = 13; c <= 17; ++c)
    if (!row[c].empty()) d.SoundVoiceID.push_back(row[c]);
  d.Special = row[18];
  return d;
}

void TelephoneEventMan::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  EventDataList_.clear();
}

void TelephoneEventMan::SetDatData(std::string_view callID) {
  EventDataList_.clear();
  const std::string path = GetPath(story::CharaNo(), callID);
  const auto lines = TextAssetUtility::ReadRows(path);
  if (!lines) throw ContentError(path + ": no such call script");
  // ReadRow can throw midway, so rows are gathered here first and the member never holds just the
  // first part of a script.
  std::vector<TelephoneEventData> rows;
  for (const TableRow& line : *lines) {
    if (line.size() == 1 && line.Cells()[0].empty()) continue;  // a blank line
    rows.push_back(ReadRow(line));
  }
  EventDataList_ = std::move(rows);
}

}  // namespace virir
