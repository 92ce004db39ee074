#pragma once
// Writes adventure scripts for tests: a row names only the cells that matter, by column, and is
// padded to the full width that the script reader expects.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace virir::test {

// The columns the tests fill, as the script reader numbers them.
enum ScriptColumn : int {
  kId = 0,
  kCommand = 4,
  kSpeaker = 6,
  kText = 7,
  kEnd = 8,
  kBranchTarget = 9,
  kJunction = 10,
  kFlag = 11,
  kKan = 12,
  kKou = 13,
  kJung = 14,
  kType = 15,
  kNpc = 17,
  kNpcDirection = 18,
  kWindow = 20,
  kWindowDirection = 21,
  kBg = 23,
  kBgDirection = 24,
  kTime = 25,
  kBgm = 27,
  kSe = 29,
  kVoice = 30,
  kSpecial = 35,
};

using ScriptRow = std::vector<std::pair<int, std::string>>;

inline std::string ScriptLine(const ScriptRow& cells, int width = 36) {
  std::vector<std::string> row(static_cast<size_t>(width));
  for (const auto& [column, text] : cells) row.at(size_t(column)) = text;
  std::string line;
  for (size_t i = 0; i < row.size(); ++i) {
    if (i) line += ",";
    line += row[i];
  }
  return line;
}

/// `dir`/Data/02Adventure/`file`.csv with one line per row.
inline void WriteScript(const std::filesystem::path& dir, const std::string& file,
                        const std::vector<std::string>& lines) {
  const auto path = dir / "Data" / "02Adventure" / (file + ".csv");
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  for (const std::string& l : lines) out << l << "\n";
}

}  // namespace virir::test
