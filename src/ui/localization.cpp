/*
 * Answers text look-ups from a map that the first look-up fills out of a text asset. Load parses
 * the asset into rows and then copies the text of one language per row into the map; getKey reads
 * that map and remembers both the last text found and the keys already reported as missing.
 */
#include "ui/localization.h"

#include "core/platform_log.h"
#include "core/table_text.h"
#include "core/text_asset_utility.h"

#include <algorithm>

namespace virir {

namespace {

// Key, Japanese, Traditional Chinese; further cells are ignored.
constexpr size_t kRowCells = 3;

}  // namespace

localization& localization::GetInstance() {
  if (localization* found = Ins()) return *found;
  World* w = World::Current();
  Node* node = w->CreateNode("localization");
  node->KeepAcrossLoads();
  return *node->Add<localization>();
}

void localization::OnCreate() {
  // A second instance removes itself, so the table and the list of reported keys live in one
  // place.
  if (Ins() != this) GetNode().GetWorld().Destroy(this);
}

void localization::Load() {
  const std::unique_ptr<ByteStream> stream = TextAssetUtility::OpenStream(path);
  if (!stream) {
    PlatformLogError(std::string(path) + ": the UI text table is missing");
    return;
  }
  // Rows are gathered before the map exists, so a short line halfway down leaves no partly filled
  // map behind.
  std::vector<cKey> rows;
  TextLineReader reader(stream->Bytes());
  std::string line;
  while (reader.ReadLine(line)) {
    std::vector<std::string> cells = TableText::SplitCells(line);
    if (cells.size() < kRowCells) {
      PlatformLogError(stream->Path() + ":" + std::to_string(reader.LineNumber()) +
                       ": a text row needs a key and two texts, this one has " +
                       std::to_string(cells.size()) + " cells");
      return;
    }
    rows.push_back({std::move(cells[0]), std::move(cells[1]), std::move(cells[2]), {}, {}});
  }

  // From here on the map counts as loaded, and getKey does not read the asset again even if a
  // repeated key ends the loop early.
  auto& map = TextDataListIdx_.emplace();
  for (const cKey& row : rows) {
    if (map.contains(row.mKeyName)) {
      PlatformLogError(stream->Path() + ": Key " + row.mKeyName + " is listed twice");
      return;
    }
    switch (mNowLanguage) {
      case mLanguage::JPN:
        map.emplace(row.mKeyName, row.JPN);
        break;
      case mLanguage::CHT:
        map.emplace(row.mKeyName, row.CHT);
        break;
      case mLanguage::CHS:
      case mLanguage::ENG:
        break;
    }
  }
}

std::string localization::getKey(std::string_view mkey) {
  if (!TextDataListIdx_) Load();
  const std::string key(mkey);
  if (TextDataListIdx_) {
    if (auto it = TextDataListIdx_->find(key); it != TextDataListIdx_->end()) {
      // A miss leaves this untouched, so it still holds the text of an earlier hit.
      mResult_ = it->second;
      return it->second;
    }
  }
  if (std::find(ReportedMisses_.begin(), ReportedMisses_.end(), key) == ReportedMisses_.end()) {
    ReportedMisses_.push_back(key);
    PlatformLogError(std::string(path) + ": no text for the key \"" + key + "\"");
  }
  return key;
}

}  // namespace virir
