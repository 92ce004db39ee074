/*
 * Checks the conversions between the enums, table texts and ids that the interface uses, and the
 * fallback each gives for input it can't map. Some fallbacks are silent, some are logged and
 * malformed scenario ids throw. The conversions take no world argument, yet their messages arrive
 * at the on_error handler of the fixture's world, and names are looked up in a component placed in
 * that world. A test that reads the log or a name therefore has to build its LogFixture first.
 */
#include "core/ui_def.h"

#include "../engine/scene/fixture.h"
#include "core/content_error.h"
#include "core/i_localization.h"
#include "core/sys_def.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using L = UIDef::Location;
using C = UIDef::ContentType;

struct LogFixture : WorldFixture {
  std::vector<std::string> log;
  // The handler keeps a pointer to this fixture, so the fixture must not be copied or moved after
  // construction.
  LogFixture() {
    world->on_error = [this](const std::string& m) { log.push_back(m); };
  }
};

TEST(UIDef, PlacesMapOneToOneAndOthersAreLogged) {
  LogFixture f;
  // Going to the area and back must return the same place, which fails as soon as two of the
  // eleven places share an area.
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(UIDef::ToLocation(UIDef::ToArea(L(i))), L(i)) << i;
  EXPECT_EQ(UIDef::ToArea(L::Shop______), AdventureArea::GeneralShop);
  EXPECT_EQ(UIDef::ToArea(L::WoodArea__), AdventureArea::WoodedArea);
  EXPECT_EQ(UIDef::ToArea(L::WindCape__), AdventureArea::WindCape);
  // The log is checked while still empty, so the two messages expected below can come only from
  // the two failed conversions that follow.
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(UIDef::ToArea(L::MyRoom____), AdventureArea::Num);
  EXPECT_EQ(UIDef::ToLocation(AdventureArea::Num), L::None______);
  EXPECT_EQ(f.log, (std::vector<std::string>{"不正な値です", "不正な値です"}));
  EXPECT_EQ(UIDef::ToPos(L::Beach_____), UIDef::LocationPos::Left);
  EXPECT_EQ(UIDef::ToPos(L::Landfills_), UIDef::LocationPos::Right);
  EXPECT_EQ(UIDef::ToPos(L::LoadMaster), UIDef::LocationPos::Middle);
  EXPECT_EQ(UIDef::ToPos(L::MaxNum____), UIDef::LocationPos::None);
  EXPECT_EQ(f.log.back(), "場所がないロケーションです。MaxNum____");
}

// Stands in for the localisation table and returns the key in angle brackets, so a test sees which
// key was requested and not a translation.
class Texts : public Component, public ILocalization {
 public:
  std::string getKey(std::string_view key) override { return "<" + std::string(key) + ">"; }
};

TEST(UIDef, NamesComeFromTheLocalisationTable) {
  LogFixture f;
  EXPECT_EQ(UIDef::ToName(L::Park______), "");  // no table yet
  f.world->CreateNode("localization")->Add<Texts>();
  EXPECT_EQ(UIDef::ToName(L::WindCape__), "<yxk_cs_location_windCape>");
  EXPECT_EQ(UIDef::ToName(L::MyRoom____), "<yxk_cs_location_myroom>");
  EXPECT_EQ(UIDef::ToName(L::None______), "");
  // Two of the calls above gave an empty name, but one message is expected. It speaks of a
  // location without text, so a missing table stays silent.
  EXPECT_EQ(f.log, (std::vector<std::string>{"文字がないロケーションです。"}));
  EXPECT_EQ(UIDef::ToString(C::Episode), "<yxk_cs_TitleSystem_catecory_01>");
  EXPECT_EQ(UIDef::ToString(C::Ending), "Nothing");
}

