#include "save/save_store.h"

#include "save/chara_records.h"
#include "save/save_data_pack_module.h"
#include "save/system_records.h"

#include <algorithm>

namespace virir {

SaveStore::~SaveStore() {
  // The game quits, or is dropped for a restart, on the files of a finished save.
  if (writing_) Settle(true);
}

void SaveStore::Open(const Storage& storage) {
  storage_ = &storage;
  backups_ = std::make_unique<EpisodeBackups>(storage);
  auto dict = std::make_unique<SystemSaveDictionary>(storage, std::string(DEFAULT_SYSTEM_NAME));
  for (std::type_index t : dict->Types()) TypeIsSystemDictionary_.insert_or_assign(t, true);
  Init(std::move(dict));
  Load();
}

SaveSet* SaveStore::FindSet(std::type_index type) const {
  auto it = TypeIsSystemDictionary_.find(type);
  if (it == TypeIsSystemDictionary_.end()) return nullptr;
  SaveDictionaryBase* dict = it->second ? static_cast<SaveDictionaryBase*>(SystemSave_.get())
                                        : static_cast<SaveDictionaryBase*>(InGameSave_.get());
  return dict ? dict->Find(type) : nullptr;
}

bool SaveStore::SaveType(std::type_index type, std::string_view folder) {
  SaveSet* set = FindSet(type);
  if (!set) return true;
  if (!folder.empty()) return set->BackUp(folder).ok();
  // One record's file goes to the writer as a save point's files do: the frame does not wait for
  // the disk, and a failure marks the record again.
  Settle(false);
  if (!set->SaveData->IsUpdate) return true;
  return HandOver({set}, false);
}

void SaveStore::RecoverType(std::type_index type, bool flush) {
  SaveSet* set = FindSet(type);
  if (!set) return;
  set->SaveData->IsUpdate = true;
  if (flush)
    set->Prefs().FlushWithRecovered("");
  else
    set->Prefs().SetRecovered();
}

bool SaveStore::SaveAll() {
  Settle(false);
  if (!IsUpdate_) return true;
  // The batch before first: what it could not write is marked again and joins this one.
  Settle(true);
  // Every marked record of both dictionaries, in their order, written before any is renamed.
  std::vector<SaveSet*> marked;
  for (SaveDictionaryBase* dict : {static_cast<SaveDictionaryBase*>(SystemSave_.get()),
                                   static_cast<SaveDictionaryBase*>(InGameSave_.get())}) {
    if (!dict) continue;
    for (SaveSet& set : dict->Sets())
      if (set.SaveData->IsUpdate) marked.push_back(&set);
  }
  return HandOver(marked, true);
}

bool SaveStore::HandOver(const std::vector<SaveSet*>& marked, bool all) {
  // The files reach the disk in the order they were handed over.
  Settle(true);
  Writing batch;
  std::vector<SaveWriter::File> files;
  for (SaveSet* set : marked) {
    auto line = set->Prepare();
    if (!line) {
      if (set->Prefs().MayWrite()) return false;  // enciphering failed: keep every old file
      batch.unwritable.push_back(set);
      continue;
    }
    files.push_back({set->Prefs().FilePath(""), *line + "\n"});
    batch.staged.push_back(set);
  }
  // Written from the hand-over on; a failure the writer reports marks them again.
  for (SaveSet* set : marked) set->SaveData->IsUpdate = false;
  if (all) IsUpdate_ = false;
  batch.all = all;
  writing_ = std::move(batch);
  storage_->Writer().Write(Storage::GetStoragePath(""), std::move(files));
  return Settle(false);
}

bool SaveStore::Settle(bool wait) {
  if (!writing_) return true;
  SaveWriter& writer = storage_->Writer();
  if (wait) writer.Wait();
  std::optional<SaveWriter::Outcome> done = writer.TakeOutcome();
  if (!done) return true;
  Writing batch = std::move(*writing_);
  writing_.reset();
  if (done->error.ok()) return true;
  storage_->Report("saving", done->error);
  // What reached its place is written; the rest is marked again for the next save point.
  for (size_t i = done->committed; i < batch.staged.size(); ++i)
    batch.staged[i]->SaveData->IsUpdate = true;
  for (SaveSet* set : batch.unwritable) set->SaveData->IsUpdate = true;
  if (batch.all) IsUpdate_ = true;
  return false;
}

bool SaveStore::IsCheckTutorialSave() const {
  auto tutorial = GetSaveData<Save::Tutorial>();
  if (!tutorial || !tutorial->IsTutorialSaveEnd) return true;
  return tutorial_ && tutorial_->IsExecTutorialOperationType();
}

void SaveStore::SaveMainMenu() {
  if (!IsCheckTutorialSave()) SaveAll();
}
void SaveStore::SaveTimeZoneChange() {
  if (!IsCheckTutorialSave()) SaveAll();
}
void SaveStore::SaveMessageEnd() {
  if (!IsCheckTutorialSave()) SaveAll();
}
void SaveStore::SaveDream() { SaveAll(); }
void SaveStore::SaveNextNotice() { SaveAll(); }
void SaveStore::SaveStartWaitOrEndlessMode() { SaveAll(); }
void SaveStore::SaveScenarioChange() { SaveAll(); }

// A batch in flight may hold the records of the dictionary replaced: it is settled first.
void SaveStore::Init(std::unique_ptr<SystemSaveDictionary> dict) {
  Settle(true);
  SystemSave_ = std::move(dict);
}
void SaveStore::Init(std::unique_ptr<InGameSaveDictionary> dict) {
  Settle(true);
  InGameSave_ = std::move(dict);
}

void SaveStore::Load() {
  // The system records are overlaid again too: one stored but not written returns to its file.
  if (SystemSave_)
    for (SaveSet& set : SystemSave_->Sets()) set.Load(*storage_);
  if (InGameSave_)
    for (SaveSet& set : InGameSave_->Sets()) set.Load(*storage_);
}

UIDef::Chara SaveStore::CurrentChara() const {
  auto system = GetSaveData<Save::SystemData>();
  int n = system ? system->CharacterNoNow : 0;
  return static_cast<UIDef::Chara>(std::clamp(n, 0, int(UIDef::Chara::Num)));
}

std::unique_ptr<InGameSaveDictionary> SaveStore::GetCharacterDictionary() const {
  UIDef::Chara c = CurrentChara();
  return std::make_unique<InGameSaveDictionary>(
      *storage_, std::string(EnumNames<UIDef::Chara>::names[size_t(c)]));
}

void SaveStore::LoadInGameData() {
  auto dict = GetCharacterDictionary();
  for (std::type_index t : dict->Types()) TypeIsSystemDictionary_.insert_or_assign(t, false);
  Init(std::move(dict));
  Load();
}

void SaveStore::LoadSystemData() {
  auto dict = std::make_unique<SystemSaveDictionary>(*storage_, std::string(DEFAULT_SYSTEM_NAME));
  for (std::type_index t : dict->Types()) TypeIsSystemDictionary_.insert_or_assign(t, true);
  Init(std::move(dict));
  Load();
}

void SaveStore::FinishInit() {
  InitRate_ = 1;
  LoadInGameData();
}

void SaveStore::RefleshAllSaveData(bool is_system, bool is_in_game, bool is_file_save) {
  InitRate_ = 0;
  if (is_system) {
    auto dict = std::make_unique<SystemSaveDictionary>(*storage_, std::string(DEFAULT_SYSTEM_NAME));
    for (SaveSet& set : dict->Sets()) {
      set.SaveData->IsUpdate = true;
      set.Save();
    }
    Init(std::move(dict));
  }
  if (is_in_game) {
    fresh_.emplace();
    fresh_->dict = GetCharacterDictionary();
    fresh_->file_save = is_file_save;
    InitStep();
    OnFreshRecordsStarted();
  }
  Flush();
}

bool SaveStore::InitStep() {
  if (!fresh_) return false;
  Fresh& f = *fresh_;
  const size_t n = f.dict->Sets().size();
  if (f.next > 0) {
    ++f.k;
    InitRate_ = float(f.k) / float(n);
  }
  if (f.next < n) {
    SaveSet& set = f.dict->Sets()[f.next++];
    set.SaveData->IsUpdate = true;
    if (f.file_save) set.Save();
    return true;
  }
  for (std::type_index t : f.dict->Types()) TypeIsSystemDictionary_.insert_or_assign(t, false);
  Init(std::move(f.dict));
  InitRate_ = 1;
  fresh_.reset();
  return false;
}

float SaveStore::InitRate() const { return std::clamp(InitRate_, 0.0f, 1.0f); }

void SaveStore::RegistrationFlushAction(std::function<void()> action) {
  // Callbacks cannot be compared; each caller registers its one callback once.
  FlushList_.push_back(std::move(action));
}

void SaveStore::Flush() {
  for (size_t i = FlushList_.size(); i-- > 0;) {
    if (!FlushList_[i])
      FlushList_.erase(FlushList_.begin() + std::ptrdiff_t(i));
    else
      FlushList_[i]();
  }
}

std::shared_ptr<Save::Scenario> SaveStore::ScenarioData(UIDef::Chara chara) const {
  FastPrefs::InitializeData d;
  d.Name = std::string(EnumNames<UIDef::Chara>::names[size_t(chara)]) + "_" +
           std::string(Save::Scenario::kName);
  d.Version = SaveSet::kVersion;
  auto record = std::make_shared<Save::Scenario>();
  SaveSet set(record, std::make_unique<FastPrefs>(*storage_, d));
  set.Load(*storage_);
  return record;
}

std::shared_ptr<Save::Scenario> SaveStore::ScenarioData() const {
  return ScenarioData(CurrentChara());
}

std::vector<std::string> SaveStore::GetExpectDataForPack() const {
  std::vector<std::string> out;
  for (SaveDictionaryBase* dict : {static_cast<SaveDictionaryBase*>(SystemSave_.get()),
                                   static_cast<SaveDictionaryBase*>(InGameSave_.get())}) {
    if (!dict) continue;
    for (SaveSet& set : dict->Sets())
      if (set.Prefs().SecurityPass()) out.push_back(set.Prefs().PreferenceNameWithExtension());
  }
  return out;
}

std::optional<std::string> SaveStore::SaveDataPack() const {
  return SaveDataPackModule(*storage_, GetExpectDataForPack()).Pack();
}

bool SaveStore::SaveDataUnPack(std::string_view bytes) const {
  return SaveDataPackModule(*storage_, GetExpectDataForPack()).UnPack(bytes);
}

bool SaveStore::CreateEpisodeBackup() {
  if (!InGameSave_) return false;
  std::optional<UIDef::Chara> chara;
  for (size_t i = 0; i < std::size(EnumNames<UIDef::Chara>::names); ++i)
    if (EnumNames<UIDef::Chara>::names[i] == InGameSave_->Name()) chara = UIDef::Chara(i);
  auto scenario = GetSaveData<Save::Scenario>();
  // The episode is the two digits after "evN_" of the scenario row in progress; the record comes
  // from a file, so anything else is refused rather than trusted.
  const std::string& id = scenario->ScenarioID;
  int episode = -1;
  if (id.size() >= 6 && std::isdigit(static_cast<unsigned char>(id[4])) &&
      std::isdigit(static_cast<unsigned char>(id[5])))
    episode = (id[4] - '0') * 10 + (id[5] - '0');
  if (!chara || episode < 0 || episode > int(UIDef::Episode::EP6)) {
    storage_->Log().Warning("save: no episode backup for the scenario id \"" + id + "\"");
    return false;
  }
  return backups_->CreateEpisodeBackup(*InGameSave_, UIDef::Episode(episode), *chara);
}

}  // namespace virir
