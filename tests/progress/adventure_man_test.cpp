// The adventure manager on the fixture story's walks: the places as they open and count, the
// day's goods and dishes, the sub events, what a walk plays and in which order of precedence, the
// decks of general events, and what it makes of broken tables and damaged saves.

#include "story_fixture.h"

#include <map>
#include <set>

namespace virir::test {
namespace {

using Area = AdventureArea;
using Sheet = AdventureMan::SheetNameArea;

/// A sheet row of 24 cells from the cells that matter, by column.
std::string SheetRow(std::initializer_list<std::pair<int, std::string>> cells) {
  Strings c(AdventureMan::kSheetCells);
  for (int e = 0; e < AdventureMan::kEpisodeCells; ++e) c[size_t(6 + e)] = "1";
  for (const auto& [column, text] : cells) c[size_t(column)] = text;
  std::string line;
  for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
  return line + "\n";
}

struct Adventure : StoryTest {
  AdventureMan& A() { return *game->adventure; }
  ItemMan& Items() { return *game->items; }
  fs::path SheetFile(Sheet sheet) {
    return tables.path() / (AdventureMan::SheetPath(0, sheet) + ".csv");
  }

  /// A new game with the real item list.
  void BootWithItems() {
    game.reset();
    game = std::make_unique<StoryGame>(saves.path(), tables.path(), true);
    game->NewGame();
  }
  /// Writes everything, drops the game as a kill would, and continues from the files.
  void Restart() {
    game->store->SaveAll();
    game.reset();
    game = std::make_unique<StoryGame>(saves.path(), tables.path(), true);
    game->Continue();
  }
  /// Walks to a place as the map does: the choice, then the visit counted.
  std::string Walk(Area area) {
    A().SelectEvent(area);
    A().AddAreaVisitNum(area);
    return A().RoadAdvTableID();
  }
  std::shared_ptr<Save::AdventureData> Record() {
    return game->store->GetSaveData<Save::AdventureData>();
  }
};

TEST_F(Adventure, ANewGameStartsLockedWithTheDaysGoodsAndDishesStored) {
  BootWithItems();
  EXPECT_EQ(A().AreaVisitNum(), (std::array<int, 11>{-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(A().SelectShopList(), (Strings{"item1_tea", "item1_pajama"}));
  // One dish from each group: rice or soup, the pancake, the beans. The pancake asks for a coupon
  // that the player lacks, so it is sold out.
  std::map<std::string, int> dishes(A().SelectCafeList().Data().begin(),
                                    A().SelectCafeList().Data().end());
  ASSERT_EQ(dishes.size(), 3u);
  EXPECT_EQ(dishes.count("item1_rice") + dishes.count("item1_soup"), 1u);
  EXPECT_EQ(dishes["item1_pancake"], 0);
  EXPECT_EQ(dishes["item1_beans"], 1);
  EXPECT_EQ(Record()->SelectCafeList->Count(), 3u);
  EXPECT_EQ(*Record()->SelectShopList, A().SelectShopList());

  // Goods the player has had leave the list, except the costume, which leaves only while it is
  // held to its most (one).
  Items().GetItem("item1_tea", 1);
  Items().GetItem("item1_pajama", 1);
  A().SelectShopItem();
  EXPECT_EQ(A().SelectShopList(), Strings{});
  Items().VaryItem("item1_pajama", -1);
  A().SelectShopItem();
  EXPECT_EQ(A().SelectShopList(), (Strings{"item1_pajama"}));
  Items().GetItem("item1_coupon", 1);
  A().CheckCafeSoldOut();
  EXPECT_EQ(*A().SelectCafeList().TryGetValue("item1_pancake"), 1);
}

TEST_F(Adventure, APlaceOpensCountsItsVisitsAndStaysLockedOnceLockedAgain) {
  BootWithItems();
  A().AddAreaVisitNum(Area::Beach);
  EXPECT_EQ(A().AreaVisitNumOf(Area::Beach), -1);
  EXPECT_EQ(A().NewAreaList(), (std::vector<Area>{Area::Beach}));
  A().AddAreaVisitNum(Area::Beach);  // a second opening counts as a visit
  A().AddAreaVisitNum(Area::Num);    // no place
  Restart();
  EXPECT_EQ(A().AreaVisitNumOf(Area::Beach), 0);
  EXPECT_EQ(A().NewAreaList(), (std::vector<Area>{Area::Beach}));
  A().ResetNewAreaList();
  A().ResetAreaVisitNum(Area::Beach);
  Restart();
  EXPECT_TRUE(A().NewAreaList().empty());
  EXPECT_EQ(A().AreaVisitNumOf(Area::Beach), -2);
}

TEST_F(Adventure, TheCafeteriaGroupsFollowOneWalkDownTheSheet) {
  struct Case {
    Strings priorities;
    std::set<std::string> possible;  // the dishes that may be drawn
    size_t drawn;
  };
  const Case cases[] = {
      {{"1", "1", "2", "1", "3"}, {"d0", "d1", "d2"}, 2},   // a 1 after the 2 ends the walk
      {{"1", "3", "3", "4"}, {"d0", "d1", "d2", "d3"}, 3},  // group 2 stays empty
      {{"2", "5", "x"}, {"d0", "d1"}, 2},
      {{"0"}, {}, 0},
  };
  for (const Case& c : cases) {
    std::string sheet;
    for (size_t i = 0; i < c.priorities.size(); ++i)
      sheet += SheetRow({{0, "shokudo1_T_0" + std::to_string(i)},
                         {5, "d" + std::to_string(i)},
                         {23, c.priorities[i]}});
    WriteFile(SheetFile(Sheet::shokudo_T), sheet);
    Boot();
    SCOPED_TRACE(sheet);
    EXPECT_EQ(A().SelectCafeList().Count(), c.drawn);
    for (const auto& [id, value] : A().SelectCafeList().Data()) EXPECT_TRUE(c.possible.count(id));
    if (c.priorities[0] == "1" && c.priorities.size() == 5) {
      EXPECT_FALSE(A().SelectCafeList().ContainsKey("d3"));
      EXPECT_TRUE(A().SelectCafeList().ContainsKey("d2"));
    }
    EXPECT_EQ(A().SelectCafeItem(), c.drawn > 0);
  }
}

TEST_F(Adventure, ASubEventRunsWhileItsTermsHoldAndEndsCompleted) {
  BootWithItems();
  EXPECT_FALSE(A().CheckSubEvent());  // the park is not visited yet
  A().AddAreaVisitNum(Area::Park);
  A().AddAreaVisitNum(Area::Park);  // visited exactly once
  ASSERT_TRUE(A().CheckSubEvent());
  EXPECT_EQ(A().RunningSubEvents(), (IRunningEvents::Events{{"sub1_01", Area::Park}}));
  EXPECT_EQ(Record()->SubEventFlags->GetCount(0), int(FlagProgress::Running));

  EXPECT_EQ(Walk(Area::Park), "sub1_01");
  EXPECT_EQ(A().LoadAdvEventID(), "adv1_s001");
  A().CheckNormalEndProc();
  EXPECT_EQ(*A().SubEventFlags().Find("sub1_01"), FlagProgress::Completed);
  Restart();
  EXPECT_EQ(*A().SubEventFlags().Find("sub1_01"), FlagProgress::Completed);
  EXPECT_TRUE(A().RunningSubEvents().empty());
  // The beach's sub event waits for the second row of the story, which the first one starts.
  EXPECT_FALSE(A().CheckSubEvent());
  game->scenario->CheckCommandProc(false);
  game->scenario->CheckEventEndProc(true);
  game->scenario->CheckReserveAutoEvent();
  game->scenario->CheckEventEndProc(true);
  ASSERT_EQ(game->scenario->GetFlagState("ev1_0001"), FlagProgress::Completed);
  EXPECT_TRUE(A().CheckSubEvent());
  EXPECT_EQ(A().RunningSubEvents(), (IRunningEvents::Events{{"sub1_02", Area::Beach}}));
}

// A place's greeting asks nothing of its visits (-1): it waits out a walk that a story event takes
// and plays on the next one, where a greeting for the unvisited place would have been lost.
TEST_F(Adventure, AGreetingOfAnyVisitCountPlaysOnTheFirstWalkNoStoryEventTakes) {
  WriteFile(tables.path() / (AdventureMan::SubPath(0) + ".csv"),
            "sub1_01,sub1_01,公園,初回訪問,adv1_s001,,,,,,1,1,1,1,1,1,1,1,1,-1,,,,,\n");
  BootWithItems();
  A().AddAreaVisitNum(Area::Park);  // the park opens
  ASSERT_TRUE(A().CheckSubEvent());
  A().AddScenarioEvent("adv1_0002", Area::Park);
  EXPECT_EQ(Walk(Area::Park), "");
  EXPECT_EQ(A().LoadAdvEventID(), "adv1_0002");
  A().ResetScenarioEvent();
  ASSERT_TRUE(A().CheckSubEvent());
  EXPECT_EQ(Walk(Area::Park), "sub1_01");
}

TEST_F(Adventure, AWalkPlaysTheWaitingStoryEventFirstThenTheSubEventThenTheShop) {
  BootWithItems();
  A().AddAreaVisitNum(Area::Park);
  A().AddAreaVisitNum(Area::Park);
  A().CheckSubEvent();
  A().AddScenarioEvent("adv1_0002", Area::Park);
  A().SelectEvent(Area::Park);
  EXPECT_EQ(A().LoadAdvEventID(), "adv1_0002");
  EXPECT_EQ(A().RoadAdvTableID(), "");
  EXPECT_EQ(game->scenario->LoadScenarioEventID(), "adv1_0002");
  EXPECT_EQ(A().LoadAdvEventArea(), Area::Park);
  A().ResetScenarioEvent();
  EXPECT_EQ(Walk(Area::Park), "sub1_01");

  // The shop and the cafeteria play their talk while they have something, else their miss.
  struct Case {
    Area area;
    std::string row, event;
  };
  A().SelectEvent(Area::GeneralShop);
  EXPECT_EQ(A().LoadAdvEventID(), "");
  A().SelectEvent(Area::Cafeteria);
  EXPECT_EQ(A().LoadAdvEventID(), "");
  WriteFile(SheetFile(Sheet::zakka_T), "");
  WriteFile(SheetFile(Sheet::shokudo_T), "");
  BootWithItems();
  for (const Case& c :
       {Case{Area::GeneralShop, "suka1_T_09", "su1_9945"},
        Case{Area::Cafeteria, "suka1_T_10", "su1_a950"}, Case{Area::Library, "", ""},  // locked
        Case{Area::WindCape, "", ""}}) {
    A().SelectEvent(c.area);
    EXPECT_EQ(A().RoadAdvTableID(), c.row);
    EXPECT_EQ(A().LoadAdvEventID(), c.event);
  }
  // Nothing on sale is no miss of a walk: the next walk's chance of a miss stays as it was.
  EXPECT_EQ(A().AdventureSukaNum(), 0);
}

TEST_F(Adventure, UniqueEventsGoByPriorityWhileTheyGiveSomethingAndMissesStayRare) {
  BootWithItems();
  A().AddAreaVisitNum(Area::Park);
  game->At("ev1_0000", "", TimeZone::Afternoon);
  // The topic row comes first; the row that gives nothing never.
  std::map<std::string, int> seen;
  int run = 0, longest = 0;
  for (int i = 0; i < 300; ++i) {
    const std::string row = Walk(Area::Park);
    ++seen[row];
    run = row.rfind("suka1_T_", 0) == 0 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GT(seen["kouen1_UT_01"], 200);
  EXPECT_EQ(seen.count("kouen1_UT_02"), 0u);
  EXPECT_EQ(seen.count("kouen1_UT_03"), 0u);
  EXPECT_GT(seen["suka1_T_00"], 0);
  EXPECT_LE(longest, 2);  // by chance alone never three misses in a row
  EXPECT_GT(seen["kouen1_HT_03"], 0);
  EXPECT_EQ(seen.count("kouen1_HT_01") + seen.count("kouen1_HT_02"), 0u);  // morning rows

  // Once the topic is had the item row follows; once the item is held only general events and
  // misses are left, and with the afternoon row taken from every deck the misses are not limited.
  game->topics->AddStockTopic("t_walk");
  seen.clear();
  for (int i = 0; i < 50; ++i) ++seen[Walk(Area::Park)];
  EXPECT_GT(seen["kouen1_UT_02"], 30);
  Items().GetItem("item1_shell", 1);
  seen.clear();
  for (int i = 0; i < 60; ++i) ++seen[Walk(Area::Park)];
  EXPECT_EQ(seen.count("kouen1_UT_01") + seen.count("kouen1_UT_02"), 0u);
  EXPECT_GT(seen["kouen1_HT_03"], 5);
  EXPECT_GT(seen["suka1_T_00"], 5);
}

TEST_F(Adventure, RowsOfOnePriorityComeInEitherOrderAndAnItemTermCountsOnlyARealItem) {
  // Two topic rows of one priority; the second asks for a coupon and gives no item to count.
  WriteFile(SheetFile(Sheet::kouen_UT),
            SheetRow({{0, "kouen1_UT_01"}, {3, "adv1_k001"}, {4, "t_walk"}, {23, "1"}}) +
                SheetRow({{0, "kouen1_UT_02"},
                          {3, "adv1_k002"},
                          {4, "t_look"},
                          {20, "item1_coupon"},
                          {23, "1"}}));
  BootWithItems();
  A().AddAreaVisitNum(Area::Park);
  game->At("ev1_0000", "", TimeZone::Morning);
  std::map<std::string, int> seen;
  for (int i = 0; i < 100; ++i) ++seen[Walk(Area::Park)];
  EXPECT_GT(seen["kouen1_UT_01"], 40);
  EXPECT_EQ(seen.count("kouen1_UT_02"), 0u);  // no coupon
  Items().GetItem("item1_coupon", 1);
  seen.clear();
  for (int i = 0; i < 200; ++i) ++seen[Walk(Area::Park)];
  EXPECT_GT(seen["kouen1_UT_01"], 40);
  EXPECT_GT(seen["kouen1_UT_02"], 40);
  EXPECT_TRUE(game->errors.empty()) << game->errors.front();
}

TEST_F(Adventure, TheSecondCharactersBeachEventWaitsOutTheMorning) {
  BootWithItems();
  game->At("ev1_0000", "", TimeZone::Morning);
  game->main->SetCharacterNoNow(1);
  A().AddAreaVisitNum(Area::Beach);
  A().AddScenarioEvent("so2_1200", Area::Beach);
  EXPECT_TRUE(A().IsCantRunningGreenFlash("so2_1200", Area::Beach));
  EXPECT_FALSE(A().IsCantRunningGreenFlash("so2_1200", Area::Park));
  A().SelectEvent(Area::Beach);
  EXPECT_NE(A().LoadAdvEventID(), "so2_1200");
  EXPECT_EQ(A().RunningScenarioEvents().size(), 1u);  // still waiting
  game->main->ProgressTimeZone(false);
  A().SelectEvent(Area::Beach);
  EXPECT_EQ(A().LoadAdvEventID(), "so2_1200");
  game->main->SetCharacterNoNow(0);
  EXPECT_FALSE(A().IsCantRunningGreenFlash("so2_1200", Area::Beach));
}

TEST_F(Adventure, TheMissesAreNumberedByPlaceWithTheCaveAfterTheBeach) {
  BootWithItems();
  struct Case {
    Area area;
    std::set<std::string> misses;
  };
  for (const Case& c :
       {Case{Area::Beach, {"suka1_T_04", "suka1_T_05"}}, Case{Area::WoodedArea, {"suka1_T_06"}},
        Case{Area::LoadMaster, {"suka1_T_08"}}}) {
    A().AddAreaVisitNum(c.area);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Walk(c.area));
    EXPECT_EQ(seen, c.misses) << int(c.area);
  }
}

TEST_F(Adventure, AGeneralDeckDropsWhatDoesNotFitAndRefillsOnlyWhenEmpty) {
  BootWithItems();
  game->topics->AddStockTopic("t_walk");
  Items().GetItem("item1_shell", 1);
  A().AddAreaVisitNum(Area::Park);
  game->At("ev1_0000", "", TimeZone::Morning);
  // Draw until a general event comes; the rows before it in the deck are gone, those after stay.
  std::string row;
  while ((row = Walk(Area::Park)).rfind("kouen1_HT_", 0) != 0) {
  }
  EXPECT_NE(row, "kouen1_HT_03");  // an afternoon row
  const std::vector<int32_t> deck = A().GeneralEventTaskData().Park.TaskIndex;
  EXPECT_LE(deck.size(), 2u);
  const int32_t taken = row == "kouen1_HT_01" ? 0 : 1;
  EXPECT_EQ(std::count(deck.begin(), deck.end(), taken), 0);
  Restart();
  EXPECT_EQ(A().GeneralEventTaskData().Park.TaskIndex, deck);

  // A new episode section deals all eight decks once.
  ASSERT_TRUE(game->main->UpdateEPNowNo("ev1_0101"));
  EXPECT_EQ(A().GeneralEventTaskData().CreatedEpSeparate, 1);
  std::vector<int32_t> dealt = A().GeneralEventTaskData().Park.TaskIndex;
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(dealt, (std::vector<int32_t>{0, 1, 2}));
  const std::vector<int32_t> order = A().GeneralEventTaskData().Park.TaskIndex;
  A().RegenerateGeneralEventTaskOnEPChange();
  EXPECT_EQ(A().GeneralEventTaskData().Park.TaskIndex, order);
  EXPECT_EQ(Record()->GeneralEventTask->Park.TaskIndex, order);
}

TEST_F(Adventure, ADamagedSaveLosesOnlyTheEntriesThatNameNothing) {
  BootWithItems();
  auto record = game->store->GetSaveData<Save::AdventureData>();
  record->RunningScenarioEvents->Add("../../etc", Area::Park);
  record->RunningScenarioEvents->Add("so1", Area::Park);
  record->RunningScenarioEvents->Add("adv1_0102", Area::Beach);
  record->RunningSubEvents->Add("sub1_gone", Area::Park);
  record->SelectShopList->push_back("item1_gone");
  record->SubEventFlags->SetCount(0, 9);
  record->GeneralEventTask->Park.TaskIndex = {7, 1, -3};
  game->store->SetSaveData(record);
  auto scenario = game->store->GetSaveData<Save::Scenario>();
  *scenario->AreaVisitNumArray = {3, -9};
  scenario->NewAreaList->assign({Area::Cafe, Area::Cafe});
  game->store->SetSaveData(scenario);
  Restart();

  EXPECT_EQ(A().RunningScenarioEvents(), (IRunningEvents::Events{{"adv1_0102", Area::Beach}}));
  EXPECT_TRUE(A().RunningSubEvents().empty());
  EXPECT_EQ(A().SelectShopList(), (Strings{"item1_tea", "item1_pajama"}));
  EXPECT_EQ(*A().SubEventFlags().Find("sub1_01"), FlagProgress::NotRun);
  EXPECT_EQ(A().GeneralEventTaskData().Park.TaskIndex, (std::vector<int32_t>{1}));
  EXPECT_EQ(A().AreaVisitNum(), (std::array<int, 11>{3, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}));
  EXPECT_EQ(A().NewAreaList(), (std::vector<Area>{Area::Cafe}));
  // An event that would leave the data folder is refused wherever it comes from.
  A().SetLoadEventID("adv1/../../x");
  A().AddScenarioEvent("..\\so1_0001", Area::Park);
  EXPECT_EQ(A().LoadAdvEventID(), "");
  EXPECT_EQ(A().RunningScenarioEvents().size(), 1u);
  EXPECT_EQ(game->errors.size(), 2u);
}

TEST_F(Adventure, BrokenTablesAreErrorsWithFileAndLine) {
  struct Case {
    Sheet sheet;  // Num: the sub-event table
    std::string text;
    std::string message;
  };
  const std::string sub = "sub1_01,,公園,,adv1_s001" + std::string(20, ',') + "\n";
  const Case cases[] = {
      {Sheet::kouen_UT, "kouen1_UT_01,short\n", "AdventureTable1_01_kouen_UT:1:"},
      {Sheet::kouen_UT, SheetRow({{0, "kouen1_UT_01"}}) + "\n",
       "AdventureTable1_01_kouen_UT:2:"},  // a blank line is a broken row
      {Sheet::tosho_HT, SheetRow({{0, "tosho1_HT_01"}}) + SheetRow({{0, "tosho1_HT_01"}}),
       "AdventureTable1_01_tosho_HT:2: the row \"tosho1_HT_01\" is listed twice"},
      {Sheet::Num, sub + sub,
       "AdventureTableSub1_01_Sub:2: the sub event \"sub1_01\" is listed twice"},
      {Sheet::Num, "sub1_01,,公園\n", "AdventureTableSub1_01_Sub:1:"},
  };
  for (const Case& c : cases) {
    CopyFixtureTables(tables.path());
    WriteFile(c.sheet == Sheet::Num ? tables.path() / (AdventureMan::SubPath(0) + ".csv")
                                    : SheetFile(c.sheet),
              c.text);
    Boot();
    ASSERT_FALSE(game->errors.empty()) << c.message;
    EXPECT_NE(game->errors.front().find(c.message), std::string::npos) << game->errors.front();
  }
  // A missing sheet, and a missing miss row that a walk would need.
  CopyFixtureTables(tables.path());
  fs::remove(SheetFile(Sheet::zouki_UT));
  WriteFile(SheetFile(Sheet::suka_T), SheetRow({{0, "suka1_T_00"}, {3, "su1_9900"}}));
  Boot();
  ASSERT_EQ(game->errors.size(), 1u);
  EXPECT_NE(game->errors[0].find("AdventureTable1_01_zouki_UT: no such table"), std::string::npos);
  CopyFixtureTables(tables.path());
  WriteFile(SheetFile(Sheet::suka_T), SheetRow({{0, "suka1_T_00"}, {3, "su1_9900"}}));
  BootWithItems();
  EXPECT_EQ(game->errors.size(), 10u);  // misses 01 to 10
  A().SelectEvent(Area::GeneralShop);
  EXPECT_EQ(game->errors.size(), 10u);  // goods on sale: no miss needed
}

TEST(AdventureTables, EachPlaceHasItsSheets) {
  using A = AdventureMan;
  struct Case {
    Area area;
    bool cave;
    Sheet unique, general;
  };
  for (const Case& c : {Case{Area::Park, false, Sheet::kouen_UT, Sheet::kouen_HT},
                        Case{Area::Beach, false, Sheet::hamabe_UT, Sheet::hamabe_HT},
                        Case{Area::Beach, true, Sheet::doukutu_UT, Sheet::doukutu_HT},
                        Case{Area::Landfills, false, Sheet::haiki_UT, Sheet::haiki_HT},
                        Case{Area::LoadMaster, false, Sheet::suka_T, Sheet::suka_T},
                        Case{Area::GeneralShop, false, Sheet::zakka_T, Sheet::zakka_T},
                        Case{Area::Cafeteria, false, Sheet::shokudo_T, Sheet::shokudo_T},
                        Case{Area(12), false, Sheet::Num, Sheet::Num}}) {
    EXPECT_EQ(A::ConvAreaSheetName(c.area, true, c.cave), c.unique) << int(c.area);
    EXPECT_EQ(A::ConvAreaSheetName(c.area, false, c.cave), c.general) << int(c.area);
  }
  EXPECT_EQ(A::SheetPath(1, Sheet::suka_T), "Data/02Adventure/AdventureTable2_02_suka_T");
  EXPECT_EQ(A::SubPath(0), "Data/02Adventure/AdventureTableSub1_01_Sub");
}

}  // namespace
}  // namespace virir::test
