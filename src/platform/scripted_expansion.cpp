/*
 * Plays a download as a count of polls: StartDownload() resets the count, and Poll() moves it
 * until the chosen case ends it. Only a download that works sets location_.
 */
#include "platform/scripted_expansion.h"

namespace virir {

void ScriptedExpansion::StartDownload() {
  progress_ = {Status::Downloading, 0, {}};
  polls_ = 0;
}

ExpansionFile::Progress ScriptedExpansion::Poll() {
  // Before a start or after an end, polling repeats the last result and counts nothing.
  if (progress_.status != Status::Downloading) return progress_;
  ++polls_;
  auto fail = [this](Status s, const char* why) {
    progress_.status = s;
    progress_.message = why;
    return progress_;
  };
  switch (case_) {
    case Case::Missing:
      return fail(Status::Missing, "scripted: no expansion archive to download");
    case Case::Denied:
      return fail(Status::Denied, "scripted: the expansion archive was denied");
    case Case::Cut:
      // Polls one and two report 0.25 and 0.5; the third fails.
      if (polls_ > 2) return fail(Status::Cut, "scripted: the download was cut");
      break;
    case Case::Corrupt:
      // The fourth poll still reports Downloading, at fraction 1; the fifth fails.
      if (polls_ > 4) return fail(Status::Corrupt, "scripted: the archive arrived corrupt");
      break;
    case Case::Works:
      if (polls_ >= 4) {
        location_ = archive_;
        progress_ = {Status::Done, 1, {}};
        return progress_;
      }
      break;
  }
  progress_.fraction = 0.25 * polls_;
  return progress_;
}

}  // namespace virir
