#pragma once
// The save store's logic: the one place through which the game reads and writes its records. It
// holds the system dictionary (loaded when the store starts) and the in-game dictionary of the
// character being played (installed by a new or continued game), and writes the marked records at
// the save points of the game's flow. SaveDataManager is the component that carries it.
//
// Callers take a copy with GetSaveData, change it and store it with SetSaveData; the copy shares
// its lists, bit sets and nested objects with the stored record, so a change inside those reaches
// the record at once but does not mark it.
//
// Failure model: a save point writes all its marked files through temporary files before renaming
// any; a failed write is logged, its records stay marked and the pending-save flag stays set, so
// the next save point tries again. Any single failure leaves each record's file old or new.
//
// A save point prepares its files here, on the game's thread, and hands them to the storage's
// writer, which may write them on a thread of its own. From the handing over, its records count
// as written and the pending-save flag is clear. When the writer reports a failure (seen by the
// owner's poll once a frame, or at the latest by the next save point) it is logged, the records
// whose files did not reach their place are marked again and the flag is set again; a record
// stored again meanwhile is marked anyway. Every other file operation waits for the batch first.

#include "save/episode_backups.h"
#include "save/save_dictionary.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace virir {

namespace Save {
struct Scenario;
}

/// What the save store asks of the tutorial: whether a step of the operation kind is running.
/// The tutorial manager implements it; until one exists, no step runs.
class TutorialSaveGate {
 public:
  virtual bool IsExecTutorialOperationType() const = 0;

 protected:
  ~TutorialSaveGate() = default;
};

class SaveStore {
 public:
  static constexpr std::string_view DEFAULT_SYSTEM_NAME = "System";

  SaveStore() = default;
  virtual ~SaveStore();

  /// Builds and loads the system dictionary over `storage`, which must outlive the store.
  void Open(const Storage& storage);
  bool IsOpen() const { return storage_ != nullptr; }
  /// The storage root the store was opened on.
  const Storage* GetStorage() const { return storage_; }
  void SetTutorialGate(const TutorialSaveGate* gate) { tutorial_ = gate; }

  // --- records by type --------------------------------------------------------------------
  /// A copy of T's stored record, or null when no installed dictionary holds T.
  template <class T>
  std::shared_ptr<T> GetSaveData() const {
    const SaveSet* set = FindSet(typeid(T));
    return set ? std::static_pointer_cast<T>(set->SaveData->Clone()) : nullptr;
  }
  /// Makes `data` T's stored record (the caller's pointer now points at it) and marks it.
  template <class T>
  void SetSaveData(std::shared_ptr<T> data) {
    if (SaveSet* set = FindSet(typeid(T))) {
      data->IsUpdate = true;
      set->SaveData = std::move(data);
      IsUpdate_ = true;
    }
  }
  /// Empty folder: writes T's live file if T is marked. Otherwise writes T into that folder below
  /// the storage root, marked or not. The pending-save flag does not change.
  template <class T>
  bool Save(std::string_view folder) {
    return SaveType(typeid(T), folder);
  }
  /// Marks T's record and clears the failed-read mark of its file, writing it at once with `flush`.
  template <class T>
  void RecoverySaveData(bool flush) {
    RecoverType(typeid(T), flush);
  }
  /// Writes every marked record when the pending-save flag is set, after the batch still in flight
  /// (there is no wait when none is). False when the write is known to have failed: at once with
  /// an inline writer, and when an earlier batch's failure is found here.
  bool SaveAll();
  /// Takes the outcome of a batch that has finished, without waiting: a failure is logged and
  /// marks its records again. The store's owner calls it once a frame.
  void PollWrite() { Settle(false); }
  bool IsPendingSave() const { return IsUpdate_; }

  // --- save points ------------------------------------------------------------------------
  void SaveMainMenu();  // these three wait while the tutorial holds saving back
  void SaveTimeZoneChange();
  void SaveMessageEnd();
  void SaveDream();
  void SaveNextNotice();
  void SaveStartWaitOrEndlessMode();
  void SaveScenarioChange();
  /// True while saving is held back: before the tutorial's saving ends, or during a tutorial step
  /// of the operation kind.
  bool IsCheckTutorialSave() const;

