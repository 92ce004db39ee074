#pragma once
// The vocabulary that many screens share: places, characters, content kinds, visit trends,
// episodes, sleepwear and messenger lines, the link settings, and the converters between these and
// the adventure, visit, costume and shop enumerations. The converters that meet an invalid value
// write a line to the platform log.

#include "core/adventure_area.h"
#include "core/category_icon_type.h"
#include "core/costume_no.h"
#include "core/visit_table_kinds.h"
#include "engine/scene/field_traits.h"

#include <string>
#include <string_view>

namespace virir {

class UIDef {
 public:
  UIDef() = delete;

  /// Places on the map; every name is padded with '_' to ten characters.
  enum class Location : int {
    None______ = -1,
    MyRoom____ = 0,
    Shop______ = 1,
    Park______ = 2,
    Cafe______ = 3,
    Cafeteria_ = 4,
    Farm______ = 5,
    Library___ = 6,
    LoadMaster = 7,
    Beach_____ = 8,
    WoodArea__ = 9,
    Landfills_ = 10,
    WindCape__ = 11,
    MaxNum____ = 12,
  };
  /// The side of the map.
  enum class LocationPos : int { Left = 0, Middle = 1, Right = 2, None = 3 };
  enum class MessageType : int {
    MyMessage = 0,
    PartnerMessage = 1,
    EndLine = 2,
    MyPhoto = 3,
    QuestClear = 4,
    Patting = 5,
  };
  /// Its names also prefix the per-character save files and backup folders.
  enum class Chara : int { Zududi = 0, Duv = 1, Dravel = 2, Num = 3 };
  enum class ContentType : int {
    None = 0,
    Episode = 1,
    ExtraVisitation = 2,
    MemorialVisitation = 3,
    SpecialVisitation = 4,
    Accessory = 5,
    TelephoneEvent = 6,
    Ending = 7,
  };
  /// The trend of a visit.
  enum class VisitationType : int { None = 0, Funny = 1, Pure = 2 };
  enum class Episode : int { EP0 = 0, EP1, EP2, EP3, EP4, EP5, EP6, None };
  enum class UnderWear : int {
    None = 0,
    Under00,
    Under01,
    Under02,
    Under03,
    Under04,
    Under05,
    Under06
  };

  // Link settings. The hosts (and the store id) are deployment settings; the paths and the query
  // are fixed.
  static inline const std::string ContactUsURL =
      "https://www.virir.invalid/member/login/qarn?mobile_flag=1";
  static inline const std::string HomePageURL = "https://game.virir.invalid/";
  static inline const std::string HelpURL = "https://game.virir.invalid/help/";
  static inline const std::string ApplieURL = "https://store.virir.invalid/apps/virir";
  /// The version-check document.
  static inline const std::string StylishDravel = "https://game.virir.invalid/verchk/check.json";

  static AdventureArea ToArea(Location location);
  static Location ToLocation(AdventureArea area);
  /// The localised name of a place; empty when it has none or no localisation table exists.
  static std::string ToName(Location location);
  static LocationPos ToPos(Location location);

  static bool IsVisitation(ContentType type);
  static ContentType ToContentType(VisitTableType type);
  /// From a table text, compared exactly.
  static ContentType ToContentType(std::string_view text);
  /// The localised category name, or "Nothing".
  static std::string ToString(ContentType type);

  static VisitationType ToVisitType(std::string_view text);
  static VisitationType ToVisitType(VisitTableTrend trend);
  static CategoryIconType ToIconType(VisitationType type);

  /// The content banner's picture index. The first character's telephone events and the second
  /// character's episodes and accessories share index 4, as the pictures always have.
  static int GetBannerIndex(Chara chara, ContentType contentTyoe);

  /// The episode of a scenario id ("ev1_0561" is EP5); None for an empty id. Throws ContentError
  /// when the id is shorter than six characters or its episode digits are not a number.
  static Episode ToEpisode(std::string_view scenario_id);

  static UnderWear ToUnderWear(CostumeNo costume);
  /// The costume of a sleepwear; for none, h_06, or h_05 while no character is chosen
  /// (`character_no_now`, the game-wide state's current character, is -1).
  static CostumeNo ToCostumeNo(UnderWear under_wear, int character_no_now);
};

template <>
struct EnumNames<UIDef::Location> {
  static constexpr std::string_view names[] = {
      "None______", "MyRoom____", "Shop______", "Park______", "Cafe______",
      "Cafeteria_", "Farm______", "Library___", "LoadMaster", "Beach_____",
      "WoodArea__", "Landfills_", "WindCape__", "MaxNum____"};
  static constexpr UIDef::Location values[] = {
      UIDef::Location(-1), UIDef::Location(0), UIDef::Location(1), UIDef::Location(2),
      UIDef::Location(3),  UIDef::Location(4), UIDef::Location(5), UIDef::Location(6),
      UIDef::Location(7),  UIDef::Location(8), UIDef::Location(9), UIDef::Location(10),
      UIDef::Location(11), UIDef::Location(12)};
};
template <>
struct EnumNames<UIDef::LocationPos> {
  static constexpr std::string_view names[] = {"Left", "Middle", "Right", "None"};
};
template <>
struct EnumNames<UIDef::MessageType> {
  static constexpr std::string_view names[] = {"MyMessage", "PartnerMessage", "EndLine",
                                               "MyPhoto",   "QuestClear",     "Patting"};
};
template <>
struct EnumNames<UIDef::Chara> {
  static constexpr std::string_view names[] = {"Zududi", "Duv", "Dravel", "Num"};
};
template <>
struct EnumNames<UIDef::ContentType> {
  static constexpr std::string_view names[] = {
      "None",      "Episode",        "ExtraVisitation", "MemorialVisitation", "SpecialVisitation",
      "Accessory", "TelephoneEvent", "Ending"};
};
template <>
struct EnumNames<UIDef::VisitationType> {
  static constexpr std::string_view names[] = {"None", "Funny", "Pure"};
};
template <>
struct EnumNames<UIDef::Episode> {
  static constexpr std::string_view names[] = {"EP0", "EP1", "EP2", "EP3",
                                               "EP4", "EP5", "EP6", "None"};
};
template <>
struct EnumNames<UIDef::UnderWear> {
  static constexpr std::string_view names[] = {"None",    "Under00", "Under01", "Under02",
                                               "Under03", "Under04", "Under05", "Under06"};
};

}  // namespace virir
