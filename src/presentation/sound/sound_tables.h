#pragma once
// The three sound tables: the effect rows, the music rows (with the parts of split loops) and the
// mixer group of each clip. Every line is a row, split at every comma; a bad cell falls back on
// its own, while a short row, a repeated key or a missing file leaves its table empty and is
// logged, so that requests of its ids only answer their end callbacks.

#include "presentation/sound/sound_data.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace virir {

class TableRow;

class SECommandList {
 public:
  static constexpr std::string_view kPath = "Data/20Sound/SoundList_SE";
  static constexpr size_t kCells = 12;

  std::vector<SoundData_SE> dataList;
  std::unordered_map<int, size_t> dataIndex;

  void excelLoad();
  /// The loaded row itself, or the shared invalid row (id -1).
  const SoundData_SE& getCommand(int value) const;
  /// Fills the lists from rows already split; false (and empty lists) for a bad table.
  bool Load(const std::vector<TableRow>& rows);
};

class BGMCommandList {
 public:
  static constexpr std::string_view kPath = "Data/20Sound/SoundList_BGM";
  static constexpr size_t kCells = 13;

  std::vector<SoundData_BGM> dataList;
  std::unordered_map<int, size_t> dataIndex;

  void excelLoad();
  const SoundData_BGM& getCommand(int value) const;
  bool Load(const std::vector<TableRow>& rows);
};

class SoundDefineList {
 public:
  static constexpr std::string_view kPath = "Data/20Sound/SoundList_Setting";
  static constexpr size_t kCells = 3;

  std::vector<SoundTypeDefine> dataList;
  std::unordered_map<std::string, size_t> dataIndex;

  void excelLoad();
  const SoundTypeDefine& getDefine(const std::string& name) const;
  bool Load(const std::vector<TableRow>& rows);
};

}  // namespace virir