  // --- loading ------------------------------------------------------------------------------
  /// The in-game dictionary of SystemData.CharacterNoNow clamped to 0..3; built, not installed.
  std::unique_ptr<InGameSaveDictionary> GetCharacterDictionary() const;
  void LoadInGameData();
  void LoadSystemData();
  /// The continue path: rate 1, then LoadInGameData.
  void FinishInit();
  /// Fresh records. The in-game ones are made one per frame (InitStep) over nineteen frames, the
  /// previous dictionary staying installed until the last.
  void RefleshAllSaveData(bool is_system, bool is_in_game, bool is_file_save);
  /// One frame of the fresh in-game records' making; false once there is nothing left to do.
  bool InitStep();
  float InitRate() const;
  void SetInitRate(float rate) { InitRate_ = rate; }
  void ResetRate() { InitRate_ = 0; }
  void RegistrationFlushAction(std::function<void()> action);
  /// A character's Scenario record read straight from its file, whatever the store holds.
  std::shared_ptr<Save::Scenario> ScenarioData(UIDef::Chara chara) const;
  /// The same for the character of SystemData.CharacterNoNow.
  std::shared_ptr<Save::Scenario> ScenarioData() const;

  // --- pack ---------------------------------------------------------------------------------
  std::optional<std::string> SaveDataPack() const;
  /// Changes files only: on true the caller reloads with LoadInGameData and LoadSystemData.
  bool SaveDataUnPack(std::string_view bytes) const;

  // --- episode backups --------------------------------------------------------------------
  /// Backs up the installed character's records into the episode of its Scenario record.
  bool CreateEpisodeBackup();
  EpisodeBackups& Backups() { return *backups_; }

  SystemSaveDictionary* System() const { return SystemSave_.get(); }
  InGameSaveDictionary* InGame() const { return InGameSave_.get(); }

 protected:
  /// A new game's first fresh record is made; the owner calls InitStep once a frame from the next
  /// frame on.
  virtual void OnFreshRecordsStarted() {}

 private:
  SaveSet* FindSet(std::type_index type) const;
  bool SaveType(std::type_index type, std::string_view folder);
  void RecoverType(std::type_index type, bool flush);
  void Init(std::unique_ptr<SystemSaveDictionary> dict);
  void Init(std::unique_ptr<InGameSaveDictionary> dict);
  void Load();
  void Flush();
  /// Takes the outcome of the batch in flight, waiting for it with `wait`: false when it failed.
  bool Settle(bool wait);
  // Hands the files of `marked` to the writer as one batch, once the batch before has settled;
  // `all` when they are every marked record, so that no save is pending once they are handed over.
  bool HandOver(const std::vector<SaveSet*>& marked, bool all);
  std::vector<std::string> GetExpectDataForPack() const;
  UIDef::Chara CurrentChara() const;

  const Storage* storage_ = nullptr;
  const TutorialSaveGate* tutorial_ = nullptr;
  std::vector<std::function<void()>> FlushList_;
  std::unique_ptr<SystemSaveDictionary> SystemSave_;
  std::unique_ptr<InGameSaveDictionary> InGameSave_;
  std::unordered_map<std::type_index, bool> TypeIsSystemDictionary_;
  bool IsUpdate_ = false;
  float InitRate_ = 0;
  std::unique_ptr<EpisodeBackups> backups_;

  // The records of the batch handed to the writer and not yet settled. They belong to the
  // installed dictionaries, which are replaced only once the batch is settled.
  struct Writing {
    std::vector<SaveSet*> staged;      // in the batch's order
    std::vector<SaveSet*> unwritable;  // marked, but their files may not be overwritten
    bool all = false;                  // a save point's: a failure leaves a save pending
  };
  std::optional<Writing> writing_;

  // The fresh records being made, one per frame.
  struct Fresh {
    std::unique_ptr<InGameSaveDictionary> dict;
    size_t next = 0;
    int k = 0;
    bool file_save = false;
  };
  std::optional<Fresh> fresh_;
};

}  // namespace virir
