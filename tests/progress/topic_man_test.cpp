// The topic store: the tabs and their Pickup rule, sending and losing topics, the incoming
// topics' triggers, queue and start, the send counters, and what survives a restart.

#include "story_fixture.h"

namespace virir::test {
namespace {

using TopicState = ITopicStore::TopicState;
using Tab = TopicMan::SelectTab;

/// A table row of `n` cells from the cells that matter, by column.
std::string Row(size_t n, const std::vector<std::pair<int, std::string>>& cells) {
  Strings c(n);
  for (const auto& [column, text] : cells) c[size_t(column)] = text;
  std::string line;
  for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
  return line + "\n";
}

/// A topic row: its id, its type word, the row after which it is lost, and further cells.
std::string Topic(const std::string& id, const std::string& type, const std::string& lost = "",
                  std::vector<std::pair<int, std::string>> more = {}) {
  more.insert(more.begin(), {{0, id}, {1, id + "的名字"}, {3, type}, {14, lost}});
  return Row(20, more);
}

struct Topics : StoryTest {
  TopicMan& T() { return *game->topics; }
  void Sheet(const std::string& sheet, const std::string& rows) {
    WriteFile(tables.path() / ("Data/03Message/TopicTable1_" + sheet + "1.csv"), rows);
  }
  void Income(const std::string& rows) {
    WriteFile(tables.path() / "Data/03Message/IncomeTable1_bo1.csv", rows);
  }
  Strings Ids(Tab tab) {
    Strings ids;
    for (const auto& e : T().SelectList()[size_t(tab)]) ids.push_back(e->ID);
    return ids;
  }
  void Restart() {
    game.reset();
    game = std::make_unique<StoryGame>(saves.path(), tables.path());
    game->Continue();
  }
};

TEST_F(Topics, PickupListsKeyAndDeadlineTopicsOnceThenTheFiveNewestOthers) {
  // k1 is a key topic lost at the visit ahead, so also a deadline topic: listed once.
  Sheet("wo", Topic("k1", "キー", "ev1_0003") + Topic("g1", "汎用") + Topic("g2", "汎用") +
                  Topic("u1", "個別") + Topic("g3", "汎用") + Topic("g4", "汎用") +
                  Topic("g5", "汎用") + Topic("m1", "監視", "ev1_0003"));
  Boot();
  game->At("ev1_0002", "ev1_0003", TimeZone::Morning);
  for (const char* id : {"k1", "g1", "g2", "u1", "g3", "g4", "g5", "m1"}) T().AddStockTopic(id);
  EXPECT_EQ(Ids(Tab::Normal), (Strings{"g5", "g4", "g3", "u1", "g2", "g1", "k1"}));
  EXPECT_EQ(Ids(Tab::Quest), Strings{"m1"});
  EXPECT_EQ(Ids(Tab::Always), Strings{"t_always"});
  // Key, deadlines in tab order, then the newest five others; the always-topic never.
  EXPECT_EQ(Ids(Tab::Pickup), (Strings{"k1", "m1", "g5", "g4", "g3", "u1", "g2"}));
  const auto& pickup = T().SelectList()[size_t(Tab::Pickup)];
  EXPECT_EQ(pickup[0], T().SelectList()[size_t(Tab::Normal)].back());   // the very entry
  EXPECT_NE(pickup[2], T().SelectList()[size_t(Tab::Normal)].front());  // a copy
  EXPECT_TRUE(pickup[0]->IsDeadline);
  EXPECT_TRUE(T().IsHaveKeyTopic());
  EXPECT_EQ(T().GetSpriteName("m1"), "Topic_Quest");

  // Clearing a latest entry's mark in Pickup clears its home entry too.
  T().DeleteIsNew(int(Tab::Pickup), 2);
  EXPECT_FALSE(T().SelectList()[size_t(Tab::Normal)].front()->IsNew);
  T().DeleateIsNew(std::vector<int>{int(Tab::Normal), int(Tab::Quest)});
  EXPECT_FALSE(T().IsNewTopic(int(Tab::Pickup)));
  EXPECT_TRUE(T().IsNewTopic(int(Tab::Always)));
}

TEST_F(Topics, ASentTopicLeavesEveryTabButAnAlwaysTopicStays) {
  Sheet("wo", Topic("k1", "キー", "ev1_0003") + Topic("g1", "汎用"));
  Boot();
  game->At("ev1_0002", "ev1_0003", TimeZone::Morning);
  T().AddStockTopic("k1");
  T().AddStockTopic("g1");
  ASSERT_EQ(Ids(Tab::Pickup), (Strings{"k1", "g1"}));
  T().DeleteUsedTopic(int(Tab::Pickup), 0);  // a key topic with a deadline, sent from Pickup
  EXPECT_EQ(Ids(Tab::Normal), Strings{"g1"});
  EXPECT_EQ(Ids(Tab::Pickup), Strings{"g1"});
  EXPECT_EQ(T().GetTopicState("k1"), TopicState::Get);  // until its conversation ends
  T().DeleteUsedTopic(int(Tab::Normal), 0);             // from its own tab
  EXPECT_EQ(Ids(Tab::Pickup), Strings{});
  EXPECT_EQ(T().TopicGetList(), Strings{"t_always"});
  T().DeleteUsedTopic(int(Tab::Always), 0);
  EXPECT_EQ(Ids(Tab::Always), Strings{"t_always"});

  // Got again after its conversation: at the front with the new mark, its state kept.
  T().ProgressTopicState("g1", TopicState::Complete);
  T().AddStockTopic("k1");
  T().AddStockTopic("g1");
  EXPECT_EQ(Ids(Tab::Normal), (Strings{"g1", "k1"}));
  EXPECT_TRUE(T().SelectList()[size_t(Tab::Normal)][0]->IsNew);
  EXPECT_EQ(T().GetTopicState("g1"), TopicState::Complete);
  T().AddStockTopic("g1");  // listed already: nothing changes
  EXPECT_EQ(Ids(Tab::Normal), (Strings{"g1", "k1"}));

  // The tabs are stored (Pickup empty) and rebuilt after a restart.
  game->store->SaveAll();
  Restart();
  EXPECT_EQ(Ids(Tab::Normal), (Strings{"g1", "k1"}));
  EXPECT_EQ(Ids(Tab::Pickup), (Strings{"k1", "g1"}));
  EXPECT_EQ(T().GetTopicState("g1"), TopicState::Complete);
  EXPECT_TRUE(game->store->GetSaveData<Save::TopicData>()
                  ->SelectList->at(size_t(Tab::Pickup))
                  .TopicInfoList.empty());
}

TEST_F(Topics, TheDeletePassDropsLostTopicsAndKeepsAlwaysTopicsAndTopicsNeverLost) {
  Sheet("wo", Topic("a", "汎用", "ev1_0001") + Topic("b", "汎用", "ev1_0001") + Topic("c", "汎用") +
                  Topic("d", "汎用", "ev1_0024"));
  Sheet("wj", Row(20, {{0, "always"}, {3, "常設"}, {5, "1"}, {14, "ev1_0001"}}));
  Boot();
  game->At("ev1_0002", "ev1_0003", TimeZone::Morning);
  for (const char* id : {"a", "b", "c", "d"}) T().AddStockTopic(id);
  T().UpdateSelectList(false);
  EXPECT_EQ(Ids(Tab::Normal), (Strings{"d", "c", "b", "a"}));  // nothing dropped
  T().UpdateSelectList(true);
  EXPECT_EQ(Ids(Tab::Normal), (Strings{"d", "c"}));  // two lost in a row
  EXPECT_EQ(Ids(Tab::Always), Strings{"always"});
  for (const auto& e : T().SelectList()[size_t(Tab::Normal)]) EXPECT_FALSE(e->IsDeadline);
  EXPECT_EQ(T().TopicGetList(), (Strings{"always", "c", "d"}));
}

TEST_F(Topics, ACompletedTopicAdvancesItsQuestStepAndUnlocksItsStillAndVisit) {
  Sheet("wo", Topic("done", "個別", "",
                    {{15, "q1_0100"}, {16, "still1_topic"}, {17, "menkai1_ID_0002"}}));
  Income(Row(16, {{0, "bo1_0009"}, {3, "監視"}, {8, "q1_0100"}, {15, "浜辺"}}));
  Boot();
  T().AddStockTopic("done");
  T().ProgressTopicState("done", TopicState::Complete);
  EXPECT_TRUE(game->quests->IsComplete("q1_0100"));
  EXPECT_TRUE(TownDouble::Has("still:still1_topic"));
  EXPECT_EQ(game->visits->GetVisitState("menkai1_ID_0002"), VisitTableMan::VisitState::CanRequest);
  // The step told the store, which queued the incoming topic of that step; its end opens a place.
  EXPECT_EQ(T().IncomeWaitList(), std::deque<std::string>{"bo1_0009"});
  T().ProgressIncomeState("bo1_0009", TopicState::Complete);
  EXPECT_GT(TownDouble::Areas()[size_t(AdventureArea::Beach)], -2);  // open
  // States never go back.
  T().ProgressTopicState("done", TopicState::Get);
  EXPECT_EQ(T().GetTopicState("done"), TopicState::Complete);
  EXPECT_EQ(T().GetTopicState("nothing"), TopicState::Num);
}

TEST_F(Topics, ATriggerQueuesTheFirstOpenRowAndTheMessengerStartsItWhenFree) {
  Income(Row(16, {{0, "bo1_0001"}, {3, "シナリオ"}, {5, "ev1_0000"}, {6, "2"}}) +
         Row(16, {{0, "bo1_0002"}, {3, "シナリオ"}, {5, "ev1_0000"}}) +
         Row(16, {{0, "bo1_0003"}, {3, "差し入れ"}, {9, "gift_a"}}));
  Boot();
  game->At("ev1_0000", "", TimeZone::Morning);
  ASSERT_TRUE(game->scenario->CheckCommandProc(false));
  game->scenario->CheckEventEndProc(true);  // ev1_0000 completes, intimacy 0
  EXPECT_EQ(T().IncomeWaitList(), std::deque<std::string>{"bo1_0002"});
  game->scenario->AddShortIntimacy(2);  // the first row's intimacy is reached now
  T().NoticeReceiveNotMonitor("gift_a");
  T().NoticeReceiveNotMonitor("gift_a");  // fired already
  EXPECT_EQ(T().IncomeWaitList(), (std::deque<std::string>{"bo1_0002", "bo1_0001", "bo1_0003"}));

  // One a frame, only while no conversation plays and the topic list is closed.
  game->town->choosing = true;
  game->Step();
  EXPECT_EQ(game->town->conversing, "");
  game->town->choosing = false;
  game->Step();
  EXPECT_EQ(game->town->conversing, "bo1_0002");
  EXPECT_TRUE(T().StartThanksTopic());
  game->Step();
  EXPECT_EQ(T().IncomeWaitList().size(), 2u);  // the conversation is in progress

  // Saved with the others queued: they queue again in table order, the one talking does not;
  // this messenger is free after the restart and starts the first of them.
  game->store->SaveAll();
  Restart();
  EXPECT_EQ(game->town->conversing, "bo1_0001");
  EXPECT_EQ(T().IncomeWaitList(), std::deque<std::string>{"bo1_0003"});
  EXPECT_EQ(T().GetTopicState("bo1_0002"), TopicState::ConversationMiddle);
}

TEST_F(Topics, ASendCounterFiresItsRowAtItsCountAndStartsAgain) {
  Sheet("wo", Topic("s", "汎用", "", {{18, "cnt"}}) + Topic("s2", "汎用", "", {{18, "cnt2"}}));
  Income(Row(16, {{0, "bo1_0001"}, {10, "cnt"}, {11, "2"}}) +
         Row(16, {{0, "bo1_0002"}, {10, "cnt2"}}));
  Boot();
  const auto sends = [&](const std::string& id, int n) {
    for (int i = 0; i < n; ++i) T().AddTopicSendNum(id);
    return T().IncomeWaitList().size();
  };
  EXPECT_EQ(sends("s", 1), 0u);
  EXPECT_EQ(sends("s", 1), 1u);  // the second send fires, and the count starts again
  EXPECT_EQ(T().SendCounts().at("cnt"), 0);
  EXPECT_EQ(sends("s", 2), 2u);     // a counter row fires again and again
  EXPECT_EQ(sends("s2", 1), 3u);    // an empty count fires at the first send
  T().SendCounts().at("cnt") = -1;  // a branch has read it
  EXPECT_EQ(sends("s", 1), 3u);
  EXPECT_EQ(T().SendCounts().at("cnt"), 0);
  sends("s", 1);
  EXPECT_EQ(T().SendCounts().at("cnt"), 1);
  game->store->SaveAll();
  Restart();
  EXPECT_EQ(T().SendCounts().at("cnt"), 1);
  EXPECT_EQ(T().SendCounts().at("cnt2"), 0);
}

TEST_F(Topics, BrokenTablesNameTheFileAndLine) {
  const struct {
    std::string sheet, rows, file, says;
  } cases[] = {
      {"wo", Topic("a", "汎用") + "short,row\n", "TopicTable1_wo1", ":2"},
      {"wu", Topic("a", "汎用") + Topic("a", "個別"), "TopicTable1_wu1", "listed twice"},
      {"bo", "bo1_0001,short\n", "IncomeTable1_bo1", ":1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SetUp();
    if (c.sheet == "bo")
      Income(c.rows);
    else
      Sheet(c.sheet, c.rows);
    Boot();
    ASSERT_FALSE(game->errors.empty());
    EXPECT_NE(game->errors[0].find(c.file), std::string::npos) << game->errors[0];
    EXPECT_NE(game->errors[0].find(c.says), std::string::npos) << game->errors[0];
  }
}

}  // namespace
}  // namespace virir::test
