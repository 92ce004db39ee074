/*
 * Pins down the in-memory rules and the JSON form of the save records. The bit-packed lists come
 * first, since records hold them as members; then ToJson and FromJson are run against exact texts,
 * because the member order, the escapes and the defaults are all part of the stored format.
 * Reading lays a text over a record that already has its defaults, and reports through JsonRead
 * whether the text parsed and how many values were rejected. The last test covers lists that grow
 * when they are used.
 */
#include "save/chara_records.h"
#include "save/record_json.h"
#include "save/system_records.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

using saved::MonitorQuestMan::QuestProgress;

TEST(SaveBitFlag, PacksFlagsIntoSignedWordsAndGrowsOnRead) {
  SaveBitFlag f;
  // Even a read grows the list to reach its index: 100 / 32 is 3, so words 0 to 3 are added as
  // zeros.
  EXPECT_FALSE(f.GetFlag(100));
  EXPECT_EQ(f.FlagList, (std::vector<int32_t>{0, 0, 0, 0}));
  f.SetFlag(31, true);
  f.SetFlag(32, true);
  // Flag 31 is the sign bit of word 0, which alone gives the smallest int32. Flag 32 is bit 0 of
  // word 1.
  EXPECT_EQ(f.FlagList[0], -2147483647 - 1);
  EXPECT_EQ(f.FlagList[1], 1);
  f.SetFlag(31, false);
  EXPECT_EQ(f.FlagList[0], 0);
  EXPECT_FALSE(f.GetFlag(-1));
  SaveBitFlag all(true);
  // The constructor's value fills the words added later: flag 40 needs two, and a word with all
  // bits set is -1.
  EXPECT_TRUE(all.GetFlag(40));
  EXPECT_EQ(all.FlagList, (std::vector<int32_t>{-1, -1}));
}

TEST(SaveBitCount, ClampsAndPlacesFourBitCounters) {
  SaveBitCount c;
  // Four bits hold 15 at most, so 20 is clamped. Counter 3 starts at bit 3 * 4 = 12.
  c.SetCount(3, 20);
  EXPECT_EQ(c.CountList, (std::vector<int32_t>{15 << 12}));
  EXPECT_EQ(c.GetCount(3), 15);
  c.SetCount(7, 9);  // bits 28 to 31: the word turns negative
  EXPECT_EQ(c.CountList[0], static_cast<int32_t>(0x9000F000u));
  EXPECT_EQ(c.GetCount(7), 9);
  c.SetCount(3, -4);
  EXPECT_EQ(c.GetCount(3), 0);
  // A word holds eight counters, so number 8 is the first of a second word, and reading it adds
  // that word.
  EXPECT_EQ(c.GetCount(8), 0);
  EXPECT_EQ(c.CountList.size(), 2u);
  // With eight bits per counter the limit is 255, and counter 1 starts at bit 8.
  SaveBitCount wide(8);
  wide.SetCount(1, 300);
  EXPECT_EQ(wide.CountList, (std::vector<int32_t>{255 << 8}));
}

TEST(RecordJson, WritesCompactMembersInOrderWithBlanksEscaped) {
  Save::PlayerTag tag;
  tag.LastName = "a , b / c";
  tag.FirstName = "\"q\"\\\n";
  tag.PlayerCommandString = std::string("\xff") + "歸";
  EXPECT_EQ(ToJson(tag),
            R"({"LastName":"a\u0020,\u0020b\u0020/\u0020c","FirstName":"\"q\"\\\u000a",)"
            R"("PlayerCommandString":"\ufffd歸","HisCommandString":""})");
  Save::PlayerTag back;
  ASSERT_TRUE(FromJson(ToJson(tag), back).parsed);
  EXPECT_EQ(back.LastName, tag.LastName);
  EXPECT_EQ(back.FirstName, tag.FirstName);
}

TEST(RecordJson, NewScenarioHasItsStoredDefaults) {
  Save::Scenario s;
  EXPECT_EQ(ToJson(s),
            R"({"ScenarioID":"","AreaVisitNumArray":[-2,-2,-2,-2,-2,-2,-2,-2,-2,-2,-2],)"
            R"("NewAreaList":[],"TimeZone":2,"IntimacyPoint":0,"ScenarioFlags":[{"CountList":[]},)"
            R"({"CountList":[]}],"InProgressRange":"","IsCategoryEventPlay":false,)"
            R"("IsNextNoticePlay":false,"ScenarioState":0,"IsEndlessDialog":false})");
  EXPECT_FALSE(s.IsSave());
}

