/*
 * Converts the enumerations that screens share to and from adventure areas, visit tables,
 * costumes, icons and localised names. The functions are static and keep no state; the texts come
 * from the localisation service at the moment of the call. A value without a counterpart gives a
 * neutral result such as None, Num or an empty string, and the place converters also log it.
 * ToEpisode is stricter and throws on a malformed id.
 */
#include "core/ui_def.h"

#include "core/content_error.h"
#include "core/enum_text.h"
#include "core/find_service.h"
#include "core/i_localization.h"
#include "core/platform_log.h"

#include <array>
#include <utility>

namespace virir {

namespace {

// Searched in both directions by ToArea and ToLocation, so a location or an area should stand here
// once: of two equal entries the first would win. MyRoom____ has no area and is left out.
constexpr std::array<std::pair<UIDef::Location, AdventureArea>, 11> kPlaces = {{
    {UIDef::Location::Shop______, AdventureArea::GeneralShop},
    {UIDef::Location::Park______, AdventureArea::Park},
    {UIDef::Location::Cafe______, AdventureArea::Cafe},
    {UIDef::Location::Cafeteria_, AdventureArea::Cafeteria},
    {UIDef::Location::Farm______, AdventureArea::Farm},
    {UIDef::Location::Library___, AdventureArea::Library},
    {UIDef::Location::LoadMaster, AdventureArea::LoadMaster},
    {UIDef::Location::Beach_____, AdventureArea::Beach},
    {UIDef::Location::WoodArea__, AdventureArea::WoodedArea},
    {UIDef::Location::Landfills_, AdventureArea::Landfills},
    {UIDef::Location::WindCape__, AdventureArea::WindCape},
}};

// Indexed by location 0..11; the last key's capital C is how the table spells it.
constexpr std::array<std::string_view, 12> kLocationKeys = {
    "yxk_cs_location_myroom",   "yxk_cs_location_shop",       "yxk_cs_location_park",
    "yxk_cs_location_cafe",     "yxk_cs_location_cafeteria",  "yxk_cs_location_farm",
    "yxk_cs_location_library",  "yxk_cs_location_loadmaster", "yxk_cs_location_beach",
    "yxk_cs_location_woodarea", "yxk_cs_location_landfills",  "yxk_cs_location_windCape"};

// The service is looked up on each call, so a missing one gives an empty text now without spoiling
// later calls.
std::string LocalisedText(std::string_view key) {
  ILocalization* loc = FindService<ILocalization>();
  return loc ? loc->getKey(key) : std::string();
}

}  // namespace

// MyRoom____, None______ and MaxNum____ have no pair in kPlaces, so they are logged and give Num.
AdventureArea UIDef::ToArea(Location location) {
  for (const auto& [l, a] : kPlaces)
    if (l == location) return a;
  PlatformLogError("不正な値です");
  return AdventureArea::Num;
}

// The reverse search over the same pairs; an area without a place is logged and gives None______,
// which is -1 and must not be used as an index.
UIDef::Location UIDef::ToLocation(AdventureArea area) {
  for (const auto& [l, a] : kPlaces)
    if (a == area) return l;
  PlatformLogError("不正な値です");
  return Location::None______;
}

std::string UIDef::ToName(Location location) {
  const int i = int(location);
  // The check runs on the signed value, before the cast to size_t: None______ (-1) and MaxNum____
  // (12) both stop here, while MyRoom____ (0) to WindCape__ (11) each have a key.
  if (i < 0 || i >= int(kLocationKeys.size())) {
    PlatformLogError("文字がないロケーションです。");
    return {};
  }
  return LocalisedText(kLocationKeys[size_t(i)]);
}

// The sides are listed by hand because they do not follow the numeric order: Park______ (2) is
// Middle, but Shop______ (1) and Farm______ (5) are Left. A new place needs a case here as well as
// a key in kLocationKeys.
UIDef::LocationPos UIDef::ToPos(Location location) {
  switch (location) {
    case Location::Shop______:
    case Location::Farm______:
    case Location::Library___:
    case Location::Beach_____:
      return LocationPos::Left;
    case Location::WoodArea__:
    case Location::Landfills_:
    case Location::WindCape__:
      return LocationPos::Right;
    case Location::MyRoom____:
    case Location::Park______:
    case Location::Cafe______:
    case Location::Cafeteria_:
    case Location::LoadMaster:
      return LocationPos::Middle;
    default:
      break;
  }
  std::string name(EnumName(location));
  // A value that has no declared name is logged as its number, so the log line still tells which
  // value arrived.
  if (name.empty()) name = std::to_string(int(location));
  PlatformLogError("場所がないロケーションです。" + name);
  return LocationPos::None;
}

// Ending is not counted, although ToContentType can produce it from a visit table's type.
bool UIDef::IsVisitation(ContentType type) {
  return type == ContentType::ExtraVisitation || type == ContentType::MemorialVisitation ||
         type == ContentType::SpecialVisitation;
}

// The two enumerations use different words for the same kind: Scenario becomes ExtraVisitation,
// Monitor becomes MemorialVisitation and DL becomes SpecialVisitation.
UIDef::ContentType UIDef::ToContentType(VisitTableType type) {
  switch (type) {
    case VisitTableType::Scenario:
      return ContentType::ExtraVisitation;
    case VisitTableType::Ending:
      return ContentType::Ending;
    case VisitTableType::Monitor:
      return ContentType::MemorialVisitation;
    case VisitTableType::DL:
      return ContentType::SpecialVisitation;
    default:
      return ContentType::None;
  }
}

// The whole text must match, so "面会" does not catch "メモリアル面会" and the order of the entries does
// not matter. Ending has no text here; an unknown or empty text gives None without a log line.
UIDef::ContentType UIDef::ToContentType(std::string_view text) {
  static constexpr std::pair<std::string_view, ContentType> kTexts[] = {
      {"シナリオ", ContentType::Episode},
      {"面会", ContentType::ExtraVisitation},
      {"メモリアル面会", ContentType::MemorialVisitation},
      {"スペシャル面会", ContentType::SpecialVisitation},
      {"アクセサリー", ContentType::Accessory},
      {"テレフォンイベント", ContentType::TelephoneEvent},
  };
  for (const auto& [t, c] : kTexts)
    if (t == text) return c;
  return ContentType::None;
}

// None and Ending take the default and give the fixed word "Nothing", which does not pass through
// localisation. For the other kinds the result is empty when there is no localisation service.
std::string UIDef::ToString(ContentType type) {
  switch (type) {
    case ContentType::Episode:
      return LocalisedText("yxk_cs_TitleSystem_catecory_01");
    case ContentType::ExtraVisitation:
      return LocalisedText("yxk_ui_UIDef_ContentType_ExtraVisitation");
    case ContentType::MemorialVisitation:
      return LocalisedText("yxk_ui_UIDef_ContentType_MemorialVisitation");
    case ContentType::SpecialVisitation:
      return LocalisedText("yxk_ui_UIDef_ContentType_SpecialVisitation");
    case ContentType::Accessory:
      return LocalisedText("yxk_ui_UIDef_ContentType_Accessory");
    case ContentType::TelephoneEvent:
      return LocalisedText("yxk_ui_UIDef_ContentType_TelephoneEvent");
    default:
      return "Nothing";
  }
}

// The comparison is case-sensitive: "pure" gives None, just as an empty text does.
UIDef::VisitationType UIDef::ToVisitType(std::string_view text) {
  if (text == "Pure") return VisitationType::Pure;
  if (text == "Funny") return VisitationType::Funny;
  return VisitationType::None;
}

UIDef::VisitationType UIDef::ToVisitType(VisitTableTrend trend) {
  if (trend == VisitTableTrend::Pure) return VisitationType::Pure;
  if (trend == VisitTableTrend::Funny) return VisitationType::Funny;
  return VisitationType::None;
}

CategoryIconType UIDef::ToIconType(VisitationType type) {
  if (type == VisitationType::Funny) return CategoryIconType::FUNNY;
  if (type == VisitationType::Pure) return CategoryIconType::PURE;
  return CategoryIconType::NONE;
}

// Zududi counts from 0 and every other character from 4, so Duv and Dravel share their pictures.
// MemorialVisitation is 0 + 2 = 2 for Zududi and 4 + 2 = 6 for Duv; kinds without a case, None and
// Ending among them, give the base itself.
int UIDef::GetBannerIndex(Chara chara, ContentType contentTyoe) {
  const int base = chara == Chara::Zududi ? 0 : 4;
  switch (contentTyoe) {
    case ContentType::ExtraVisitation:
      return base + 1;
    case ContentType::MemorialVisitation:
      return base + 2;
    case ContentType::SpecialVisitation:
      return base + 3;
    case ContentType::TelephoneEvent:
      return base + 4;
    default:
      return base;
  }
}

UIDef::Episode UIDef::ToEpisode(std::string_view scenario_id) {
  if (scenario_id.empty()) return Episode::None;
  // The bounds test comes before the character is read, so a short id throws instead of reading
  // past its end.
  const auto digit = [&](size_t i) -> int {
    if (i >= scenario_id.size() || scenario_id[i] < '0' || scenario_id[i] > '9')
      throw ContentError("scenario id \"" + std::string(scenario_id) +
                         "\": no episode number at positions 4 and 5");
    return scenario_id[i] - '0';
  };
  // Positions count from 0: in "ev1_0561" they hold '0' and '5', giving 0 * 10 + 5 = 5, which is
  // EP5. What follows position 5 is not looked at.
  return Episode(digit(4) * 10 + digit(5));
}

// The offset relies on h_07 to h_13 being in the same unbroken order as Under00 to Under06. The +
// 1 steps over None: h_07 gives 1, Under00.
UIDef::UnderWear UIDef::ToUnderWear(CostumeNo costume) {
  const int c = int(costume);
  if (c >= int(CostumeNo::h_07) && c <= int(CostumeNo::h_13))
    return UnderWear(c - int(CostumeNo::h_07) + 1);
  return UnderWear::None;
}

// Undoes ToUnderWear inside the range: Under00 is 1, so h_07 + 1 - 1 is h_07 again. Outside it the
// way back is lost, since every other costume became None and None gives only h_05 or h_06.
CostumeNo UIDef::ToCostumeNo(UnderWear under_wear, int character_no_now) {
  const int u = int(under_wear);
  if (u >= int(UnderWear::Under00) && u <= int(UnderWear::Under06))
    return CostumeNo(int(CostumeNo::h_07) + u - 1);
  return character_no_now == -1 ? CostumeNo::h_05 : CostumeNo::h_06;
}

}  // namespace virir
