/*
 * Checks how rich text is parsed into styled runs, and how text is counted and converted between
 * UTF-8 and UTF-16. Describe turns the runs into one string, so a table row can hold both the
 * markup and its expected result. The tables fix how bad input is treated: a tag that is not
 * understood stays visible as text, and broken bytes become U+FFFD. Stripping and visible length
 * follow the same rules.
 */
#include "engine/text/rich_text.h"

#include "engine/text/utf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace virir {
namespace {

// Runs as "text{attributes}|text|...", colours as #RRGGBBAA, so a table row reads at a glance.
std::string Describe(const std::vector<TextRun>& runs) {
  // Attributes come out in a fixed order, colour, size, b, i, whatever the nesting of the tags, so
  // equal styles give equal strings.
  std::string out;
  for (const TextRun& r : runs) {
    if (!out.empty()) out += '|';
    out += r.text;
    std::string attrs;
    const auto add = [&](const std::string& a) { attrs += (attrs.empty() ? "" : ",") + a; };
    if (r.style.color) {
      const Color& c = *r.style.color;
      char hex[16];
      // Channels run from 0 to 1. Rounding matters, because a value such as 0x1F / 255 may come
      // back slightly under 31 and would be cut to 30.
      std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", int(std::lround(c.r * 255)),
                    int(std::lround(c.g * 255)), int(std::lround(c.b * 255)),
                    int(std::lround(c.a * 255)));
      add(hex);
    }
    if (r.style.size) {
      char size[16];
      // %g drops trailing zeros, so 60 prints as 60 and 40.5 as 40.5.
      std::snprintf(size, sizeof size, "%g", double(*r.style.size));
      add(size);
    }
    if (r.style.bold) add("b");
    if (r.style.italic) add("i");
    if (!attrs.empty()) out += "{" + attrs + "}";
  }
  return out;
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
struct ParseCase {
  const char* name;
  std::string rich;
  std::string runs;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesRuns) {
  EXPECT_EQ(Describe(ParseRichText(GetParam().rich)), GetParam().runs) << GetParam().rich;
}

// A closing tag ends the innermost open tag of its own kind: in <b><i>x</b>y</i>z the y is still
// italic. A closing tag with nothing to close vanishes, even where its opening tag was printed as
// text, so <color=purplish>x</color> keeps its first tag and loses its last.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    testing::Values(
        ParseCase{"Plain", "你好", "你好"}, ParseCase{"Empty", "", ""},
        ParseCase{"NamedColour", "a<color=red>b</color>c", "a|b{#FF0000FF}|c"},
        ParseCase{"PaletteColour", "就是<color=gold>聯絡員</color>", "就是|聯絡員{#F6C35BFF}"},
        ParseCase{"PaletteMist", "<color=mist>x", "x{#8794B3FF}"},
        ParseCase{"QuotedHexWithAlpha", "<color=\"#1F9E9A80\">x</color>", "x{#1F9E9A80}"},
        ParseCase{"BareHexLowercase", "<color=#f2705b>x</color>", "x{#F2705BFF}"},
        ParseCase{"TagCaseIgnored", "<COLOR=Teal>x</Color>y", "x{#1F9E9AFF}|y"},
        ParseCase{"SizeBoldItalicNested", "<size=60><b>大<i>字</i></b></size>小",
                  "大{60,b}|字{60,b,i}|小"},
        ParseCase{"FractionalSize", "<size=40.5>x", "x{40.5}"},
        ParseCase{"NestedColoursRestore", "<color=red>a<color=blue>b</color>c</color>d",
                  "a{#FF0000FF}|b{#0000FFFF}|c{#FF0000FF}|d"},
        ParseCase{"MisnestedClosesItsOwnKind", "<b><i>x</b>y</i>z", "x{b,i}|y{i}|z"},
        ParseCase{"SameStyleRunsMerge", "<b>a</b><b>b</b>", "ab{b}"},
        ParseCase{"OnlyTags", "<b><i></i></b>", ""},
        ParseCase{"UnclosedTagRunsToEnd", "a<b>b", "a|b{b}"},
        ParseCase{"StrayClosingTagsVanish", "a</b>b</color></size></i>c", "abc"},
        ParseCase{"UnknownTagPrints", "<u>x</u>", "<u>x</u>"},
        ParseCase{"UnknownColourPrints", "<color=purplish>x</color>", "<color=purplish>x"},
        ParseCase{"BadHexPrints", "<color=#12345>x", "<color=#12345>x"},
        ParseCase{"HalfQuotedPrints", "<color=\"#FF0000>x", "<color=\"#FF0000>x"},
        ParseCase{"BadSizesPrint", "<size=0>a<size=-3>b<size=1e>c<size=>d",
                  "<size=0>a<size=-3>b<size=1e>c<size=>d"},
        ParseCase{"SpacesInTagPrint", "<b >x< b>", "<b >x< b>"},
        ParseCase{"LessThanAsText", "1 < 2 <b>3</b>", "1 < 2 |3{b}"},
        ParseCase{"TagNeverCrossesLessThan", "<<b>x", "<|x{b}"},
        ParseCase{"UnterminatedTagPrints", "a <color=red", "a <color=red"},
        ParseCase{"HalfCharacterBeforeTag", "\xE5\xA5<b>x</b>", "\xEF\xBF\xBD|x{b}"},
        ParseCase{"HalfCharacterAtEnd", "好\xE5\xA5", "好\xEF\xBF\xBD"},
        ParseCase{"LoneContinuationByte", "a\x80z", "a\xEF\xBF\xBDz"},
        ParseCase{"InvalidByteInsideTag", "<color=re\xFF>x", "<color=re\xEF\xBF\xBD>x"}),
    [](const auto& info) { return std::string(info.param.name); });