TEST(RecordJson, ReadingOverlaysOnlyWhatTheTextNames) {
  Save::Scenario s;
  JsonRead r = FromJson(R"({"ScenarioID":"ev1_0561","AreaVisitNumArray":[3,-2],"Unknown":[1],)"
                        R"("IntimacyPoint":1.5,"TimeZone":0})",
                        s);
  ASSERT_TRUE(r.parsed);
  // A member the record does not know is skipped without counting as rejected.
  EXPECT_EQ(r.rejected, 0);
  EXPECT_EQ(s.ScenarioID, "ev1_0561");
  EXPECT_EQ(*s.AreaVisitNumArray, (std::vector<int32_t>{3, -2}));  // the stored length
  EXPECT_EQ(s.IntimacyPoint, 1.5f);
  EXPECT_EQ(s.TimeZone, TimeZone::Morning);
  EXPECT_EQ(s.ScenarioFlags->size(), 2u);  // not named: the default stays
  EXPECT_EQ(At(*s.AreaVisitNumArray, 5), nullptr);
  EXPECT_TRUE(s.IsSave());
}

TEST(RecordJson, RejectsValuesThatDoNotFitTheirMembers) {
  // These texts are all well-formed JSON, so parsed stays true and only the count of rejected
  // values tells of the trouble. Among the numbers, 1e300 is beyond a float and 4294967296, which
  // is 2^32, beyond an int32.
  struct Case {
    const char* json;
    int rejected;
  } cases[] = {
      {R"({"TimeZone":7})", 1},                // no such time of day
      {R"({"ScenarioState":-1})", 1},          // nor state
      {R"({"NewAreaList":[0,10,11,99]})", 1},  // Num is a name; 99 is not
      {R"({"ScenarioID":5})", 1},
      {R"({"IntimacyPoint":1e300})", 1},
      {R"({"AreaVisitNumArray":[4294967296]})", 1},
      {R"({"AreaVisitNumArray":{}})", 1},
      {R"({"ScenarioFlags":[{"CountList":"x"}]})", 1},
  };
  for (const Case& c : cases) {
    Save::Scenario s;
    JsonRead r = FromJson(c.json, s);
    EXPECT_TRUE(r.parsed) << c.json;
    EXPECT_EQ(r.rejected, c.rejected) << c.json;
    EXPECT_EQ(s.TimeZone, TimeZone::Night) << c.json;
    EXPECT_EQ(s.ScenarioState, SysDef::ScenarioState::NORMAL) << c.json;
  }
}

TEST(RecordJson, TextThatDoesNotParseChangesNothing) {
  // A hundred nested arrays are valid JSON but deeper than the reader accepts.
  std::string deep = std::string(100, '[') + std::string(100, ']');
  for (std::string bad :
       {std::string(R"({"ScenarioID":"x")"), std::string("[]"), std::string(""),
        std::string("{\"ScenarioID\":\"\xff\"}"), "{\"ScenarioID\":\"x\",\"d\":" + deep + "}"}) {
    Save::Scenario s;
    JsonRead r = FromJson(bad, s);
    EXPECT_FALSE(r.parsed) << bad;
    EXPECT_FALSE(r.error.empty());
    // In several of these texts ScenarioID comes before the fault, yet it stays empty: nothing is
    // assigned until the whole text has parsed. Invalid UTF-8 is refused here, although ToJson
    // replaces it when writing.
    EXPECT_EQ(s.ScenarioID, "");
  }
}

TEST(RecordJson, CopiesShareListsBitSetsAndNestedObjects) {
  auto stored = std::make_shared<Save::TopicData>();
  // Clone copies the record but not what its pointers lead to. Changes made through the copy's
  // lists therefore show in the stored record, while plain members such as ScenarioID below are
  // separate.
  auto copy = std::static_pointer_cast<Save::TopicData>(stored->Clone());
  copy->TopicList->push_back("t1");
  copy->IncomeTopicFlags->SetCount(0, 3);
  (*copy->SelectList)[0].TopicInfoList.emplace_back();
  EXPECT_EQ(stored->TopicList->size(), 1u);
  EXPECT_EQ(stored->IncomeTopicFlags->GetCount(0), 3);
  EXPECT_EQ((*stored->SelectList)[0].TopicInfoList.size(), 1u);

  auto scenario = std::make_shared<Save::Scenario>();
  scenario->IsUpdate = true;
  auto scopy = std::static_pointer_cast<Save::Scenario>(scenario->Clone());
  scopy->ScenarioID = "ev1_0001";
  scopy->IntimacyPoint = 3;
  EXPECT_EQ(scenario->ScenarioID, "");
  EXPECT_EQ(scenario->IntimacyPoint, 0);
  EXPECT_TRUE(scopy->IsUpdate);
}

