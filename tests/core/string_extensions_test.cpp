/*
 * Pins down the string helpers by comparing their results with literal text: markup, visible
 * length, cutting, counting, substrings, formatting and parsing. The helpers are called as free
 * functions through the using directive, and the tests share no state. Scene and its name table
 * serve the last test, where ToEnum turns text into a constant. Chinese samples are mixed in
 * because lengths and positions must not be counted in UTF-8 bytes.
 */
#include "core/string_extensions.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using namespace StringExtensions;

TEST(StringExtensions, MarkupWrapsInTheRendererTags) {
  EXPECT_EQ(Red("x"), "<color=red>x</color>");
  EXPECT_EQ(ColorHex("名", "FF8800"), "<color=\"#FF8800\">名</color>");
  EXPECT_EQ(Large("x"), "<size=16>x</size>");
  EXPECT_EQ(Bold(Italic("x")), "<b><i>x</i></b>");
  // Half of 255 is 127.5 and 80 hex is 128, so a channel is rounded, not cut down to 7F. Alpha is
  // written as the fourth pair even when it is full.
  EXPECT_EQ(SetColor("x", Color{1, 0, 0.5f, 1}), "<color=\"#FF0080FF\">x</color>");
}

TEST(StringExtensions, LengthWithoutTagCountsUtf16UnitsOutsideTags) {
  struct Case {
    const char* text;
    int length;
  } cases[] = {
      {"<color=red>ab</color>c", 3},
      {"a>b", 3},  // a '>' outside a tag is a character
      {"a<b", 1},  // an unclosed '<' hides the rest
      {"", 0},
      {"故事<b>很</b>長", 4},
      {"😀a", 3},  // outside the BMP: two units
  };
  for (const Case& c : cases) EXPECT_EQ(GetLengthWithoutTag(c.text), c.length) << c.text;
}

// The number counts visible characters, and tags are copied without using it up. With 2 the copy
// stops after "ab" while the colour is still open, so a closing tag is added. With 4 the text's
// own closing tag has been copied on the way to "d", so nothing is added.
TEST(StringExtensions, TextUpToMiddleCopiesTagsWholeAndClosesAnOpenColour) {
  const std::string text = "<color=red>abc</color>def";
  struct Case {
    int num;
    const char* expected;
  } cases[] = {
      {2, "<color=red>ab</color>"},
      {3, "<color=red>abc</color>"},  // the text's own closing tag is not reached
      {4, "<color=red>abc</color>d"},
      {0, ""},
      {-1, ""},
      {100, "<color=red>abc</color>def"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetTextUpToMiddle(text, c.num), c.expected) << c.num;
  // Always </color>, whatever the last opening tag was.
  EXPECT_EQ(GetTextUpToMiddle("ab<b>cd</b>", 3), "ab<b>c</color>");
}

TEST(StringExtensions, TextUpToMiddleStaysInsideShortAndBrokenTexts) {
  EXPECT_EQ(GetTextUpToMiddle("", 5), "");
  EXPECT_EQ(GetTextUpToMiddle("ab<", 5), "ab<</color>");
  EXPECT_EQ(GetTextUpToMiddle("<color=red", 5), "<color=red</color>");
  EXPECT_EQ(GetTextUpToMiddle("你好嗎", 2), "你好");
}

TEST(StringExtensions, CountsCharactersNotOccurrences) {
  // The needle is a slash and the letter n, not a line feed. It occurs twice with two characters
  // each, which gives 4.
  EXPECT_EQ(CountString("a/nb/n", "/n"), 4);
  EXPECT_EQ(CountString("aaa", "aa"), 2);  // one occurrence, two characters
  EXPECT_EQ(CountString("早安早安", "早"), 2);
  EXPECT_THROW(CountString("abc", ""), std::invalid_argument);
  EXPECT_EQ(CountChar("a\nb\n", U'\n'), 2);
  EXPECT_EQ(CountLine(""), 1);
  EXPECT_EQ(CountLine("a\n"), 2);
}

TEST(StringExtensions, SubstringsAndFileNames) {
  EXPECT_EQ(SubStringLast("abcd", 2), "cd");
  // The first number counts back from the end and the second is the length: 4 back from the end of
  // "abcdef" is index 2, and two characters from there are "cd".
  EXPECT_EQ(SubStringLast("abcdef", 4, 2), "cd");
  EXPECT_EQ(SubStringLast("一二三四", 1), "四");
  EXPECT_EQ(SubStringLast("path/to/file", "/"), "file");
  EXPECT_EQ(SubStringLast("file", "/"), "file");
  EXPECT_THROW(SubStringLast("ab", 3), std::out_of_range);
  EXPECT_THROW(SubStringLast("ab", 1, 2), std::out_of_range);
  EXPECT_EQ(GetExt("a.b.c"), "c");
  EXPECT_EQ(GetExt("abc"), "abc");
  EXPECT_EQ(GetExt(""), "");
  EXPECT_EQ(CutExt("a.b.c"), "a.b");
  EXPECT_EQ(CutExt(""), "");
  // Without a dot GetExt hands back the whole text, but CutExt throws, so callers must know that a
  // dot is present. Empty text is accepted by both.
  EXPECT_THROW(CutExt("abc"), std::out_of_range);
}

TEST(StringExtensions, AnyTests) {
  EXPECT_TRUE(IsAnyContains("abc", {"x", ""}));
  EXPECT_FALSE(IsAny("abc", std::initializer_list<std::string_view>{}));
  EXPECT_TRUE(IsAny("b", {"a", "b"}));
  EXPECT_FALSE(IsAnyContains("abc", {"d"}));
}

TEST(StringExtensions, FormatsReplacesPlaceholdersByIndex) {
  EXPECT_EQ(Formats("{1}-{0}-{1}", "a", 7), "7-a-7");
  EXPECT_EQ(Formats("{0} {{x}}", 1.5), "1.5 {x}");
  EXPECT_EQ(Formats("none"), "none");
  EXPECT_THROW(Formats("{2}", "a"), std::invalid_argument);
  EXPECT_THROW(Formats("{0", "a"), std::invalid_argument);
}

enum class Scene { InVaild_, Logo, Title };

}  // namespace
}  // namespace virir::test

template <>
struct virir::EnumNames<virir::test::Scene> {
  // Names are matched by position, so their order must follow the constants. The text may differ
  // from the identifier, as the first entry does.
  static constexpr std::string_view names[] = {"_InVaild", "Logo", "Title"};
};

namespace virir::test {
namespace {

// Zero is also the first constant, so a caller can't tell a failed parse from text that names that
// constant.
TEST(StringExtensions, ToEnumGivesZeroForEveryFailure) {
  EXPECT_EQ(ToEnum<Scene>("Title"), Scene::Title);
  EXPECT_EQ(ToEnum<Scene>("title"), Scene::InVaild_);
  EXPECT_EQ(ToEnum<Scene>(""), Scene::InVaild_);
  EXPECT_EQ(ToEnum<Scene>("1x"), Scene::InVaild_);
  EXPECT_EQ(ToInt(" 12 "), 12);
  EXPECT_EQ(ToFloat("abc"), 0.f);
}

}  // namespace
}  // namespace virir::test
