/*
 * Checks the general helpers: number and enum parsing, wrapping and clamping, letter numerals,
 * shuffling, optional callbacks and file times. Most tests are plain tables of input and expected
 * result. The enum tests depend on the two EnumNames specialisations, which pair names with
 * values. Shuffle needs a WorldFixture because its order comes from the world clock, and the file
 * test sets the write times itself so that it doesn't depend on how fast it runs.
 */
#include "core/utility.h"

#include "../engine/scene/fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace virir::test {
namespace {

enum class Command : uint8_t { Play, Stop, Fade = 4 };
enum class Flags { None = 0, A = 1, B = 2, C = 4 };

}  // namespace
}  // namespace virir::test

// A specialisation must stand in a namespace that encloses the template, so the test namespaces
// are closed before it and opened again afterwards.
template <>
struct virir::EnumNames<virir::test::Command> {
  static constexpr std::string_view names[] = {"Play", "Stop", "Fade"};
  // Fade is 4 but stands at index 2, so positions can't serve as values here. Both arrays must
  // keep the same order and length.
  static constexpr virir::test::Command values[] = {
      virir::test::Command::Play, virir::test::Command::Stop, virir::test::Command::Fade};
};
template <>
struct virir::EnumNames<virir::test::Flags> {
  static constexpr std::string_view names[] = {"None", "A", "B", "C"};
  static constexpr virir::test::Flags values[] = {virir::test::Flags::None, virir::test::Flags::A,
                                                  virir::test::Flags::B, virir::test::Flags::C};
};

namespace virir::test {
namespace {

// -1 marks a failure and is also a valid number, so the result alone can't tell them apart.
// 2147483648 is one above the int32 maximum and fails, while -2147483648 is exactly the minimum
// and passes.
TEST(Utility, ParseIntAcceptsOnlyWholeDecimalNumbers) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{" 42 ", 42},
               {"+7", 7},
               {"-13", -13},
               {"4.0", -1},
               {"", -1},
               {"2147483648", -1},
               {"-2147483648", INT32_MIN},
               {"1 2", -1},
               {"\t5\r\n", 5},
               {"0x10", -1},
               {"１２", -1}};
  for (const Case& c : cases) EXPECT_EQ(Utility::ParseInt(c.text), c.value) << c.text;
}

// Commas are skipped as group separators, so "1,000.5" is 1000.5. An exponent without digits and
// "inf" count as failures and give 0.
TEST(Utility, ParseFloatIgnoresTheLocale) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {{"1.5", 1.5f},    {"-2e3", -2000.f},    {"abc", 0.f},
               {" .25 ", 0.25f}, {"1,000.5", 1000.5f}, {"1e", 0.f},
               {"inf", 0.f},     {"+3", 3.f},          {"", 0.f}};
  for (const Case& c : cases) EXPECT_EQ(Utility::ParseFloat(c.text), c.value) << c.text;
}

TEST(Utility, EnumParseTakesNamesNumbersAndCombinations) {
  Command cmd{};
  EXPECT_TRUE(Utility::EnumTryParse(" Fade ", cmd));
  EXPECT_EQ(cmd, Command::Fade);
  EXPECT_FALSE(Utility::EnumTryParse("fade", cmd));
  // The failed call has overwritten the earlier Fade with zero, so a caller can't keep a default
  // in the output variable.
  EXPECT_EQ(cmd, Command::Play);
  EXPECT_TRUE(Utility::EnumTryParse("3", cmd));  // no constant has 3: still its value
  EXPECT_EQ(int(cmd), 3);
  // Narrowed to eight bits, 300 would become 44, so the range has to be checked before the cast.
  EXPECT_FALSE(Utility::EnumTryParse("300", cmd));  // beyond the storage of uint8_t
  // Names in a list are combined bit by bit: A is 1 and C is 4, which gives 5. One unknown name
  // fails the whole list.
  EXPECT_EQ(Utility::ParseEnum<Flags>("A, C"), Flags(5));
  EXPECT_THROW(Utility::ParseEnum<Flags>("A, D"), std::invalid_argument);
  EXPECT_THROW(Utility::ParseEnum<Flags>("  "), std::invalid_argument);
}

