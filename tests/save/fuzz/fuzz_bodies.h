#pragma once
// What the fuzz targets do with one input, shared with the test that replays the inputs they
// found. A body must return normally: a crash, a hang, a runaway allocation or an exception is a
// fault.

#include "platform/desktop_files.h"
#include "platform/platform_log.h"
#include "save/chara_records.h"
#include "save/cipher.h"
#include "save/fast_prefs.h"
#include "save/record_json.h"
#include "save/save_data_pack_module.h"
#include "save/system_records.h"

#include <string_view>

namespace virir::fuzz {

class QuietLog final : public PlatformLog {
 public:
  void Write(Level, std::string_view) override {}
};

// A record read from a JSON text and written again.
template <class R>
void ReadOne(std::string_view json) {
  R record;
  if (FromJson(json, record).parsed) ToJson(record);
}

template <class... R>
void ReadEvery(std::string_view json) {
  (ReadOne<R>(json), ...);
}

inline void ReadRecords(std::string_view json) {
  ReadEvery<Save::Option, Save::SystemData, Save::GalleryData, Save::SystemAllowance,
            Save::Scenario, Save::Tutorial, Save::PlayerTag, Save::TopicData, Save::TopicLog,
            Save::TimeLineLog, Save::Accumulation, Save::BackLog, Save::MainMenu, Save::PlayerFlag,
            Save::ItemData, Save::NewVisitData, Save::NewTelData, Save::MonitorQuestData,
            Save::MonitorGiftData, Save::AdventureData, Save::Dream, Save::Present,
            Save::Allowance>(json);
}

/// A save file's reader on arbitrary bytes: first as the file's line itself, then as the text
/// that the line enciphers (so that the input reaches the entries and the records' JSON), and each
/// value found as a record's JSON.
inline void SaveFile(std::string_view bytes) {
  static DesktopFiles files("/nonexistent-virir-fuzz");
  static QuietLog log;
  static Cipher cipher("fuzz-salt", "fuzz-pass");
  static Storage storage(files, log, cipher);
  for (int pass = 0; pass < 2; ++pass) {
    FastPrefs::InitializeData d;
    d.Name = "Fuzz";
    d.Version = 1;
    FastPrefs prefs(storage, d);
    if (pass == 0) {
      prefs.Deserialize(bytes, nullptr);
    } else {
      auto body = cipher.Encode(bytes, std::nullopt);
      prefs.Deserialize("FP01" + *body, nullptr);
    }
    for (const auto& [key, value] : prefs.Table())
      if (const auto* text = std::get_if<std::string>(&value)) ReadRecords(*text);
  }
}

/// The pack's reader on arbitrary bytes.
inline void Pack(std::string_view bytes) { SaveDataPackModule::ReadPack(bytes); }

}  // namespace virir::fuzz