TEST(UIDef, ContentKindsAndTrends) {
  EXPECT_EQ(UIDef::ToContentType("メモリアル面会"), C::MemorialVisitation);
  // The trailing space is enough to miss: texts are compared exactly, without trimming.
  EXPECT_EQ(UIDef::ToContentType("面会 "), C::None);
  EXPECT_EQ(UIDef::ToContentType(""), C::None);
  EXPECT_EQ(UIDef::ToContentType(VisitTableType::Scenario), C::ExtraVisitation);
  EXPECT_EQ(UIDef::ToContentType(VisitTableType::Num), C::None);
  EXPECT_TRUE(UIDef::IsVisitation(C::SpecialVisitation));
  EXPECT_FALSE(UIDef::IsVisitation(C::Ending));
  EXPECT_EQ(UIDef::ToVisitType("Funny"), UIDef::VisitationType::Funny);
  EXPECT_EQ(UIDef::ToVisitType("pure"), UIDef::VisitationType::None);
  EXPECT_EQ(UIDef::ToVisitType(VisitTableTrend::Pure), UIDef::VisitationType::Pure);
  EXPECT_EQ(UIDef::ToIconType(UIDef::VisitationType::Pure), CategoryIconType::PURE);
  EXPECT_EQ(UIDef::ToIconType(UIDef::VisitationType::None), CategoryIconType::NONE);
}

TEST(UIDef, BannerIndexFourIsShared) {
  using Ch = UIDef::Chara;
  // Two different pairs of character and content give 4, so an index can't be turned back into its
  // pair.
  EXPECT_EQ(UIDef::GetBannerIndex(Ch::Duv, C::Episode), 4);
  EXPECT_EQ(UIDef::GetBannerIndex(Ch::Zududi, C::TelephoneEvent), 4);
  EXPECT_EQ(UIDef::GetBannerIndex(Ch::Zududi, C::Accessory), 0);
  EXPECT_EQ(UIDef::GetBannerIndex(Ch::Dravel, C::SpecialVisitation), 7);
  EXPECT_EQ(UIDef::GetBannerIndex(Ch::Duv, C::TelephoneEvent), 8);
}

TEST(UIDef, EpisodeOfAScenarioId) {
  // The episode is the hundreds digit of the number after the underscore: 0561 gives 5. Empty text
  // means no episode, but an id without a valid number there throws.
  EXPECT_EQ(UIDef::ToEpisode("ev1_0561"), UIDef::Episode::EP5);
  EXPECT_EQ(UIDef::ToEpisode("ev2_0000"), UIDef::Episode::EP0);
  EXPECT_EQ(UIDef::ToEpisode(""), UIDef::Episode::None);
  EXPECT_THROW(UIDef::ToEpisode("ev1_"), ContentError);
  EXPECT_THROW(UIDef::ToEpisode("ev1_x1"), ContentError);
}

TEST(UIDef, SleepwearAndCostumes) {
  // Sleepwear starts at h_07, so the two numberings differ by 7: h_13 is Under06, and Under03
  // leads back to h_10.
  EXPECT_EQ(UIDef::ToUnderWear(CostumeNo::h_07), UIDef::UnderWear::Under00);
  EXPECT_EQ(UIDef::ToUnderWear(CostumeNo::h_13), UIDef::UnderWear::Under06);
  EXPECT_EQ(UIDef::ToUnderWear(CostumeNo::h_06), UIDef::UnderWear::None);
  EXPECT_EQ(UIDef::ToCostumeNo(UIDef::UnderWear::Under03, 0), CostumeNo::h_10);
  // Without sleepwear the second argument decides the costume: 1 gives h_06 and -1 gives h_05.
  EXPECT_EQ(UIDef::ToCostumeNo(UIDef::UnderWear::None, 1), CostumeNo::h_06);
  EXPECT_EQ(UIDef::ToCostumeNo(UIDef::UnderWear::None, -1), CostumeNo::h_05);
}

TEST(SysDef, WaitAndEndlessAreSubstringTests) {
  EXPECT_TRUE(SysDef::IsWaitMode("ev1_0590"));
  EXPECT_TRUE(SysDef::IsWaitMode("ev1_0901"));
  // Both accepted ids contain "90", one at its end and one further in. This id has the same digits
  // as the first but never 9 followed by 0.
  EXPECT_FALSE(SysDef::IsWaitMode("ev1_0509"));
  EXPECT_TRUE(SysDef::IsEndlessMode(SysDef::EndlessScenarioIDDuv));
}

}  // namespace
}  // namespace virir::test
