#pragma once
// A small table of named values kept in one enciphered file below the storage root. Each save
// record lives in one of these. The file is one line: "FP", the version as two digits, then the
// Base64 cipher text of the entries, each "key , value , type" with " / " between entries.
//
// The file is read once, when the object is made; every Flush rewrites it whole, through a
// temporary file, so a failure leaves the previous file in place.

#include "save/json_dictionary.h"
#include "save/record_json.h"
#include "save/storage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace virir {

class FastPrefs {
 public:
  static constexpr std::string_view PARAM_SEPARATOR = " / ";
  static constexpr std::string_view K_V_SEPARATOR = " , ";
  static constexpr std::string_view DICTIONARY_KEY_PREFIX_ = "JSON_DICT_";
  static constexpr std::string_view PREFERENCE_IDENTIFIER_ = "FP";

  using Value = std::variant<std::string, int32_t, float, bool>;

  struct InitializeData {
    std::optional<std::string> Name;  // none keeps "Data"
    int Version = 0;                  // required; also the version of a file not there yet
    std::optional<std::string> Pass;  // none: the cipher's default password
    bool IsNotAllowOverwriteWhenBroken = false;
    std::function<void(int file_version, FastPrefs& prefs)> VersionUnmatchEvent;
    std::function<void()> OnDeserializationFailed;
    std::function<void()> OnSerializationFailed;
  };

  FastPrefs(const Storage& storage, InitializeData data);

  bool CheckValidVersion(int required, const std::function<void(int, FastPrefs&)>& on_mismatch);
  void UpdateVersion(int version) { Version_ = version; }
  bool IsObsoleteVersion(int version) const { return Version_ < version; }
  int Version() const { return Version_; }

  const std::optional<std::string>& SecurityPass() const { return SecurityPass_; }
  bool LastDeserializationFailed() const { return LastDeserializationFailed_; }
  const std::string& PreferenceName() const { return PreferenceName_; }
  std::string PreferenceNameWithExtension() const;

  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void SetInt(std::string_view key, int32_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetBool(std::string_view key, bool value) { Set(key, value); }
  /// The text of the stored value, whatever its type; the default when the key is absent.
  std::string GetString(std::string_view key, std::string_view fallback) const;
  int32_t GetInt(std::string_view key, int32_t fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  void DeleteKey(std::string_view key);
  /// Each takes `key` as a regular expression and removes every key holding a match anywhere (the
  /// search is not anchored, so the three do the same); the number removed.
  int DeleteKeyStartsWith(std::string_view key) { return DeleteMatching(key); }
  int DeleteKeyContains(std::string_view key) { return DeleteMatching(key); }
  int DeleteKeyEndsWith(std::string_view key) { return DeleteMatching(key); }
  void DeleteAll() { PrefsTable_.clear(); }

  /// A dictionary kept as its JSON text under "JSON_DICT_" + key. An absent key, or text that does
  /// not read as a dictionary, gives `fallback`, or an empty dictionary when that is null. No part
  /// of the game keeps one here.
  template <class K, class V>
  std::shared_ptr<JsonDictionary<K, V>> GetDictionary(
      std::string_view key, std::shared_ptr<JsonDictionary<K, V>> fallback = nullptr) const {
    const std::string full = std::string(DICTIONARY_KEY_PREFIX_) + std::string(key);
    if (HasKey(full)) {
      auto read = std::make_shared<JsonDictionary<K, V>>();
      if (FromJson(GetString(full, ""), *read).parsed) return read;
    }
    return fallback ? fallback : std::make_shared<JsonDictionary<K, V>>();
  }
  /// Stores the dictionary's JSON text under "JSON_DICT_" + key; the empty text for none.
  template <class K, class V>
  void SetDictionary(std::string_view key, JsonDictionary<K, V>* dictionary) {
    SetString(std::string(DICTIONARY_KEY_PREFIX_) + std::string(key),
              dictionary ? ToJson(*dictionary) : std::string());
  }

  /// The file's line without its line break, or none when enciphering fails.
  std::optional<std::string> Serialize() const;
  /// Reads a file line into the table (what the constructor does with the file).
  void Deserialize(std::string_view line, const std::function<void()>& on_failed);

  /// Whether a flush may write: not after a failed read of a file that must not be overwritten.
  bool MayWrite() const { return !(LastDeserializationFailed_ && IsNotAllowOverwriteWhenBroken_); }
  /// The path of the file in `sub_folder` below the storage root (the root for "").
  std::string FilePath(std::string_view sub_folder) const;
  /// Writes the file into the storage root or a sub-folder of it (made when missing). The old file
  /// stays on any failure, which is logged and returned.
  FileError Flush(std::string_view sub_folder);
  void SetRecovered() { LastDeserializationFailed_ = false; }
  FileError FlushWithRecovered(std::string_view sub_folder);

  const std::vector<std::pair<std::string, Value>>& Table() const { return PrefsTable_; }

 private:
  void Set(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;
  int DeleteMatching(std::string_view pattern);

  const Storage& storage_;
  std::string PreferenceName_ = "Data";
  std::optional<std::string> SecurityPass_;
  // In the order the keys were added; a record file holds one entry, so a scan is enough.
  std::vector<std::pair<std::string, Value>> PrefsTable_;
  int Version_ = 0;
  bool LastDeserializationFailed_ = false;
  bool IsNotAllowOverwriteWhenBroken_ = false;
  std::function<void()> OnSerializationFailed_;
};

}  // namespace virir
