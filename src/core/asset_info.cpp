#include "core/asset_mediator.h"

#include "core/debug.h"
#include "core/enum_text.h"

#include <algorithm>
#include <cctype>

namespace virir::AB {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

/// An optionally signed decimal with optional white space around it.
std::optional<long long> ContentId(std::string_view cell) {
  const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!cell.empty() && space(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && space(cell.back())) cell.remove_suffix(1);
  bool negative = false;
  if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
    negative = cell.front() == '-';
    cell.remove_prefix(1);
  }
  if (cell.empty() || cell.size() > 12) return std::nullopt;
  long long v = 0;
  for (char c : cell) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return negative ? -v : v;
}

}  // namespace

// Cells after the name: an empty cell is skipped; an id of 5 or less (Versatile, NoUse and the
// other markers, negatives too) makes the asset versatile, drops the bundle names and ends the
// line; 194 is skipped; 6 to 193 add a bundle name; anything else is logged and skipped.
AssetMediator::AssetInfo::AssetInfo(const std::vector<std::string>& cells) {
  if (!cells.empty()) Name_ = cells[0];
  std::vector<ContentsIDList::Contents> remembered;
  for (size_t i = 1; i < cells.size(); ++i) {
    if (cells[i].empty()) continue;
    const std::optional<long long> id = ContentId(cells[i]);
    if (!id) {
      Debug::LogError("AssetMediator : not a content id : " + cells[i]);
      continue;
    }
    if (*id <= int(ContentsIDList::Contents::NonAssetBundle_Duv)) {
      IsVersatile_ = true;
      if (*id == int(ContentsIDList::Contents::NoUse)) IsNoUse_ = true;
      Bundles_.clear();
      break;
    }
    if (*id == int(ContentsIDList::Contents::Invaild_)) continue;
    if (*id >= ContentsIDList::kContentsCount) {
      Debug::LogError("AssetMediator : no such content id : " + cells[i]);
      continue;
    }
    const auto c = ContentsIDList::Contents(int32_t(*id));
    Bundles_.push_back(Lower(EnumName(c)));
    remembered.push_back(c);
  }
  IsOnlyDuv_ = !remembered.empty() &&
               std::all_of(remembered.begin(), remembered.end(), ContentsIDList::IsDuv);
}

std::string AssetMediator::AssetInfo::ToString() const {
  std::string out;
  for (const std::string& b : Bundles_) out += b + ", ";
  return out;
}

}  // namespace virir::AB