// The trailing <u> is no known tag, so it counts as visible text and stays.
TEST(RichText, StripKeepsOnlyVisibleText) {
  EXPECT_EQ(StripRichText("接下來六週，<color=gold>聯絡員</color>就是<b>你</b>了。<u>"),
            "接下來六週，聯絡員就是你了。<u>");
}

struct CountCase {
  std::string text;
  size_t utf16;
};

TEST(Utf16Count, CountsCodeUnitsNotBytes) {
  const CountCase cases[] = {
      {"", 0},
      {"abc", 3},
      {"你好，世界", 5},          // 15 bytes
      {"\xF0\x9F\x98\x80", 2},    // U+1F600, a surrogate pair
      {"a\xF0\xA0\x80\x80z", 4},  // U+20000, a CJK ideograph outside the BMP
      {"\xE4\xBD", 1},            // half a character: one U+FFFD
      {"a\xFF\xFEz", 4},          // each invalid byte is one U+FFFD
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.utf16) << c.text;
}

TEST(Utf16Count, VisibleLengthIgnoresTags) {
  // Three characters inside the tag and five after it.
  EXPECT_EQ(VisibleUtf16Length("<color=gold>聯絡員</color>就是你了。"), 8u);
  // Two units for the surrogate pair and three for the unknown tag <u>, which prints.
  EXPECT_EQ(VisibleUtf16Length("<b>\xF0\x9F\x98\x80</b><u>"), 5u);
  EXPECT_EQ(VisibleUtf16Length("</b></i>"), 0u);
}

TEST(Utf, ConvertsBothWays) {
  // The literal is split because a hex escape takes in every hex digit that follows, and would
  // swallow the a.
  const std::string text =
      "他\xF0\x9F\x98\x80"
      "a";
  const std::u16string wide = Utf8ToUtf16(text);
  // 0x1F600 - 0x10000 = 0xF600; its upper ten bits, 0x3D, are added to 0xD800 and its lower ten,
  // 0x200, to 0xDC00.
  EXPECT_EQ(wide, (std::u16string{u'他', char16_t(0xD83D), char16_t(0xDE00), u'a'}));
  EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf, BrokenInputBecomesReplacementCharacters) {
  // 0xC3 announces a second byte that does not come.
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");
  // A high surrogate without its partner is replaced alone; the x after it must survive.
  EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t(0xD83D), u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', char16_t(0xDE00)}), "x\xEF\xBF\xBD");
  // These three bytes would spell U+D800, which UTF-8 does not allow. They give one replacement
  // character together, not one per byte.
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), std::u32string(1, kReplacementChar));  // a surrogate
}

}  // namespace
}  // namespace virir
