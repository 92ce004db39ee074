/*
 * Checks the container helpers: the map that keeps insertion order, the list helpers that draw
 * from the world's random generator, and the deque calls on a plain vector. The random tests need
 * a WorldFixture alive, and they predict its draws with a second generator on the same seed, 1.
 * Draws must therefore stay equal in number, order and range on both sides.
 */
#include "core/deque.h"
#include "core/dictionary_extensions.h"
#include "core/list_ex.h"

#include "../engine/scene/fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace virir::test {
namespace {

TEST(OrderedMap, KeyPositionsFollowTheFirstAdd) {
  OrderedMap<std::string, int> d;
  for (const char* k : {"c", "a", "b"}) d.Add(k, 0);
  EXPECT_EQ(DictionaryExtensions::KeyToIndex(d, std::string("b")), 2);
  EXPECT_EQ(DictionaryExtensions::KeyToIndex(d, std::string("z")), -1);
  // Updating an existing key changes its value and leaves its place: "a" stays at 1, while the new
  // "n" goes to the end at 3.
  DictionaryExtensions::AddOrUpdate(d, std::string("a"), 5);
  EXPECT_EQ(DictionaryExtensions::KeyToIndex(d, std::string("a")), 1);
  EXPECT_EQ(d.at("a"), 5);
  DictionaryExtensions::AddOrUpdate(d, std::string("n"), 1);
  EXPECT_EQ(DictionaryExtensions::KeyToIndex(d, std::string("n")), 3);
  std::string order;
  for (const auto& [k, v] : d) order += k;
  EXPECT_EQ(order, "cabn");
  EXPECT_THROW(d.Add("c", 1), std::invalid_argument);
  // Removal closes the gap, so "n" moves from 3 to 2.
  d.Remove("c");
  EXPECT_EQ(d.IndexOf("n"), 2);
  d.clear();
  d["n"] = 1;
  EXPECT_EQ(d.IndexOf("n"), 0);
}

TEST(ListEx, AddUniqueAppendsOnlyNewElements) {
  std::vector<int> v{1, 2};
  ListEx::AddUnique(v, 2);
  ListEx::AddUnique(v, 3);
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
}

TEST(ListEx, ShuffleDrawsOncePerElementFromTheWorld) {
  WorldFixture f;
  std::vector<int> v{0, 1, 2, 3, 4};
  // The same draws, made by hand on a generator with the world's seed.
  Random rng(1);
  std::vector<int> expected = v;
  // The partner comes from the whole list, not just the part still ahead, so a different shuffle
  // scheme would fail here even with the same seed.
  for (int i = 0; i < 5; ++i) std::swap(expected[size_t(i)], expected[size_t(rng.Range(0, 5))]);
  ListEx::Shuffle(v);
  EXPECT_EQ(v, expected);
  std::vector<int> empty;
  ListEx::Shuffle(empty);
  EXPECT_EQ(f.world->Rng().Next(), rng.Next());  // nothing drawn for the empty list
}

TEST(ListEx, PopRandomRemovesTheFirstEqualElement) {
  WorldFixture f;
  struct Rec {
    int a;
    std::string b;
    bool operator==(const Rec&) const = default;
  };
  std::vector<Rec> v{{1, "x"}, {2, "y"}, {1, "x"}};
  v[2].b = "x";
  // Force the draw onto the last element: find a seed's first draw by hand.
  Random probe(1);
  const int first = probe.Range(0, 3);
  const Rec drawn = ListEx::pop_random(v);
  // Draws 0 and 2 both give {1, "x"}. Removal goes by equality, so even for draw 2 the element at
  // 0 goes and {2, "y"} moves to the front.
  EXPECT_EQ(drawn, (first == 1 ? Rec{2, "y"} : Rec{1, "x"}));
  ASSERT_EQ(v.size(), 2u);
  if (first != 1) {
    EXPECT_EQ(v[0], (Rec{2, "y"}));  // the earlier equal one went
  }
  std::vector<int> none;
  EXPECT_THROW(ListEx::Random(none), std::out_of_range);
}

TEST(Deque, EmptyListGivesDefaultsAndStaysEmpty) {
  std::vector<std::string> q;
  EXPECT_EQ(Deque::front(q), "");
  EXPECT_EQ(Deque::pop_back(q), "");
  EXPECT_TRUE(Deque::isEmpty(q));
  Deque::push_back(q, "b");
  Deque::push_front(q, "a");
  Deque::push_back(q, "c");
  EXPECT_EQ(Deque::pop_front(q), "a");
  EXPECT_EQ(Deque::pop_back(q), "c");
  EXPECT_EQ(Deque::back(q), "b");
}

}  // namespace
}  // namespace virir::test
