/*
 * Checks LayOutText and FitTextSize on real font faces, comparing line texts, sizes and glyph
 * positions with numbers worked out by hand. An ideograph at the usual size 40 advances 40 units,
 * so a box 200 wide holds five to a line. Settings builds the request, and Lines turns the
 * layout's text ranges back into strings so that breaks can be compared as text. Expected heights
 * come from kAscentEm and kDescentEm, so another face or size needs new numbers.
 */
#include "engine/text/text_layout.h"

#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf.h"
#include "test_fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace virir {
namespace {

// Tied to the size that Settings sets: change one and the other must follow.
constexpr float kLine40 = (test::kAscentEm + test::kDescentEm) * 40;  // 57.92

class TextLayoutTest : public testing::Test {
 protected:
  // A fatal failure here skips the test body, so a machine without the fonts reports that instead
  // of a string of wrong measurements.
  void SetUp() override { ASSERT_TRUE(test::TcRegular() && test::TcBold()); }

  // With no width the box is unbounded and lines break just at newlines.
  LayoutSettings Settings(std::optional<float> width = std::nullopt) const {
    LayoutSettings s;
    s.size = 40;
    s.width = width;
    return s;
  }

  // The visible text of each line, from the layout's own account of where lines start and end.
  static std::vector<std::string> Lines(const TextLayout& layout, const std::string& rich) {
    // Line ranges count UTF-16 units of the text without its tags, so the string is stripped and
    // converted before it is sliced; cutting the UTF-8 source would land in the wrong place.
    const std::u16string visible = Utf8ToUtf16(StripRichText(rich));
    std::vector<std::string> out;
    for (const TextLine& l : layout.lines) {
      // text_end is exclusive. Trailing newlines are dropped below, so an empty last line compares
      // as "", but trailing spaces stay.
      std::string line = Utf16ToUtf8(visible.substr(l.text_begin, l.text_end - l.text_begin));
      while (!line.empty() && line.back() == '\n') line.pop_back();
      out.push_back(line);
    }
    return out;
  }

