/*
 * Checks the reader and writer of the binary object graph format in three ways: fixture files read
 * into typed records, streams compared with bytes assembled by hand, and malformed or oversized
 * streams that must end in nrbf::Error. Each record type gives its class name and lists its
 * members through Members, which serves both reading and writing. Parse takes the bytes alone,
 * while ReadGraph also builds the typed root, so some faults are expected from Parse and others
 * only once references are followed into values.
 */
#include "core/cdb_resource.h"
#include "core/costume_no.h"
#include "core/nrbf_read.h"
#include "core/nrbf_write.h"
#include "core_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace virir::test {
namespace {

// The record types of the other two fixtures, as their owners will declare them.
struct CostumeFlagData {
  // In .NET type names a '+' joins a nested class to its outer one. The string is part of the file
  // format, so renaming the C++ struct must leave it alone.
  static constexpr std::string_view kClassName = "CostumeChange+CostumeFlagData";
  CostumeNo No = CostumeNo::h_01;
  int TargetChara = 0;
  int VisibleFlag = 0;
  static void Members(auto& m) {
    m("No", &CostumeFlagData::No)("TargetChara", &CostumeFlagData::TargetChara)(
        "VisibleFlag", &CostumeFlagData::VisibleFlag);
  }
};
struct CostumeList {
  static constexpr std::string_view kClassName = "CostumeChange+CostumeList";
  std::vector<CostumeFlagData> List;
  static void Members(auto& m) { m("List", &CostumeList::List); }
};
struct VowelData {
  static constexpr std::string_view kClassName = "VowelData";
  std::string voice_name;
  // Two kinds of null are kept apart: the whole list may be null, as in the third record, and a
  // single entry may be null inside a list that exists.
  std::optional<std::vector<std::optional<std::string>>> vowels;
  static void Members(auto& m) {
    m("voice_name", &VowelData::voice_name)("vowels", &VowelData::vowels);
  }
};
struct VowelDataSet {
  static constexpr std::string_view kClassName = "VowelDataSet";
  std::vector<VowelData> Data;
  static void Members(auto& m) { m.List("Data", &VowelDataSet::Data); }
};

void ExpectColours(const CDB_Resource& c) {
  ASSERT_EQ(c.DB.size(), 29u);  // the list's array holds 32; its size says 29
  for (int i = 0; i < 29; ++i) {
    // Each channel follows its own formula of the index, so swapped channels show up: row 28 must
    // hold r 28, g 56, b 84 and a 227.
    const CD_Resource& e = c.DB[size_t(i)];
    EXPECT_EQ(e.name, "c" + std::to_string(i));
    EXPECT_EQ(e.r, i);
    EXPECT_EQ(e.g, 2 * i);
    EXPECT_EQ(e.b, 3 * i);
    EXPECT_EQ(e.a, 255 - i);
    EXPECT_EQ(e.info, i == 3 ? "顏色" : "");
  }
}

TEST(ObjectGraph, ReadsTheColourTable) {
  const auto colours = nrbf::ReadGraph<CDB_Resource>(Fixture("colours.bytes"));
  ASSERT_NE(colours, nullptr);
  ExpectColours(*colours);
}

TEST(ObjectGraph, ReadsCostumesWithBoxedEnumerations) {
  const auto list = nrbf::ReadGraph<CostumeList>(Fixture("costumes.bytes"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->List.size(), 13u);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(int(list->List[size_t(i)].No), i);
    EXPECT_EQ(list->List[size_t(i)].TargetChara, 1 + i % 3);
    // One bit moves with the index over a fixed pair of high bits: row 12 gives 0x00C00000 |
    // 0x1000 = 0x00C01000.
    EXPECT_EQ(list->List[size_t(i)].VisibleFlag, 0x00C00000 | (1 << i));
  }
}

TEST(ObjectGraph, ReadsVowelsWithNullsAndALongName) {
  const auto set = nrbf::ReadGraph<VowelDataSet>(Fixture("vowels.bytes"));
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->Data.size(), 3u);
  const VowelData& first = set->Data[0];
  EXPECT_EQ(first.voice_name, "first");
  ASSERT_TRUE(first.vowels);
  // The third entry is an empty string, which must not turn into a null.
  EXPECT_EQ(*first.vowels, (std::vector<std::optional<std::string>>{"あ", "あ", "", "お"}));
  const VowelData& second = set->Data[1];
  // A length above 127 no longer fits the format's one-byte prefix. It is stored seven bits at a
  // time, so 200 becomes the bytes C8 01.
  EXPECT_EQ(second.voice_name, std::string(200, 'n'));
  ASSERT_EQ(second.vowels->size(), 302u);
  EXPECT_EQ((*second.vowels)[0], "い");
  EXPECT_EQ((*second.vowels)[150], std::nullopt);
  // The last entry guards the nulls before it: a run counted wrongly would shift this value or
  // change the size of 302.
  EXPECT_EQ((*second.vowels)[301], "う");
  EXPECT_EQ(set->Data[2].voice_name, "none");
  EXPECT_FALSE(set->Data[2].vowels);
}

