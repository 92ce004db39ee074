/*
 * Collects shown lines in two lists and prints one of them into the panel's label on request.
 * AddLog colours the speaker's name and appends to the visit's list, or to the general list and
 * its saved record. SetDisp switches the panel and builds the label's text through LogText, and
 * OnTriggerInitialize reloads the general list from the save.
 */
#include "ui/back_log_manager.h"

#include "core/platform_log.h"
#include "core/string_extensions.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "ui/color_man.h"
#include "ui/corner_button.h"
#include "ui/localization.h"
#include "ui/text_replace.h"
#include "ui/yxk_key_text.h"

#include <functional>

namespace virir {

namespace {

using Define = ColorDefine::Define;

std::shared_ptr<Save::BackLog> Record() {
  SaveDataManager* store = SaveDataManager::I();
  return store ? store->GetSaveData<Save::BackLog>() : nullptr;
}

void Store(const std::shared_ptr<Save::BackLog>& record) {
  if (SaveDataManager* store = SaveDataManager::I(); store && record) store->SetSaveData(record);
}

// Visits a parent before its children and leaves out the starting node itself.
void ForEachBelow(Node& node, const std::function<void(Node&)>& fn) {
  for (const auto& child : node.Children()) {
    fn(*child);
    ForEachBelow(*child, fn);
  }
}

}  // namespace

void BackLogManager::OnCreate() {
  // Only the first instance stays; a later one destroys its own node and skips the setup.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  SetDisp(false, false);
}

void BackLogManager::OnStart() {
  // A second copy is removed at the end of its first frame; it must not register meanwhile.
  if (Ins() == this) InitSingleton<BackLogManager>::OnStart();
}

void BackLogManager::OnTriggerInitialize() {
  infoList_.clear();
  if (const auto record = Record()) infoList_ = *record->List;
}

std::string BackLogManager::SpeakerName(std::string_view name, std::string_view rawname) const {
  Define color = Define::npc_00;
  localization& texts = localization::GetInstance();
  // The raw name is tested first, so a player who chose the same name as the character still gets
  // the player's colour.
  if (TextReplace::IsPlayerTag(rawname))
    color = Define::UI_Window_01;
  else if (name == "zav" || name == "dez" || name == texts.getKey("yxk_cs_textReplace_zududi3") ||
           name == texts.getKey("yxk_cs_textReplace_duv3"))
    color = Define::UI_Window_00;
  return StringExtensions::ColorHex(name, ColorMan::Get().GetStringHEX(color));
}

void BackLogManager::AddLog(std::string_view name, std::string_view text, std::string_view rawname,
                            bool isVisit) {
  BackLoginfo info;
  info.Body = text;
  if (!name.empty() && name != "none") info.Name = SpeakerName(name, rawname);
  // Visit lines stop here: they are neither saved nor limited by MAX_LENGTH, and stay until
  // VisitLogReset.
  if (isVisit) {
    visitInfoList_.push_back(std::move(info));
    return;
  }
  infoList_.push_back(info);
  auto record = Record();
  if (record) {
    record->List->push_back(info);
    Store(record);
  }
  // One line is added per call, so dropping one is enough: the 201st pushes out the oldest, in
  // memory and in the record.
  if (infoList_.size() > MAX_LENGTH) {
    infoList_.erase(infoList_.begin());
    if (record && !record->List->empty()) {
      record->List->erase(record->List->begin());
      Store(record);
    }
  }
}

std::string BackLogManager::LogText(const std::vector<BackLoginfo>& log) {
  std::string text;
  std::string previous;
  for (const BackLoginfo& info : log) {
    // A blank line between speakers; narration has no name, so it gets the blank line alone.
    if (info.Name != previous) {
      text += "\n";
      if (info.Name.find_first_not_of(' ') != std::string::npos) text += info.Name + "\n";
      previous = info.Name;
    }
    text += info.Body + "\n";
  }
  return text;
}

void BackLogManager::SetDisp(bool flag, bool isVisit) {
  Disp_ = flag;
  // Only the nodes below are deactivated. The manager's own node stays active and just its
  // background image is switched.
  ForEachBelow(GetNode(), [flag](Node& node) {
    node.SetActive(flag);
    if (YxkKeyText* key = node.Get<YxkKeyText>()) key->SetEnabled(flag);
  });
  if (UiImage* background = GetNode().Get<UiImage>()) background->SetEnabled(flag);

  Text* label = GetSafeDeepChildComponent<Text>(kTextPath);
  if (!label) {
    PlatformLogError("BackLogManager on " + GetNode().Name() + ": no text at " +
                     std::string(kTextPath));
    return;
  }
  if (!flag) {
    label->SetText({});
    return;
  }
  // The corner Back button closes the log, whatever locked it before.
  if (CornerButton* corner = CornerButton::Ins())
    corner->setButtonLock(CornerButton::ButtonType::Back, false);
  // Built afresh at each showing, so that showing twice lists the log once.
  label->SetText(LogText(isVisit ? visitInfoList_ : infoList_));

  ScrollView* scroll = GetSafeDeepChildComponent<ScrollView>(kScrollPath);
  if (!scroll) return;
  // The layout must be rebuilt before the scroll position is set, so that the position applies to
  // the size of the new text.
  LayoutSystem::RebuildNow(GetNode());
  scroll->SetVerticalNormalizedPosition(0);
}

}  // namespace virir
