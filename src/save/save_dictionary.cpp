/*
 * Builds the two fixed groups of record sets and finds a set by its record type. The base keeps
 * sets and types in parallel vectors in insertion order, with a map from type to position;
 * AddRecord fills them through Add.
 */
#include "save/save_dictionary.h"

#include "save/chara_records.h"
#include "save/system_records.h"

namespace virir {

std::string SaveDictionaryBase::GetSaveFolderPath(std::string_view name) {
  return name.empty() ? std::string() : std::string(name) + std::string(CHARA_DELIMITER);
}

// The pointer leads into Sets_, so an Add of a new type, which may move the vector's elements, can
// invalidate it.
SaveSet* SaveDictionaryBase::Find(std::type_index type) {
  auto it = Index_.find(type);
  return it == Index_.end() ? nullptr : &Sets_[it->second];
}

void SaveDictionaryBase::Add(std::type_index type, SaveSet set) {
  // A replaced set keeps its position, so Index_ and Types_ stay right.
  if (SaveSet* old = Find(type)) {
    *old = std::move(set);
    return;
  }
  Index_.emplace(type, Sets_.size());
  Types_.push_back(type);
  Sets_.push_back(std::move(set));
}

SystemSaveDictionary::SystemSaveDictionary(const Storage& storage, std::string name)
    : SaveDictionaryBase(std::move(name)) {
  AddRecord<Save::Option>(storage);
  AddRecord<Save::SystemData>(storage);
  AddRecord<Save::GalleryData>(storage);
  AddRecord<Save::SystemAllowance>(storage);
}

InGameSaveDictionary::InGameSaveDictionary(const Storage& storage, std::string name)
    : SaveDictionaryBase(std::move(name)) {
  // These must stay in step with ClassNames, from which the episode backups take the files to
  // copy.
  AddRecord<Save::Scenario>(storage);
  AddRecord<Save::Tutorial>(storage);
  AddRecord<Save::PlayerTag>(storage);
  AddRecord<Save::TopicData>(storage);
  AddRecord<Save::TopicLog>(storage);
  AddRecord<Save::TimeLineLog>(storage);
  AddRecord<Save::Accumulation>(storage);
  AddRecord<Save::BackLog>(storage);
  AddRecord<Save::MainMenu>(storage);
  AddRecord<Save::PlayerFlag>(storage);
  AddRecord<Save::ItemData>(storage);
  AddRecord<Save::NewVisitData>(storage);
  AddRecord<Save::NewTelData>(storage);
  AddRecord<Save::MonitorQuestData>(storage);
  AddRecord<Save::MonitorGiftData>(storage);
  AddRecord<Save::AdventureData>(storage);
  AddRecord<Save::Dream>(storage);
  AddRecord<Save::Present>(storage);
  AddRecord<Save::Allowance>(storage);
}

}  // namespace virir
