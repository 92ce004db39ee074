#pragma once
// Groups of record sets. The system dictionary holds the four records both characters share; an
// in-game dictionary the nineteen of one character. A dictionary named N keeps record R in the
// file N_R.dat; building one reads every file at once, while the records stay at their defaults
// until the store loads them. Sets are visited in the order below, always.

#include "save/save_set.h"

#include <array>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace virir {

class SaveDictionaryBase {
 public:
  static constexpr std::string_view CHARA_DELIMITER = "_";

  virtual ~SaveDictionaryBase() = default;
  SaveDictionaryBase(const SaveDictionaryBase&) = delete;
  SaveDictionaryBase& operator=(const SaveDictionaryBase&) = delete;

  /// The file-name prefix of a dictionary: "" for no name, else the name and "_".
  static std::string GetSaveFolderPath(std::string_view name);

  const std::string& Name() const { return Name_; }
  /// The record sets in their fixed order.
  std::vector<SaveSet>& Sets() { return Sets_; }
  const std::vector<std::type_index>& Types() const { return Types_; }
  SaveSet* Find(std::type_index type);
  /// Puts a record set under its type, replacing an earlier one of the same type.
  void Add(std::type_index type, SaveSet set);

 protected:
  explicit SaveDictionaryBase(std::string name) : Name_(std::move(name)) {}

  /// A fresh record of type T over the file prefix + T's name, read now if it exists.
  template <class T>
  void AddRecord(const Storage& storage) {
    FastPrefs::InitializeData d;
    d.Name = GetSaveFolderPath(Name_) + std::string(T::kName);
    d.Version = SaveSet::kVersion;
    Add(typeid(T), SaveSet(std::make_shared<T>(), std::make_unique<FastPrefs>(storage, d)));
  }

 private:
  std::string Name_;
  std::vector<SaveSet> Sets_;
  std::vector<std::type_index> Types_;
  std::unordered_map<std::type_index, size_t> Index_;
};

class SystemSaveDictionary final : public SaveDictionaryBase {
 public:
  static constexpr std::array<std::string_view, 4> ClassNames = {"Option", "SystemData",
                                                                 "GalleryData", "SystemAllowance"};
  SystemSaveDictionary(const Storage& storage, std::string name);
};

class InGameSaveDictionary final : public SaveDictionaryBase {
 public:
  /// The nineteen record names in their order: they name a character's files without building a
  /// dictionary (the episode backups copy exactly these).
  static constexpr std::array<std::string_view, 19> ClassNames = {
      "Scenario",      "Tutorial",     "PlayerTag",  "TopicData",        "TopicLog",
      "TimeLineLog",   "Accumulation", "BackLog",    "MainMenu",         "PlayerFlag",
      "ItemData",      "NewVisitData", "NewTelData", "MonitorQuestData", "MonitorGiftData",
      "AdventureData", "Dream",        "Present",    "Allowance"};
  InGameSaveDictionary(const Storage& storage, std::string name);
};

}  // namespace virir
