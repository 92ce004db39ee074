#pragma once
// The catalogue of the contents beyond the main story: the extra, memorial and special visits, the
// telephone calls, the Dream accessories and the episodes, each with its name, its text, its kind
// and the id of the thing it stands for. Both characters' rows are held together; the catalogue
// holds no state of the player's, and is read once when the game starts.

#include "core/init_singleton.h"
#include "core/table_row.h"
#include "core/ui_def.h"

#include <string>
#include <string_view>
#include <vector>

namespace virir {

class ShopItemMan : public InitSingleton<ShopItemMan> {
 public:
  /// One content.
  struct Data {
    std::string ID;
    std::string ProductID;  // lower-cased; "none" marks a content that the story hands out
    UIDef::ContentType Content = UIDef::ContentType::None;
    std::string ContentName;  // may hold the line-break marker "/n"
    std::string ContentInfo;  // its tags expanded when read
    std::string EtcID;        // the visit, call or accessory that the content stands for
    UIDef::VisitationType VisitType = UIDef::VisitationType::None;
    std::string ScenarioID;
    UIDef::Chara Chara = UIDef::Chara::Zududi;
  };

  static constexpr std::string_view kFirstTable = "Data/30Shop/ShopList1_zududi";
  static constexpr std::string_view kSecondTable = "Data/30Shop/ShopList2_duv";
  static constexpr std::string_view kBonus = "none";

  static Data ReadRow(const TableRow& r, UIDef::Chara chara);

  /// Every row, the first table's then the second's; loads both when none is loaded. A missing
  /// table is logged and leaves the list empty.
  const std::vector<Data>& AllDataList();
  /// The current character's rows as they are, without loading.
  std::vector<Data> CharaDataList() const;
  /// The first row of either character for `etcID`; null when none.
  const Data* GetDataFromEtcID(std::string_view etcID);
  bool IsExtendVistFromEtcID(std::string_view etcID) const;
  /// The number of a scenario id's last four characters; -1 when they are not one.
  static int ToInt(std::string_view scenarioID);

  /// Both tables; throws ContentError for a missing table or a short row.
  void Load();

 protected:
  void OnCreate() override;
  /// Not set up by the in-game initializer: the catalogue is the same for every game.
  void OnStart() override;

 private:
  std::vector<Data> AllDataList_;
};

}  // namespace virir