TEST(ObjectGraph, ARootOfAnotherClassIsAnError) {
  EXPECT_THROW(nrbf::ReadGraph<CostumeList>(Fixture("colours.bytes")), nrbf::Error);
}

/// Assembles a stream by hand.
struct Bytes {
  std::string s;
  Bytes& U8(int v) {
    s.push_back(char(v));
    return *this;
  }
  Bytes& I32(int32_t v) {
    // Lowest byte first, so 2 becomes 02 00 00 00. The cast to unsigned comes before the shift,
    // which makes -1 come out as four FF bytes.
    for (int i = 0; i < 4; ++i) s.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Str(std::string_view t) {
    U8(int(t.size()));  // the streams here keep every string under 128 bytes
    s.append(t);
    return *this;
  }
  // Names object 1 as the root and gives the library id 2, so the streams built on it use id 1 for
  // their root and cite library 2 in their classes.
  Bytes& Head() { return U8(0).I32(1).I32(-1).I32(1).I32(0).U8(12).I32(2).Str("Lib"); }
};

struct Tiny {
  static constexpr std::string_view kClassName = "Tiny";
  int32_t n = 7;
  std::string s = "a";
  static void Members(auto& m) { m("n", &Tiny::n)("s", &Tiny::s); }
};

TEST(ObjectGraph, WritesTheFormatByteForByte) {
  // Worked out by hand from the format: header, library, the class with its member types, the
  // values (the string in place with id 3), the end.
  Bytes expected;
  expected.U8(0).I32(1).I32(-1).I32(1).I32(0);
  expected.U8(12).I32(2).Str(nrbf::kLibraryName);
  // Reads as: class record, id 1, its name, two members and their names, then the type codes 0
  // (primitive) and 1 (string). Only the primitive needs a further code, 8 for a 32-bit integer.
  // The closing 2 is the library id.
  expected.U8(5).I32(1).Str("Tiny").I32(2).Str("n").Str("s").U8(0).U8(1).U8(8).I32(2);
  expected.I32(7).U8(6).I32(3).Str("a").U8(11);
  EXPECT_EQ(nrbf::WriteGraph(Tiny{}), expected.s);
}

TEST(ObjectGraph, WhatItWritesReadsBack) {
  const auto colours = nrbf::ReadGraph<CDB_Resource>(Fixture("colours.bytes"));
  ExpectColours(*nrbf::ReadGraph<CDB_Resource>(nrbf::WriteGraph(*colours)));
  const auto costumes = nrbf::ReadGraph<CostumeList>(Fixture("costumes.bytes"));
  const auto costumes2 = nrbf::ReadGraph<CostumeList>(nrbf::WriteGraph(*costumes));
  ASSERT_EQ(costumes2->List.size(), 13u);
  EXPECT_EQ(costumes2->List[12].VisibleFlag, 0x00C00000 | (1 << 12));
  const auto vowels = nrbf::ReadGraph<VowelDataSet>(Fixture("vowels.bytes"));
  const auto vowels2 = nrbf::ReadGraph<VowelDataSet>(nrbf::WriteGraph(*vowels));
  // Compares the whole optional list, so nulls, empty strings and the length must all survive the
  // round trip.
  EXPECT_EQ(vowels2->Data[1].vowels, vowels->Data[1].vowels);
  EXPECT_FALSE(vowels2->Data[2].vowels);
}

TEST(ObjectGraph, EveryCutOfAStreamIsRefused) {
  for (const char* name : {"colours.bytes", "costumes.bytes", "vowels.bytes"}) {
    const std::string full = Fixture(name);
    // Runs from the empty stream up to the one that lacks only its last byte, so the closing
    // record is compulsory too.
    for (size_t n = 0; n < full.size(); ++n)
      EXPECT_THROW(nrbf::Parse(std::string_view(full).substr(0, n)), nrbf::Error) << name << n;
  }
}

// Holds a list of its own type, so references in a stream can form loops or share children, while
// the C++ value would need a separate copy for each reference.
struct Chain {
  static constexpr std::string_view kClassName = "Chain";
  std::vector<Chain> next;
  static void Members(auto& m) { m("next", &Chain::next); }
};

/// A class "Chain" with id `id` whose member `next` refers to the array `array`.
void ChainClass(Bytes& b, int32_t id, int32_t array, bool first) {
  // Only the first class record spells out names and types. Later ones cite object 1 for them, so
  // the call with first set must use id 1 and come before the others.
  if (first)
    b.U8(5).I32(id).Str("Chain").I32(1).Str("next").U8(4).Str("Chain[]").I32(2).I32(2);
  else
    b.U8(1).I32(id).I32(1);
  // The array is cited by id and may be written later in the stream, or not at all.
  b.U8(9).I32(array);
}

TEST(ObjectGraph, HostileGraphsAreRefusedQuickly) {
  {  // a count far beyond the bytes
    Bytes b;
    // The array claims 0x7FFFFFFF four-byte integers, about 8 GiB, with one byte left to read. The
    // count has to be checked before memory is taken for it, since a failed allocation would be a
    // different exception.
    b.Head().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).U8(11);
    EXPECT_THROW(nrbf::Parse(b.s), nrbf::Error);
  }
  {  // a billion nulls in five bytes
    Bytes b;
    // Here the run of nulls fills the array exactly, so no count contradicts another and the
    // refusal has to rest on size.
    b.Head().U8(17).I32(1).I32(1 << 30).U8(14).I32(1 << 30).U8(11);
    EXPECT_THROW(nrbf::Parse(b.s), nrbf::Error);
  }
  {  // a chain that holds itself
    Bytes b;
    b.Head();
    ChainClass(b, 1, 2, true);
    // Object 1 holds array 2, whose one element refers back to object 1, so building nested values
    // from it would have no end.
    b.U8(16).I32(2).I32(1).U8(9).I32(1).U8(11);
    EXPECT_THROW(nrbf::ReadGraph<Chain>(b.s), nrbf::Error);
  }
  {  // thirty levels, each referring twice to the next: 2^30 copies if followed blindly
    Bytes b;
    b.Head();
    for (int level = 0; level < 30; ++level) {
      // Classes take the odd ids and arrays the even ones: level 0 has 1 and 2, level 29 has 59
      // and 60. Adding 2 to cls therefore names the next level's class, and the last array holds
      // two nulls instead.
      const int32_t cls = 1 + 2 * level, array = cls + 1;
      ChainClass(b, cls, array, level == 0);
      b.U8(16).I32(array).I32(2);
      if (level + 1 < 30)
        b.U8(9).I32(cls + 2).U8(9).I32(cls + 2);
      else
        b.U8(13).U8(2);
    }
    b.U8(11);
    try {
      nrbf::ReadGraph<Chain>(b.s);
      ADD_FAILURE() << "a graph of 2^30 copies was read";
    } catch (const nrbf::Error& e) {
      // The message is checked as well, so that an error about a malformed stream cannot pass for
      // the size limit.
      EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
    }
  }
  {  // objects written inside one another, deeper than any asset nests
    Bytes b;
    b.Head();
    // The member is typed as a plain object, so each following class record is the value of the
    // one before it: 200 open objects before the null that closes the innermost.
    b.U8(5).I32(1).Str("Chain").I32(1).Str("next").U8(2).I32(2);
    for (int i = 0; i < 200; ++i) b.U8(1).I32(100 + i).I32(1);
    b.U8(10).U8(11);
    EXPECT_THROW(nrbf::Parse(b.s), nrbf::Error);
  }
  {  // a reference to nothing, and two objects under one id
    Bytes b;
    b.Head();
    // Array 5 is cited but not written, which is expected to fail in ReadGraph. The repeated id
    // below is already refused by Parse.
    ChainClass(b, 1, 5, true);
    b.U8(11);
    EXPECT_THROW(nrbf::ReadGraph<Chain>(b.s), nrbf::Error);
    Bytes twice;
    twice.Head().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").U8(11);
    EXPECT_THROW(nrbf::Parse(twice.s), nrbf::Error);
  }
}

}  // namespace
}  // namespace virir::test
