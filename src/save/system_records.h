#pragma once
// The four system records, shared by both characters and kept in System_<record>.dat.

#include "core/adventure_area.h"
#include "core/sys_def.h"
#include "core/time_zone.h"
#include "core/ui_def.h"
#include "save/main_system_saved.h"
#include "save/other_saved.h"
#include "save/save_data_base.h"

namespace virir::Save {

struct Option final : SaveRecord<Option> {
  static constexpr std::string_view kName = "Option";
  static constexpr std::string_view kKey = "Save.Option";

  Shared<saved::MainSystem::OptionConfig> Config;

  static void Members(auto& m) { m("Config", &Option::Config); }
};

struct SystemData final : SaveRecord<SystemData> {
  static constexpr std::string_view kName = "SystemData";
  static constexpr std::string_view kKey = "Save.SystemData";

  bool IsEndFirstTimeStartup = false;
  bool IsEndUserPolicy = false;
  bool IsUpdateDialog = false;  // stored and read back; nothing uses it
  int32_t CharacterNoNow = 0;   // a UIDef::Chara value; picks the per-character files

  static void Members(auto& m) {
    m("IsEndFirstTimeStartup", &SystemData::IsEndFirstTimeStartup);
    m("IsEndUserPolicy", &SystemData::IsEndUserPolicy);
    m("IsUpdateDialog", &SystemData::IsUpdateDialog);
    m("CharacterNoNow", &SystemData::CharacterNoNow);
  }
};

struct GalleryData final : SaveRecord<GalleryData> {
  static constexpr std::string_view kName = "GalleryData";
  static constexpr std::string_view kKey = "Save.GalleryData";

  Shared<saved::GallerySystem::GalleryInfo> Zududi;
  Shared<saved::GallerySystem::GalleryInfo> Duv;

  /// Duv's gallery while Duv is played, else Zududi's. The caller passes the current character
  /// (MainSystem::CurrentChara).
  saved::GallerySystem::GalleryInfo& GetCharacterInfo(UIDef::Chara current) const {
    return current == UIDef::Chara::Duv ? *Duv : *Zududi;
  }

  static void Members(auto& m) {
    m("Zududi", &GalleryData::Zududi);
    m("Duv", &GalleryData::Duv);
  }
};

struct SystemAllowance final : SaveRecord<SystemAllowance> {
  static constexpr std::string_view kName = "SystemAllowance";
  static constexpr std::string_view kKey = "Save.SystemAllowance";

  static void Members(auto&) {}
};

}  // namespace virir::Save
