/*
 * Reads the two shop tables into one list, tagging each row with its character, and looks contents
 * up in it. AllDataList loads on demand, and GetDataFromEtcID goes through it; the const queries
 * see only what is already loaded, so OnStart fills the list early.
 */
#include "collections/shop_item_man.h"

#include "core/content_error.h"
#include "core/platform_log.h"
#include "core/string_extensions.h"
#include "core/text_asset_utility.h"
#include "ui/text_replace.h"
#include "ui/ui_man.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace virir {

// Columns 2 and 6 are not used. Cells are read directly, so a row has to reach column 9.
ShopItemMan::Data ShopItemMan::ReadRow(const TableRow& r, UIDef::Chara chara) {
  Data d;
  d.ID = r[0];
  d.ProductID = r[1];
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may hold.
  std::transform(d.ProductID.begin(), d.ProductID.end(), d.ProductID.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  d.Content = UIDef::ToContentType(r[3]);
  d.ContentName = r[4];
  d.ContentInfo = TextReplace::ReplaceStr(r[5]);
  d.EtcID = r[7];
  d.VisitType = UIDef::ToVisitType(r[8]);
  d.ScenarioID = r[9];
  d.Chara = chara;
  return d;
}

void ShopItemMan::OnCreate() {
  if (Ins() != this) GetNode().GetWorld().Destroy(&GetNode());
}

void ShopItemMan::OnStart() {
  if (Ins() == this) AllDataList();
}

// Collects both tables in a local list and moves it in at the end, so an error in the second one
// leaves the previous list as it was.
void ShopItemMan::Load() {
  std::vector<Data> rows;
  for (const auto& [path, chara] :
       {std::pair{kFirstTable, UIDef::Chara::Zududi}, std::pair{kSecondTable, UIDef::Chara::Duv}}) {
    std::vector<Data> part =
        CreateDataListFromDat(path, [chara](const TableRow& r) { return ReadRow(r, chara); });
    rows.insert(rows.end(), part.begin(), part.end());
  }
  AllDataList_ = std::move(rows);
}

const std::vector<ShopItemMan::Data>& ShopItemMan::AllDataList() {
  // An empty list counts as not loaded, so after a failed load the next call tries, and logs,
  // again.
  if (AllDataList_.empty()) {
    try {
      Load();
    } catch (const ContentError& e) {
      PlatformLogError(e.what());
    }
  }
  return AllDataList_;
}

// Returns copies, which stay valid whatever happens to the catalogue later.
std::vector<ShopItemMan::Data> ShopItemMan::CharaDataList() const {
  const UIDef::Chara chara = UIMan::CurrentChara();
  std::vector<Data> rows;
  std::copy_if(AllDataList_.begin(), AllDataList_.end(), std::back_inserter(rows),
               [chara](const Data& d) { return d.Chara == chara; });
  return rows;
}

// The pointer leads into the catalogue's own list and must not be kept across another Load.
const ShopItemMan::Data* ShopItemMan::GetDataFromEtcID(std::string_view etcID) {
  for (const Data& d : AllDataList())
    if (d.EtcID == etcID) return &d;
  return nullptr;
}

// Covers both characters' rows, and a row has to be an extra visit as well as carry the id.
bool ShopItemMan::IsExtendVistFromEtcID(std::string_view etcID) const {
  return std::any_of(AllDataList_.begin(), AllDataList_.end(), [&](const Data& d) {
    return d.Content == UIDef::ContentType::ExtraVisitation && d.EtcID == etcID;
  });
}

int ShopItemMan::ToInt(std::string_view scenarioID) {
  try {
    // Only the tail is parsed: for an id ending in 0012 the text converted is 0012.
    return StringExtensions::ToInt(StringExtensions::SubStringLast(scenarioID, 4));
  } catch (const std::out_of_range&) {
    return -1;  // too short to hold the number
  }
}

}  // namespace virir
