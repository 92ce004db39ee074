#pragma once
// What the fuzz targets do with one input, shared with the test that replays the inputs they
// found. Each body must return normally or throw the reader's own error: anything else (a crash,
// a hang, a runaway allocation, another exception) is a fault.

#include "core/asset_mediator.h"
#include "core/cdb_resource.h"
#include "core/costume_no.h"
#include "core/nrbf_read.h"
#include "core/nrbf_write.h"
#include "core/table_text.h"
#include "core/text_asset_utility.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace virir::fuzz {

struct FlagRow {
  static constexpr std::string_view kClassName = "CostumeChange+CostumeFlagData";
  CostumeNo No = CostumeNo::h_01;
  int TargetChara = 0;
  int VisibleFlag = 0;
  static void Members(auto& m) {
    m("No", &FlagRow::No)("TargetChara", &FlagRow::TargetChara)("VisibleFlag",
                                                                &FlagRow::VisibleFlag);
  }
};
struct FlagList {
  static constexpr std::string_view kClassName = "CostumeChange+CostumeList";
  std::vector<FlagRow> List;
  static void Members(auto& m) { m("List", &FlagList::List); }
};
struct Vowels {
  static constexpr std::string_view kClassName = "VowelData";
  std::string voice_name;
  std::optional<std::vector<std::optional<std::string>>> vowels;
  static void Members(auto& m) { m("voice_name", &Vowels::voice_name)("vowels", &Vowels::vowels); }
};
struct VowelSet {
  static constexpr std::string_view kClassName = "VowelDataSet";
  std::vector<Vowels> Data;
  static void Members(auto& m) { m.List("Data", &VowelSet::Data); }
};

/// Reads the input as each record type; what reads must write and read back.
template <class T>
void ReadAs(std::string_view bytes) {
  std::unique_ptr<T> root;
  try {
    root = nrbf::ReadGraph<T>(bytes);
  } catch (const nrbf::Error&) {
    return;
  }
  if (root && !nrbf::ReadGraph<T>(nrbf::WriteGraph(*root))) std::abort();
}

inline void ObjectGraph(std::string_view bytes) {
  ReadAs<CDB_Resource>(bytes);
  ReadAs<FlagList>(bytes);
  ReadAs<VowelSet>(bytes);
}

/// The table text rules, the shared reader with a header, and the asset index's line reader.
inline void Table(std::string_view bytes) {
  try {
    TableText::ReadHeaderTable(bytes, "fuzz", [](const TableRow& r) {
      for (size_t i = 0; i < r.size(); ++i) (void)r[i];
    });
  } catch (const ContentError&) {
  }
  TextLineReader lines(bytes);
  std::string line;
  while (lines.ReadLine(line)) AB::AssetMediator::AssetInfo info(TableText::SplitCells(line));
}

}  // namespace virir::fuzz
