#include "engine/text/line_breaks.h"

#include "engine/text/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace virir {
namespace {

// One mark for what may follow each character: M must break, A may break, - must not.
std::string Marks(const std::string& utf8) {
  std::string out;
  for (const LineBreak b : FindLineBreaks(DecodeUtf8(utf8))) {
    out += b == LineBreak::Must ? 'M' : b == LineBreak::Allow ? 'A' : '-';
  }
  return out;
}

TEST(LineBreaks, FollowChineseRules) {
  struct Case {
    std::string text, marks;
  } cases[] = {
      {"", ""},
      {"他們在", "AAM"},
      {"他們，在。", "A-A-M"},  // never before ，or 。
      {"「你好」嗎", "-A-AM"},  // never after 「, never before 」
      {"好、好；好：好？好！", "-A-A-A-A-M"},
      {"（注）好", "--AM"},
      {"他說……好", "A--AM"},  // nor inside or before an ellipsis
      {"《書》〈篇〉【注】『引』", "--A--A--A--M"},
      {"你好,ok.好", "A----AM"},       // ASCII punctuation after an ideograph
      {"hello world", "-----A----M"},  // Latin breaks at spaces only
      {"a\nb", "-MM"},
      {"a\r\nb", "--MM"},
  };
  for (const auto& c : cases) EXPECT_EQ(Marks(c.text), c.marks) << c.text;
}

TEST(LineBreaks, KnowsBothKindsOfPunctuation) {
  for (const char32_t c : std::u32string(U"，。、；：？！）」』】〉》…,.;:?!)]}")) {
    EXPECT_TRUE(IsClosingPunctuation(c)) << uint32_t(c);
    EXPECT_FALSE(IsOpeningPunctuation(c)) << uint32_t(c);
  }
  for (const char32_t c : std::u32string(U"（「『【〈《([{")) {
    EXPECT_TRUE(IsOpeningPunctuation(c)) << uint32_t(c);
    EXPECT_FALSE(IsClosingPunctuation(c)) << uint32_t(c);
  }
  EXPECT_FALSE(IsClosingPunctuation(U'好'));
  EXPECT_FALSE(IsOpeningPunctuation(U'a'));
}

}  // namespace
}  // namespace virir
