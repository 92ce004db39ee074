/*
 * Feeds personality and ending points into a fresh MainSystem through its Add operations, then
 * reads them back from Accum(), from the Accumulation record and through the IsTop tests and
 * draws. The game's points and the record's are one object, so an addition shows in the record at
 * once, and the record's IsUpdate flag tells whether it counted as a change. Additions accumulate,
 * so a case that needs known totals builds its own PointsGame. A value outside an enumeration
 * throws, while a saved list that is too short is reported through the world's error callback.
 */
#include "flow/main_system.h"

#include "core/content_error.h"
#include "flow_fixture.h"
#include "save/chara_records.h"

#include <gtest/gtest.h>

#include <set>

namespace virir::test {
namespace {

using M = MainSystem;

/// A new game whose points are the Accumulation record's, nothing marked.
struct PointsGame : FlowGame {
  // NewGame comes first because the initializer's pass takes the points from the records in place
  // when it runs.
  PointsGame() {
    NewGame();
    Step();
    Initialize();
  }
  bool Marked() { return store->GetSaveData<Save::Accumulation>()->IsUpdate; }
  // These calls add to the totals, so the totals equal the arguments only in a game that has no
  // points yet. The shares that the cases state are those left after the last 2Kou addition.
  void Set3Kan2Kou(std::vector<float> kan, std::vector<float> kou) {
    for (size_t i = 0; i < kan.size(); ++i) main->AddAccum3Kan(M::Persona3Kan(i), kan[i]);
    for (size_t i = 0; i < kou.size(); ++i) main->AddAccum2Kou(M::Persona2Kou(i), kou[i]);
  }
};

TEST(PersonalityPoints, CombinedSharesAreThirtyTwoBitFloatsInTheStatedOrder) {
  struct Case {
    std::vector<float> kan, kou, shares;
  };
  // The largest 32-bit integer, 2147483647, has no exact float and rounds up to 2147483648, so
  // both limits have the same magnitude here.
  const float top = 2147483648.0f;  // the 32-bit limits, as floats
  // A share is 100 times the 3Kan part times the 2Kou part, cut to a whole number: 2/4 x 3/4 gives
  // 37.5 and so 37, 1/4 x 1/4 gives 6.25 and so 6. The list runs through both 2Kou types for one
  // 3Kan type before it moves to the next.
  const Case cases[] = {
      {{2, 1, 1}, {3, 1}, {37, 12, 18, 6, 18, 6}},
      // (1e8 + 4) + 4 is 1e8 in floats; summed the other way, or in doubles, the first share
      // is 99.999992 and truncates to 99.
      {{1e8f, 4, 4}, {1, 0}, {100, 0, 0, 0, 0, 0}},
      // No 3Kan points: 0 / 0 is not a number, which counts as 0.
      {{0, 0, 0}, {3, 1}, {0, 0, 0, 0, 0, 0}},
      // A zero sum of nonzero points: infinities go to the limits, inf x 0 to 0.
      {{1, -1, 0}, {1, 0}, {top, 0, -top, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    PointsGame game;
    game.Set3Kan2Kou(c.kan, c.kou);
    EXPECT_EQ(game.main->Accum().Point3Kan2Kou, c.shares) << c.kan[0];
  }
}

TEST(PersonalityPoints, EachAdditionIsStoredButNoneChangesNothing) {
  PointsGame game;
  M& m = *game.main;
  m.AddAccum3Kan(M::Persona3Kan::None, 5);
  m.AddAccum2Kou(M::Persona2Kou::None, 5);
  m.AddAccumJung(M::PersonaJung::None, 5);
  m.AddJungPoint(M::PersonaJung::None);
  m.AddAccum2Type(M::Persona2Type::None, 5);
  m.AddAccumAction(M::PersonaAction::None, 5);
  m.AddEndingPoint(M::EndingPoint::None, 5);
  // None is accepted and ignored: it neither throws nor marks the record, so no save is caused by
  // it.
  EXPECT_FALSE(game.Marked());
  EXPECT_EQ(m.Accum().Pers3Kan, (std::vector<float>{0, 0, 0}));

  m.AddAccum2Kou(M::Persona2Kou::Introvert, 1);
  EXPECT_TRUE(game.Marked());
  EXPECT_EQ(m.Accum().Point3Kan2Kou, std::vector<float>(6));  // no 3Kan points yet
  m.AddAccumJung(M::PersonaJung::IntroIntuition, 2);
  m.AddJungPoint(M::PersonaJung::ExtroSensation);
  m.AddAccum2Type(M::Persona2Type::Romance, 1);
  m.AddAccumAction(M::PersonaAction::NoProvoking, 1);
  m.AddEndingPoint(M::EndingPoint::C, 1);
  const M::AccumInfo& stored = *game.store->GetSaveData<Save::Accumulation>()->Accum;
  // Compares addresses, not values: if the game held a copy, later additions would not reach the
  // record that gets saved.
  EXPECT_EQ(&stored, &m.Accum());
  EXPECT_EQ(stored.Pers2Kou, (std::vector<float>{0, 1}));
  // AddAccumJung and AddJungPoint feed separate lists, PersJung and PointJung. The positions also
  // pin the order of the types: IntroIntuition is index 5 and ExtroSensation index 2.
  EXPECT_EQ(stored.PersJung, (std::vector<int32_t>{0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(stored.PointJung, (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(stored.Pers2Type, (std::vector<float>{0, 1}));
  EXPECT_EQ(stored.PersAction, (std::vector<float>{0, 0, 0, 1}));
  EXPECT_EQ(stored.EndingPoints, (std::vector<float>{0, 0, 1}));
}

TEST(PersonalityPoints, TestsCountEveryTiedTypeAsTop) {
  PointsGame game;
  M& m = *game.main;
  // A fresh record: everything is tied at 0.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(m.IsTop(M::Persona3Kan(i)));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(m.IsTop(M::PersonaJung(i)));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(m.IsTop(M::PersonaAction(i)));
  EXPECT_FALSE(m.IsTop(M::Persona3Kan::None));
  EXPECT_FALSE(m.IsTop(M::PersonaJung::None));

  m.AddEndingPoint(M::EndingPoint::A, 2);
  m.AddEndingPoint(M::EndingPoint::B, 2);
  m.AddEndingPoint(M::EndingPoint::C, 1);
  m.AddAccum2Type(M::Persona2Type::Truth, 1);
  m.AddAccum2Type(M::Persona2Type::Romance, 1);
  m.AddAccumAction(M::PersonaAction::Doubt, 2);
  m.AddAccumAction(M::PersonaAction::NoDoubt, 1);
  m.AddAccum3Kan(M::Persona3Kan::Sensation, 1);
  m.AddAccum2Kou(M::Persona2Kou::Introvert, 1);
  // The actions are ranked in two pairs, not as four: Provoking has 0 points against Doubt's 2 and
  // is still top, because its one rival, NoProvoking, also has 0.
  const std::pair<bool, bool> cases[] = {
      {m.IsTop(M::EndingPoint::A), true},
      {m.IsTop(M::EndingPoint::B), true},
      {m.IsTop(M::EndingPoint::C), false},
      {m.IsTop(M::EndingPoint::None), false},
      {m.IsTop(M::Persona2Type::Truth), true},
      {m.IsTop(M::Persona2Type::Romance), true},
      {m.IsTop(M::Persona2Type::None), false},
      {m.IsTop(M::PersonaAction::Doubt), true},
      {m.IsTop(M::PersonaAction::NoDoubt), false},
      {m.IsTop(M::PersonaAction::Provoking), true},
      {m.IsTop(M::PersonaAction::NoProvoking), true},
      {m.IsTop(M::PersonaAction::None), false},
      {m.IsTop(M::Persona3Kan::Sensation), true},
      {m.IsTop(M::Persona3Kan::Emotion), false},
      {m.IsTop(M::Persona2Kou::Introvert), true},
      {m.IsTop(M::Persona2Kou::Extrovert), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
  EXPECT_EQ(m.IsTopActionDoubt(), M::PersonaAction::Doubt);
}

TEST(PersonalityPoints, TheTopOperationsDrawOneOfTheTiedTypes) {
  PointsGame game;
  M& m = *game.main;
  m.AddAccum3Kan(M::Persona3Kan::Emotion, 1);
  m.AddAccum3Kan(M::Persona3Kan::Intuition, 1);
  m.AddEndingPoint(M::EndingPoint::C, 1);
  std::set<M::Persona3Kan> kan;
  std::set<M::PersonaAction> provoking;
  std::set<M::EndingPoint> ending;
  // A tie is broken by a draw, so one call proves little. With two tied types and even draws, the
  // chance that 64 rounds miss one of them is 2 in 2^64.
  for (int i = 0; i < 64; ++i) {
    kan.insert(m.IsTop3Kan());
    provoking.insert(m.IsTopActionProvoking());
    ending.insert(m.IsTopEndingPoint());
  }
  EXPECT_EQ(kan, (std::set{M::Persona3Kan::Emotion, M::Persona3Kan::Intuition}));
  EXPECT_EQ(provoking, (std::set{M::PersonaAction::Provoking, M::PersonaAction::NoProvoking}));
  EXPECT_EQ(ending, std::set{M::EndingPoint::C});
}

TEST(PersonalityPoints, DirectJungAdditionsCountUpToTheLeastFedType) {
  struct Case {
    int pers_jung;             // every PersJung value
    int extro_emotion_direct;  // direct additions; ExtroSensation has five
    M::PersonaJung top;
  };
  // Shares from 3Kan 2, 1, 1 and 2Kou 3, 1: ExtroEmotion 37, ExtroSensation 18.
  const Case cases[] = {
      {3, 0, M::PersonaJung::ExtroSensation},  // 37 against 18 + 3 x 20
      {0, 0, M::PersonaJung::ExtroEmotion},    // any zero cancels every bonus
      {10, 3, M::PersonaJung::ExtroEmotion},   // 37 + 60 against 18 + 60: at most 3 count
      {1, 1, M::PersonaJung::ExtroEmotion},    // 37 + 20 against 18 + 20
  };
  // Each direct addition that counts is worth 20 on top of the share, and the number that counts
  // is limited both by PersJung and by 3. In the last case PersJung is 1, so ExtroSensation's five
  // additions count once: 18 + 20 = 38 loses to 37 + 20 = 57.
  for (const Case& c : cases) {
    PointsGame game;
    M& m = *game.main;
    game.Set3Kan2Kou({2, 1, 1}, {3, 1});
    for (int i = 0; i < 6; ++i) m.AddAccumJung(M::PersonaJung(i), c.pers_jung);
    for (int i = 0; i < 5; ++i) m.AddJungPoint(M::PersonaJung::ExtroSensation);
    for (int i = 0; i < c.extro_emotion_direct; ++i) m.AddJungPoint(M::PersonaJung::ExtroEmotion);
    EXPECT_EQ(m.IsTopJung(), c.top) << c.pers_jung;
    // The totals differ in these cases, so IsTop must hold for the winner and fail for the other
    // five types.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.IsTop(M::PersonaJung(i)), M::PersonaJung(i) == c.top);
  }
}

TEST(PersonalityPoints, AValueOutsideItsEnumerationIsBrokenContent) {
  PointsGame game;
  M& m = *game.main;
  EXPECT_THROW(m.AddAccum3Kan(M::Persona3Kan(7), 1), ContentError);
  // None is a legal argument that does nothing, so -1 throwing here also shows that None is not
  // -1.
  EXPECT_THROW(m.AddEndingPoint(M::EndingPoint(-1), 1), ContentError);
  EXPECT_THROW((void)m.IsTop(M::PersonaJung(9)), ContentError);
  EXPECT_FALSE(game.Marked());
}

TEST(PersonalityPoints, AShortSavedListIsReadAsZerosAndNeverWrittenPast) {
  PointsGame game;
  auto& accum = *game.store->GetSaveData<Save::Accumulation>()->Accum;
  accum.Pers3Kan = {5};
  accum.PersJung.clear();
  accum.Point3Kan2Kou = {1, 2};
  // Intuition is index 2 and the list has one element. The addition is dropped with a reported
  // error that names the list, and the list is not grown to fit.
  game.main->AddAccum3Kan(M::Persona3Kan::Intuition, 1);
  ASSERT_EQ(game.errors.size(), 1u);
  EXPECT_NE(game.errors[0].find("Pers3Kan"), std::string::npos);
  EXPECT_EQ(accum.Pers3Kan, std::vector<float>{5});
  game.main->AddAccum2Kou(M::Persona2Kou::Extrovert, 1);
  // The missing 3Kan values read as 0, so Emotion has 5 of 5 and Extrovert 1 of 1, which makes the
  // first share 100. The two stored slots are refreshed and the other four shares are not
  // appended.
  EXPECT_EQ(accum.Point3Kan2Kou, (std::vector<float>{100, 0}));
  EXPECT_EQ(game.main->IsTop3Kan(), M::Persona3Kan::Emotion);
  // An empty PersJung counts as zeros, which allows no bonus, so the share of 100 decides.
  EXPECT_EQ(game.main->IsTopJung(), M::PersonaJung::ExtroEmotion);
}

}  // namespace
}  // namespace virir::test