  Font font_{test::TcRegular(), test::TcBold()};
};

TEST_F(TextLayoutTest, ChineseWrapsWithoutPunctuationAtLineStart) {
  // Five ideographs fit a line: a plain wrap would start the second line with '，'.
  const std::string text = "一二三四五，六七八九十。";
  // '，' may not start a line, so 五 moves down with it although it would have fitted. The second
  // line is then five full-width characters, exactly 200, which still counts as fitting.
  const TextLayout layout = LayOutText(font_, text, Settings(200));
  EXPECT_EQ(Lines(layout, text), (std::vector<std::string>{"一二三四", "五，六七八", "九十。"}));
  EXPECT_FALSE(layout.overflows);
}

TEST_F(TextLayoutTest, NoLineEndsWithOpeningPunctuation) {
  // Here the fifth character is '「', which may not end a line: the first line stops at four and
  // the bracket opens the next.
  const std::string text = "一二三四「五六」七八";
  const TextLayout layout = LayOutText(font_, text, Settings(200));
  EXPECT_EQ(Lines(layout, text), (std::vector<std::string>{"一二三四", "「五六」七", "八"}));
}

TEST_F(TextLayoutTest, ParagraphKeepsTheRulesAtEveryWidth) {
  const std::string text =
      "他們在軌道上待了四百天。接下來六週，<color=gold>聯絡員</color>就是你了。"
      "「醫生說，隔離期間每天都要量體溫：早上一次、晚上一次。」他笑了笑（其實有點緊張），"
      "又補了一句：「OK, see you tomorrow!」……";
  const std::u32string visible = DecodeUtf8(StripRichText(text));
  // Steps through 17 widths from 90 to 682, so that breaks fall at many different places in the
  // same text.
  for (float width = 90; width <= 700; width += 37) {
    const TextLayout layout = LayOutText(font_, text, Settings(width));
    std::string joined;
    for (const std::string& line : Lines(layout, text)) {
      const std::u32string l = DecodeUtf8(line);
      // Must be fatal: front() and back() below need a non-empty string.
      ASSERT_FALSE(l.empty()) << width << ": " << testing::PrintToString(Lines(layout, text));
      EXPECT_FALSE(IsClosingPunctuation(l.front())) << width << ": " << line;
      EXPECT_FALSE(IsOpeningPunctuation(l.back())) << width << ": " << line;
      joined += line;
    }
    // The lines put together give the whole visible text, so no character is lost or doubled at a
    // break. This works because the text has no newline, which Lines would drop.
    EXPECT_EQ(DecodeUtf8(joined), visible) << width;
    // In a narrow box "tomorrow!」……" cannot be split; it runs past the box, and says so.
    bool wider = false;
    // The flag must agree with the measured widths in both directions; 0.01 absorbs float
    // rounding.
    for (const TextLine& l : layout.lines) wider |= l.width > width + 0.01f;
    EXPECT_EQ(layout.overflows, wider) << width;
    if (width >= 320) {
      EXPECT_FALSE(layout.overflows) << width;
    }
  }
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndHangsThem) {
  const std::string text = "see you tomorrow";
  LayoutSettings s = Settings();
  const float word = LayOutText(font_, "see you", s).size.x;
  // One unit less than the whole text needs, so the last word has to wrap whatever the face's
  // advances are.
  s.width = LayOutText(font_, text, s).size.x - 1;
  const TextLayout layout = LayOutText(font_, text, s);
  EXPECT_EQ(Lines(layout, text), (std::vector<std::string>{"see you ", "tomorrow"}));
  // The line's text range keeps the space, but its width equals that of "see you" measured alone.
  EXPECT_NEAR(layout.lines[0].width, word, 0.01f);  // the space hangs past the end
}

TEST_F(TextLayoutTest, MeasuresLinesByTheFontsMetrics) {
  const TextLayout one = LayOutText(font_, "一二三", Settings());
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_NEAR(one.size.x, 120, 0.01f);
  EXPECT_NEAR(one.size.y, kLine40, 0.01f);
  // Baselines are measured down from the top of the box: 1.160 * 40 = 46.4.
  EXPECT_NEAR(one.lines[0].baseline, test::kAscentEm * 40, 0.01f);
  ASSERT_EQ(one.glyphs.size(), 3u);
  EXPECT_NEAR(one.glyphs[1].position.x, 40, 0.01f);
  EXPECT_EQ(one.glyphs[2].text_index, 2u);

  // "\n" breaks, and a trailing one leaves an empty last line.
  const TextLayout three = LayOutText(font_, "一\n二三\n", Settings());
  EXPECT_EQ(three.lines.size(), 3u);
  EXPECT_NEAR(three.size.x, 80, 0.01f);
  EXPECT_NEAR(three.size.y, kLine40 * 3, 0.01f);
  EXPECT_EQ(three.lines[2].glyph_count, 0u);

  LayoutSettings spaced = Settings();
  spaced.line_spacing = 1.5f;
  // Two lines come to 2.5 line heights (144.8), not 3: the spacing applies once, to the step
  // between them.
  EXPECT_NEAR(LayOutText(font_, "一\n二", spaced).size.y, kLine40 * 2.5f, 0.01f);

  // A bigger run makes its line taller.
  const TextLayout mixed = LayOutText(font_, "一<size=80>二</size>\n三", Settings());
  // The tallest run sets the baseline for the whole line: 1.160 * 80 = 92.8. The heights add up to
  // 1.448 * (80 + 40) = 173.76, and the first line is 40 + 80 wide.
  EXPECT_NEAR(mixed.lines[0].baseline, test::kAscentEm * 80, 0.01f);
  EXPECT_NEAR(mixed.size.y, (test::kAscentEm + test::kDescentEm) * 120, 0.01f);
  EXPECT_NEAR(mixed.size.x, 120, 0.01f);

  // Empty text gives no lines at all, unlike a trailing newline, which gives an empty one. Tags
  // around nothing also measure zero, even with a box width set.
  EXPECT_TRUE(LayOutText(font_, "", Settings()).lines.empty());
  EXPECT_EQ(LayOutText(font_, "<b></b>", Settings(100)).size, Vec2(0));
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
  LayoutSettings s = Settings(400);
  s.height = 300;
  s.h_align = HAlign::Center;
  s.v_align = VAlign::Middle;
  const TextLayout centred = LayOutText(font_, "一二三", s);
  // (400 - 120) / 2 = 140. Glyph positions already include this offset, so it must not be added
  // again when drawing.
  EXPECT_NEAR(centred.lines[0].x, 140, 0.01f);
  EXPECT_NEAR(centred.glyphs[0].position.x, 140, 0.01f);
  // (300 - 57.92) / 2 + 46.4 = 167.44.
  EXPECT_NEAR(centred.lines[0].baseline, (300 - kLine40) / 2 + test::kAscentEm * 40, 0.01f);

  s.h_align = HAlign::Right;
  s.v_align = VAlign::Bottom;
  const TextLayout right = LayOutText(font_, "一二三\n四", s);
  // Each line is aligned by its own width: 400 - 120 = 280 and 400 - 40 = 360. The block's bottom,
  // the last baseline plus its descent, rests on 300.
  EXPECT_NEAR(right.lines[0].x, 280, 0.01f);
  EXPECT_NEAR(right.lines[1].x, 360, 0.01f);
  EXPECT_NEAR(right.lines[1].baseline + right.lines[1].descent, 300, 0.01f);

  // Unbounded, lines align against the widest.
  LayoutSettings loose = Settings();
  loose.h_align = HAlign::Center;
  // The widest line, 120, acts as the box: (120 - 40) / 2 = 40.
  EXPECT_NEAR(LayOutText(font_, "一二三\n四", loose).lines[1].x, 40, 0.01f);
}

TEST_F(TextLayoutTest, ReportsOverflowAndTruncates) {
  LayoutSettings s = Settings(100);
  s.wrap = false;
  EXPECT_TRUE(LayOutText(font_, "一二三", s).overflows);
  EXPECT_FALSE(LayOutText(font_, "一二", s).overflows);
  s.width = 120;
  EXPECT_FALSE(LayOutText(font_, "一二三", s).overflows);  // an exact fit

  s.wrap = true;
  s.height = 100;  // one line of 57.92 fits, two do not
  // Three to a line gives two lines, 115.84 high. Without truncate both are kept and the excess is
  // just reported.
  const TextLayout tall = LayOutText(font_, "一二三四五六", s);
  EXPECT_TRUE(tall.overflows);
  EXPECT_FALSE(tall.truncated);
  EXPECT_EQ(tall.lines.size(), 2u);

  s.truncate = true;
  // Truncating removes the whole second line and its glyphs. The size covers what is left, while
  // overflows still tells that the text did not fit.
  const TextLayout cut = LayOutText(font_, "一二三四五六", s);
  EXPECT_TRUE(cut.overflows);
  EXPECT_TRUE(cut.truncated);
  ASSERT_EQ(cut.lines.size(), 1u);
  EXPECT_EQ(cut.glyphs.size(), 3u);
  EXPECT_NEAR(cut.size.y, kLine40, 0.01f);

  // A character wider than the box cannot wrap; nor can punctuation be pushed to a line's start.
  EXPECT_TRUE(LayOutText(font_, "一", Settings(30)).overflows);
  // Neither '。' nor '」' may start a line, so all three characters stay together, 120 wide in a box
  // of 50.
  const TextLayout narrow = LayOutText(font_, "一。」\n", Settings(50));
  EXPECT_TRUE(narrow.overflows);
  EXPECT_EQ(Lines(narrow, "一。」\n"), (std::vector<std::string>{"一。」", ""}));
}

TEST_F(TextLayoutTest, FitsTheLargestSizeThatFits) {
  LayoutSettings s = Settings(200);
  s.height = 60;
  // Size 20 puts ten on one line (29 high); 21 needs two lines (61 high).
  EXPECT_EQ(FitTextSize(font_, "一二三四五六七八九十", s, 10, 60), 20.0f);
  // The upper limit caps the result even though 20 would fit; when nothing fits, the lower limit
  // comes back, so a caller can still get overflowing text.
  EXPECT_EQ(FitTextSize(font_, "一二三四五六七八九十", s, 10, 15), 15.0f);
  EXPECT_EQ(FitTextSize(font_, "一二三四五六七八九十", s, 30, 60), 30.0f);  // none fits
}

TEST_F(TextLayoutTest, GlyphsCarryTheirRunsStyle) {
  LayoutSettings s = Settings();
  s.color = Color::Black();
  const TextLayout layout =
      LayOutText(font_, "一<color=gold><b>二</b><i><size=60>三</size></i></color>", s);
  ASSERT_EQ(layout.glyphs.size(), 3u);
  const auto& g = layout.glyphs;
  // No tag covers the first glyph, so it takes the colour from the settings.
  EXPECT_EQ(g[0].color, Color::Black());
  EXPECT_EQ(g[0].face, &font_.Regular());
  EXPECT_EQ(g[1].color, *NamedColor("gold"));
  EXPECT_EQ(g[1].face, font_.Bold());
  // A real bold face is used here, so thickening it as well would make it bold twice.
  EXPECT_FALSE(g[1].embolden);
  EXPECT_TRUE(g[2].italic);
  EXPECT_EQ(g[2].size, 60);

  // Without a bold face, bold is thickened and a little wider.
  const Font regular_only(test::TcRegular());
  const TextLayout thick = LayOutText(regular_only, "<b>二</b>二", Settings());
  EXPECT_TRUE(thick.glyphs[0].embolden);
  // The second glyph starts after the thickened one's wider advance, not at 40.
  EXPECT_NEAR(thick.glyphs[1].position.x, 40 * (1 + FontFace::kEmboldenEms), 0.01f);
}

TEST_F(TextLayoutTest, CountsTextIndicesInUtf16Units) {
  // U+20000 is one character but two UTF-16 units.
  const TextLayout layout = LayOutText(font_, "\xF0\xA0\x80\x80<b>一</b>\n二", Settings());
  // The first character takes units 0 and 1, 一 is 2, the newline 3 and 二 4. The newline has an
  // index but no glyph; tags have neither.
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_EQ(layout.glyphs[1].text_index, 2u);
  EXPECT_EQ(layout.glyphs[2].text_index, 4u);
  EXPECT_EQ(layout.lines[1].text_begin, 4u);
  EXPECT_EQ(layout.lines[1].text_end, 5u);
}

}  // namespace
}  // namespace virir
