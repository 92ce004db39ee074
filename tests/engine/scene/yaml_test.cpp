// The quick YAML reader must give the full parser's values wherever it answers, and answer for all
// of the game's content.

#include "engine/scene/value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace virir {
namespace {

// Where two values first differ, as a path into them; empty when they are the same.
std::string Difference(const Value& a, const Value& b, const std::string& at = "") {
  const std::string where = at.empty() ? "root" : at;
  if (a.kind != b.kind) return where + ": kind";
  if (a.line != b.line)
    return where + ": line " + std::to_string(a.line) + " against " + std::to_string(b.line);
  if (a.scalar != b.scalar) return where + ": \"" + a.scalar + "\" against \"" + b.scalar + "\"";
  if (a.list.size() != b.list.size() || a.map.size() != b.map.size()) return where + ": size";
  for (size_t i = 0; i < a.list.size(); ++i)
    if (std::string d = Difference(a.list[i], b.list[i], at + "[" + std::to_string(i) + "]");
        !d.empty())
      return d;
  for (size_t i = 0; i < a.map.size(); ++i) {
    if (a.map[i].first != b.map[i].first) return where + ": key " + a.map[i].first;
    if (std::string d = Difference(a.map[i].second, b.map[i].second, at + "." + a.map[i].first);
        !d.empty())
      return d;
  }
  return "";
}

// The quick reader's answer for `text` against the full parser's: empty when they agree, or when
// the quick reader declined and `may_decline` allows it.
std::string Compare(std::string_view text, bool may_decline) {
  auto file = std::make_shared<const std::string>("t.yaml");
  std::optional<Value> quick = ReadQuickYaml(text, file);
  ParseResult full = ParseYamlFull(text, "t.yaml");
  if (!quick) return may_decline ? "" : "declined";
  if (!full.error.empty()) return "read what the full parser refuses: " + full.error;
  return Difference(*quick, full.value);
}

TEST(QuickYaml, AgreesWithTheFullParser) {
  const char* cases[] = {
      "",
      "# only a comment\n\n",
      "just text",
      "a: 1\nb: two words\nc: 'it''s'\nd: \"q \\\"x\\\" \\u4e2d\\n\"\n",
      "a:\nb: ~\nc: null\nd: ''\ne: x # comment\nf: a#b\n",
      "list:\n  - 1\n  - [2, 3]\n  -\n  - {k: v}\nnext: 0\n",
      "same:\n- a\n- b\nafter: 1\n",
      "- name: x\n  value: [1, 2]\n- name: y\n  nested:\n    deep: true\n",
      "- {path: '', target: Group, keys: [[0, 0], [0.3, 1]]}\n- -1\n- :x\n- a:b\n",
      "flow: {a: [1, {b: c}], \"q\": 'r', e: []}\n",
      "wide: [1,\n  2, # two\n  3]\nafter: x\n",
      "text: 讓時間往前走，下一個時段。\n",
      "key  : spaced\nurl: http://x.y/z\n",
      "outer:\n  inner:\n    - a\n    - b\n  back: 1\nroot: 2\n",
      "\"quoted key\": 1\n'single': 2\n",
      "set: {.: {UiRect: {anchoredPosition: [1440, -1380]}}, Text: {Text: {text: 飛行}}}\n",
  };
  for (const char* text : cases) EXPECT_EQ(Compare(text, false), "") << text;
}

TEST(QuickYaml, DeclinesWhatIsNotItsOwnAndTheFullParserStillReadsIt) {
  const char* cases[] = {
      "a:\tx\n",                  // a tab
      "a: &x 1\nb: *x\n",         // an anchor and an alias
      "a: !!str 1\n",             // a tag
      "a: |\n  block\n",          // a block scalar
      "a: plain\n  continued\n",  // a plain scalar over two lines
      "a: \"over\n  lines\"\n",   // a quoted one
      "---\na: 1\n",              // a document marker
      "? complex\n: key\n",       // a complex key
      "- - nested\n",             // a list in a list on one line
      "a: 1\r\n",                 // a carriage return
      "[a: 1]\n",                 // a single-pair map in a flow list
  };
  auto file = std::make_shared<const std::string>("t.yaml");
  for (const char* text : cases) {
    EXPECT_FALSE(ReadQuickYaml(text, file)) << text;
    EXPECT_EQ(Compare(text, true), "") << text;
  }
}

TEST(QuickYaml, LeavesEveryErrorToTheFullParser) {
  const char* cases[] = {
      "a: 1\na: 2\n", "{a: 1, a: 2}\n", "a: [1, 2\n", "a: b: c\n", "a: 1\n b: 2\n", "a: 1\n- b\n",
  };
  auto file = std::make_shared<const std::string>("t.yaml");
  for (const char* text : cases) {
    EXPECT_FALSE(ReadQuickYaml(text, file)) << text;
    EXPECT_FALSE(ParseYaml(text, "t.yaml").error.empty()) << text;
  }
  EXPECT_NE(ParseYaml("a: 1\na: 2\n", "f.yaml").error.find("written twice"), std::string::npos);
}

TEST(QuickYaml, ReadsAllOfTheContentAsTheFullParserDoes) {
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VIRIR_DATA_DIR)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(Compare(text.str(), false), "") << entry.path();
    ++files;
  }
  EXPECT_GT(files, 100u);
}

}  // namespace
}  // namespace virir
