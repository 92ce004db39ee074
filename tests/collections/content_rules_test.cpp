// The authoring rules that the gallery relies on, read through the game's own readers: every call
// has its catalogue row and script, an earned call's row hands it out in the call's episode, the
// catalogue's ids are unique across both characters and every item has an icon of its own. Run on
// the cooked tables, and on small broken tables, one for each rule.

#include "collections_game.h"
#include "core/content_error.h"
#include "platform/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

namespace virir::test {
namespace {

using Strings = std::vector<std::string>;

/// The rules' faults for the tables below `root` (a folder that holds Data/), each naming the
/// table and the id; empty when the tables keep them all. A table that cannot be read is a fault.
Strings RuleFaults(const fs::path& root) {
  TempDir saves;
  CollectionsGame game(saves.path(), root);
  Strings faults;
  try {
    game.store->RefleshAllSaveData(false, true, false);
    for (int frame = 0; frame < 19; ++frame) game.Step();
    game.items->OnTriggerInitialize();
    game.shop->Load();
  } catch (const ContentError& e) {
    return {e.what()};
  }

  std::map<std::string, std::string> icons;
  for (const ItemMan::ItemData& item : game.items->DataList()) {
    if (item.IconID.empty()) faults.push_back("Item_Item1: " + item.ID + ": no icon");
    auto [at, fresh] = icons.emplace(item.IconID, item.ID);
    if (!fresh && !item.IconID.empty())
      faults.push_back("Item_Item1: " + item.ID + ": shares its icon with " + at->second);
  }

  const auto& catalogue = game.shop->AllDataList();
  std::set<std::string> etc_ids;
  for (const ShopItemMan::Data& row : catalogue)
    if (!row.EtcID.empty() && !etc_ids.insert(row.EtcID).second)
      faults.push_back("ShopList: " + row.ID + ": the EtcID " + row.EtcID + " is used twice");

  for (int chara : {0, 1}) {
    auto system = game.store->GetSaveData<Save::SystemData>();
    system->CharacterNoNow = chara;
    game.store->SetSaveData(system);
    game.main->SetCharacterNoNow(chara);
    const std::string table = TelephoneTableMan::GetPath(chara);
    try {
      game.calls->SetDatData();
    } catch (const ContentError& e) {
      faults.push_back(e.what());
      continue;
    }
    for (const auto& call : game.calls->TableDataList()) {
      const std::string where = table + ": " + call.ID;
      const ShopItemMan::Data* row = nullptr;
      for (const ShopItemMan::Data& r : catalogue)
        if (r.EtcID == call.ID && int(r.Chara) == chara) row = &r;
      if (!row || row->Content != UIDef::ContentType::TelephoneEvent) {
        faults.push_back(where + ": no telephone row in the character's catalogue");
        continue;
      }
      if (TelephoneTableMan::IsEarnedCall(call.ID)) {
        const int episode = call.ID[TelephoneTableMan::kEpisodeDigit] - '0';
        if (row->ProductID != ShopItemMan::kBonus)
          faults.push_back(where + ": an earned call's row needs the ProductID none");
        try {
          if (int(UIDef::ToEpisode(row->ScenarioID)) != episode)
            faults.push_back(where + ": its row lies in another episode");
        } catch (const ContentError& e) {
          faults.push_back(where + ": " + e.what());
        }
      }
      try {
        game.script->LoadTelephoneEvent(call.ID);
        if (game.script->EventDataList().empty() || game.script->EventDataList()[0].ID != "0000")
          faults.push_back(where + ": the script does not start at 0000");
      } catch (const ContentError& e) {
        faults.push_back(where + ": " + e.what());
      }
    }
  }
  return faults;
}

TEST(CollectionsContentRules, TheCookedTablesKeepEveryRule) {
  const Strings faults = RuleFaults(VIRIR_COOKED_FILES);
  for (const std::string& f : faults) ADD_FAILURE() << f;

  // Every icon is a sprite of the icons' picture, whose sheet names one sprite a line.
  std::ifstream sheet(fs::path(VIRIR_COOKED_FILES) / "Textures/UI/T_ItemIcon.sheet.yaml");
  ASSERT_TRUE(sheet) << "no sheet for the item icons";
  std::set<std::string> drawn;
  for (std::string line; std::getline(sheet, line);)
    if (const size_t colon = line.find(':'); !line.empty() && line[0] != '#' && colon != line.npos)
      drawn.insert(line.substr(0, colon));
  TempDir saves;
  CollectionsGame game(saves.path(), VIRIR_COOKED_FILES);
  game.store->RefleshAllSaveData(false, true, false);
  for (int frame = 0; frame < 19; ++frame) game.Step();
  game.items->OnTriggerInitialize();
  for (const ItemMan::ItemData& item : game.items->DataList())
    EXPECT_TRUE(drawn.count(item.IconID))
        << item.ID << ": its icon " << item.IconID << " is not drawn";
}

TEST(CollectionsContentRules, EachRuleCatchesItsFault) {
  const std::string items = "ID,Name,Type,Key,Description,Icon\n";
  const std::string shop =
      "ID,ProductID,Price,Content,ContentName,ContentInfo,Banner,EtcID,VisitType,ScenarioID\n";
  const std::string call_row = "tel1901,none,,テレフォンイベント,電話,,,tel1901,,ev1_0023\n";
  const std::string script = "0000,終了" + std::string(17, ',') + "\n";
  struct Case {
    const char* rule;
    std::map<std::string, std::string> files;  // beside the good tables below
  } cases[] = {
      {"shares its icon", {{"00Main/Item_Item1", items + "it_a,甲,,,,ic\nit_b,乙,,,,ic\n"}}},
      {"no icon", {{"00Main/Item_Item1", items + "it_a,甲,,,,\n"}}},
      {"used twice", {{"30Shop/ShopList2_duv", shop + "sh2_1,p,,面会,面會,,,tel1901,,\n"}}},
      {"no telephone row", {{"08Telephone/TelephoneTable1_TE1", "tel1901,,,\ntel1001,,,\n"}}},
      {"another episode",
       {{"30Shop/ShopList1_zududi",
         shop + "tel1901,none,,テレフォンイベント,電話,,,tel1901,,ev1_0123\n"}}},
      {"ProductID none",
       {{"30Shop/ShopList1_zududi",
         shop + "tel1901,p_01,,テレフォンイベント,電話,,,tel1901,,ev1_0023\n"}}},
      {"no such call script", {{"08Telephone/TelephoneEvent1_tel1901", ""}}},
  };
  for (const Case& c : cases) {
    TempDir root;
    const fs::path data = fs::path(root.path()) / "Data";
    std::map<std::string, std::string> files = {
        {"00Main/Item_Item1", items + "it_a,甲,,,,ic_a\n"},
        {"00Main/Item_ItemList1", "ID,ImageID\n"},
        {"30Shop/ShopList1_zududi", shop + call_row},
        {"30Shop/ShopList2_duv", shop},
        {"08Telephone/TelephoneTable1_TE1", "tel1901,,,\n"},
        {"08Telephone/TelephoneTable2_TE2", ""},
        {"08Telephone/TelephoneEvent1_tel1901", script},
    };
    for (const auto& [name, text] : c.files) files[name] = text;
    for (const auto& [name, text] : files)
      if (!(name == "08Telephone/TelephoneEvent1_tel1901" && text.empty()))
        WriteFile(data / (name + ".csv"), text);
    const Strings faults = RuleFaults(root.path());
    bool caught = false;
    for (const std::string& f : faults) caught |= f.find(c.rule) != std::string::npos;
    EXPECT_TRUE(caught) << c.rule << ": " << testing::PrintToString(faults);
  }
}

}  // namespace
}  // namespace virir::test