TEST(MyMath, WrapAndClamp) {
  // The range includes min and excludes max. For 7 in 2 to 5 the offset 5 modulo 3 is 2, which
  // gives 4; for 1 the offset -1 has to wrap to 2, which also gives 4. An empty range returns min,
  // where a remainder by zero would be undefined.
  struct Case {
    int value, min, max, wrapped;
  } cases[] = {{-1, 0, 3, 2}, {3, 0, 3, 0}, {5, 0, 3, 2}, {7, 2, 5, 4}, {1, 2, 5, 4}, {9, 4, 4, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(MyMath::Wrap(c.value, c.min, c.max), c.wrapped) << c.value << " " << c.min;
  EXPECT_EQ(MyMath::Clamp(5, 10, 0), 0);  // max is tested first
  EXPECT_EQ(MinMax(10, 0).Clamp(5), 10);  // min is tested first
  EXPECT_TRUE(MyMath::IsIn(3, 3, 5));
  EXPECT_TRUE(MyMath::IsIn(5, 3, 5));
  EXPECT_FALSE(MyMath::IsIn(6, 3, 5));
  // Comparisons with NaN are false, so it counts as inside: the test rejects what is below or
  // above and doesn't ask for proof of being within.
  EXPECT_TRUE(MyMath::IsIn(std::nanf(""), 3.f, 5.f));
}

// A is the digit zero, so 26 is 1 times 26 plus 0, "BA", and not the "AA" of spreadsheet columns.
// 675 is 25 times 26 plus 25, "ZZ". Negative numbers give empty text.
TEST(IntExtentsions, ToAlphabetIsABase26Numeral) {
  EXPECT_EQ(IntExtentsions::ToAlphabet(-1), "");
  EXPECT_EQ(IntExtentsions::ToAlphabet(0), "A");
  EXPECT_EQ(IntExtentsions::ToAlphabet(25), "Z");
  EXPECT_EQ(IntExtentsions::ToAlphabet(26), "BA");
  EXPECT_EQ(IntExtentsions::ToAlphabet(675), "ZZ");
  EXPECT_EQ(IntExtentsions::ToAlphabet(676), "BAA");
}

TEST(Utility, ShuffleIsAPermutationFromTheWorldClock) {
  WorldFixture f;
  std::array<int, 8> a{0, 1, 2, 3, 4, 5, 6, 7};
  auto again = a;
  Utility::Shuffle(std::span<int>(a));
  Utility::Shuffle(std::span<int>(again));
  EXPECT_EQ(a, again);  // the same instant gives the same order
  // A copy is sorted, which shows that no element was lost or doubled.
  std::array<int, 8> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
  std::array<int, 1> one{9};
  Utility::Shuffle(std::span<int>(one));
  EXPECT_EQ(one[0], 9);
}

TEST(Utility, AbsentCallbacksAreSkipped) {
  std::function<void()> none;
  // Calling an empty std::function directly would throw std::bad_function_call.
  ActionExtention::Call(none);
  std::function<bool()> no_func;
  EXPECT_FALSE(FuncExtension::Call(no_func));
  int got = 0;
  std::function<void(int)> set = [&](int v) { got = v; };
  ActionExtention::Call(set, 4);
  EXPECT_EQ(got, 4);
  EXPECT_EQ(Vector3Extension::xz({1, 2, 3}), Vec3(1, 0, 3));
}

TEST(Utility, IsImportFileComparesWholeSeconds) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(testing::TempDir()) / "virir_import_file";
  fs::create_directories(dir);
  const std::string a = (dir / "a").string(), b = (dir / "b").string();
  std::ofstream(a) << "a";
  std::ofstream(b) << "b";
  // A whole second as the base keeps the added 900 and 999 milliseconds inside their own seconds.
  const auto base = fs::file_time_type(std::chrono::seconds(1'700'000'000));
  const auto set = [](const std::string& p, fs::file_time_type t) { fs::last_write_time(p, t); };
  set(b, base + std::chrono::milliseconds(900));
  set(a, base + std::chrono::seconds(9) + std::chrono::milliseconds(999));
  // Both times are cut to whole seconds before subtracting: 9.999 becomes 9 and 0.9 becomes 0. One
  // millisecond later the first file is at 10, the difference is 10 and the answer turns true,
  // although the real gap is only 9.1 seconds.
  EXPECT_FALSE(Utility::IsImportFile(a, b));  // 9 whole seconds
  set(a, base + std::chrono::seconds(10));
  EXPECT_TRUE(Utility::IsImportFile(a, b));
  set(a, base);
  EXPECT_FALSE(Utility::IsImportFile(a, b));
  // A missing second file counts as out of date, but an empty first path is an error.
  EXPECT_TRUE(Utility::IsImportFile(a, (dir / "missing").string()));
  EXPECT_THROW(Utility::IsImportFile("", b), std::invalid_argument);
}

}  // namespace
}  // namespace virir::test
