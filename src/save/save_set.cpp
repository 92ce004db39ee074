/*
 * Moves one record between memory and its file's table as JSON. Load reads the entry into the
 * record; the writing methods put fresh JSON into the table first, then apply the version rule,
 * then serialize or flush.
 */
#include "save/save_set.h"

#include "save/record_json.h"

namespace virir {

void SaveSet::Load(const Storage& storage) {
  if (!Prefs_->CheckValidVersion(kVersion, &OnDifferentVersion)) return;
  std::string key(SaveData->Key());
  if (!Prefs_->HasKey(key)) return;
  std::string text = Prefs_->GetString(key, "");
  JsonRead r = FromJson(text, *SaveData);
  const std::string file = Prefs_->PreferenceNameWithExtension();
  if (!r.parsed)
    storage.Log().Error("save: " + file + " holds no readable record (" + r.error +
                        "); it keeps its defaults");
  else if (r.rejected > 0)
    storage.Log().Warning("save: " + file + ": " + std::to_string(r.rejected) +
                          " stored values did not fit their members and were left out");
}

std::optional<std::string> SaveSet::Prepare() {
  Prefs_->SetString(SaveData->Key(), ToJson(*SaveData));
  Prefs_->CheckValidVersion(kVersion, &OnDifferentVersion);
  // None here means the file may not be overwritten, while none from Serialize means enciphering
  // failed; SaveStore::HandOver asks MayWrite again to tell them apart.
  if (!Prefs_->MayWrite()) return std::nullopt;
  return Prefs_->Serialize();
}

FileError SaveSet::Save() {
  // An unmarked record counts as a success without a write.
  if (!SaveData->IsUpdate) return {};
  Prefs_->SetString(SaveData->Key(), ToJson(*SaveData));
  Prefs_->CheckValidVersion(kVersion, &OnDifferentVersion);
  FileError e = Prefs_->Flush("");
  if (e.ok()) SaveData->IsUpdate = false;
  return e;
}

FileError SaveSet::BackUp(std::string_view target_directory) {
  Prefs_->SetString(SaveData->Key(), ToJson(*SaveData));
  Prefs_->CheckValidVersion(kVersion, &OnDifferentVersion);
  return Prefs_->Flush(target_directory);
}

}  // namespace virir