TEST(RecordJson, DictionariesTravelAsCompanionTexts) {
  Save::AdventureData a;
  a.RunningScenarioEvents->Add("ev b", AdventureArea::Beach);
  a.SelectCafeList->Add("cafe1", 2);
  std::string json = ToJson(a);
  std::string start =
      R"({"_RunningScenarioEventsJson":"{\"_KeyList\":[\"ev\\u0020b\"],\"_ValueList\":[4]}")";
  EXPECT_EQ(json.substr(0, start.size()), start);

  Save::AdventureData back;
  JsonRead r = FromJson(json, back);
  EXPECT_EQ(r.rejected, 0);
  ASSERT_EQ(back.RunningScenarioEvents->Count(), 1u);
  EXPECT_EQ(*back.RunningScenarioEvents->TryGetValue("ev b"), AdventureArea::Beach);
  EXPECT_EQ(*back.SelectCafeList->TryGetValue("cafe1"), 2);
  EXPECT_EQ(back.RunningSubEvents->Count(), 0u);

  // Three keys and two values pair up to two; a repeated key leaves the dictionary empty.
  Save::AdventureData uneven;
  FromJson(R"({"_SelectCafeListJson":"{\"_KeyList\":[\"a\",\"b\",\"c\"],\"_ValueList\":[1,2]}"})",
           uneven);
  EXPECT_EQ(uneven.SelectCafeList->Count(), 2u);
  Save::AdventureData repeated;
  r = FromJson(R"({"_SelectCafeListJson":"{\"_KeyList\":[\"a\",\"a\"],\"_ValueList\":[1,2]}"})",
               repeated);
  EXPECT_EQ(repeated.SelectCafeList->Count(), 0u);
  EXPECT_EQ(r.rejected, 1);
}

TEST(RecordJson, NewAdventureDataHasEightEmptyDecks) {
  Save::AdventureData a;
  EXPECT_EQ(ToJson(a),
            R"({"_RunningScenarioEventsJson":"{\"_KeyList\":[],\"_ValueList\":[]}",)"
            R"("_RunningSubEventsJson":"{\"_KeyList\":[],\"_ValueList\":[]}",)"
            R"("_SelectCafeListJson":"{\"_KeyList\":[],\"_ValueList\":[]}","SelectShopList":[],)"
            R"("SubEventFlags":{"CountList":[]},"GeneralEventTask":{"CreatedEpSeparate":-1,)"
            R"("Park":{"TaskIndex":[]},"Cafe":{"TaskIndex":[]},"Farm":{"TaskIndex":[]},)"
            R"("Library":{"TaskIndex":[]},"Beach":{"TaskIndex":[]},"Cave":{"TaskIndex":[]},)"
            R"("WoodedArea":{"TaskIndex":[]},"Landfills":{"TaskIndex":[]}}})");
  // An empty companion text means an empty dictionary and is not counted as rejected.
  Save::AdventureData empty_texts;
  EXPECT_EQ(FromJson(R"({"_RunningScenarioEventsJson":"","_SelectCafeListJson":""})", empty_texts)
                .rejected,
            0);
}

TEST(RecordJson, GalleryInfoWithAnEmptyVisitTextReadsEmpty) {
  Save::GalleryData g;
  g.Duv->VisitFlag->Add("v1", 1);
  g.Duv->StillFlag->SetFlag(2, true);
  Save::GalleryData back;
  FromJson(ToJson(g), back);
  EXPECT_EQ(*back.Duv->VisitFlag->TryGetValue("v1"), 1);
  EXPECT_TRUE(back.Duv->StillFlag->GetFlag(2));
  // The addresses must match: GetCharacterInfo gives access to the member itself, so changes made
  // through it reach the record.
  EXPECT_EQ(&back.GetCharacterInfo(UIDef::Chara::Duv), &*back.Duv);
  Save::GalleryData none;
  FromJson(R"({"Zududi":{"_VisitJson":""}})", none);
  EXPECT_EQ(none.Zududi->VisitFlag->Count(), 0u);
  EXPECT_EQ(ToJson(*std::make_shared<Save::SystemAllowance>()), "{}");
}

TEST(Records, GrowTheirListsOnUse) {
  Save::MonitorQuestData q;
  // Asking for list 2, entry 3 grows the outer list to three and only that inner list to four. The
  // lists passed over stay empty, and new entries start as NotRun.
  q.GetQuestData(2, 3);
  ASSERT_EQ(q.QuestDataList->size(), 3u);
  EXPECT_TRUE((*q.QuestDataList)[0].QuestList.empty());
  EXPECT_EQ((*q.QuestDataList)[2].QuestList.size(), 4u);
  EXPECT_EQ((*q.QuestDataList)[2].QuestList[3].Progress, QuestProgress::NotRun);
  q.SetQuestData(0, 0, QuestProgress::Wait, 2);
  EXPECT_EQ(q.GetQuestData(0, 0)->DayCount, 2);
  // A negative index cannot be grown to, so the answer is null.
  EXPECT_EQ(q.GetQuestData(-1, 0), nullptr);

  Save::TopicData t;
  // Index 4 grows the list to five entries, with zeros in the gap. The later call for index 1
  // fills one of them without resizing.
  t.AddSendCountList(4, 7);
  t.AddSendCountList(1, 2);
  EXPECT_EQ(*t.SendCountList, (std::vector<int32_t>{0, 2, 0, 0, 7}));
}

}  // namespace
}  // namespace virir
