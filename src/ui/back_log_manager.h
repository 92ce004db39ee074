#pragma once
/// The back log: the lines that were shown, to read again. Keeps the general log (adventure
/// talk, monitoring talk, map notices), saved in the BackLog record with the newest 200 lines,
/// and the current visit's log, which is never saved. Sits on the back-log panel of the common
/// UI and lists the chosen log there, with the speakers' names in colour.

#include "core/init_singleton.h"
#include "engine/scene/fields.h"
#include "save/other_saved.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class BackLogManager : public InitSingleton<BackLogManager> {
 public:
  using BackLoginfo = saved::BackLogManager::BackLoginfo;

  static constexpr size_t MAX_LENGTH = 200;
  static constexpr std::string_view kTextPath = "TextArea/Lines/Text";
  static constexpr std::string_view kScrollPath = "TextArea";

  static void Describe(Fields<BackLogManager>&) {}

  /// `name` is the speaker as shown (tags expanded), `rawname` the script's speaker field, which
  /// tells the player apart. "none" or empty: a line without speaker.
  void AddLog(std::string_view name, std::string_view text, std::string_view rawname, bool isVisit);
  /// Shows the panel with the visit's log or the general one, or hides it. The text is rebuilt at
  /// each showing.
  void SetDisp(bool flag, bool isVisit);
  void VisitLogReset() { visitInfoList_.clear(); }

  /// Replaces the general log with the saved one.
  void OnTriggerInitialize() override;

  const std::vector<BackLoginfo>& InfoList() const { return infoList_; }
  const std::vector<BackLoginfo>& VisitInfoList() const { return visitInfoList_; }
  bool IsDisp() const { return Disp_; }

  /// The text that lists `log`: a speaker's name once for each run of their lines, after a
  /// blank line.
  static std::string LogText(const std::vector<BackLoginfo>& log);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::string SpeakerName(std::string_view name, std::string_view rawname) const;

  std::vector<BackLoginfo> infoList_;
  std::vector<BackLoginfo> visitInfoList_;
  bool Disp_ = false;
};

}  // namespace virir
