/*
 * Checks the path from raw table bytes to typed rows: decoding, splitting into lines and cells,
 * choosing columns by the header, and converting each row with a callback. The first tests work on
 * bytes in memory, through the helpers Lines and HeaderTable. The later ones write files through
 * CoreFixture and read them back by path. Malformed tables must end in ContentError, while
 * OpenStream reports a file it can't open with a null pointer.
 */
#include "core/text_asset_utility.h"

#include "core/excel_index.h"
#include "core/table_text.h"
#include "core_fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows Lines(std::string_view bytes) {
  Rows rows;
  TextLineReader r(bytes);
  std::string line;
  while (r.ReadLine(line)) rows.push_back(TableText::SplitCells(line));
  return rows;
}

TEST(TableText, LinesEndAtLfCrOrCrLfAndCellsAreNeverTrimmed) {
  // An empty line is one empty cell, not zero cells, and trailing commas add empty cells: "c,,"
  // has three. The last input has no final line end and must still give the same rows.
  const Rows expected = {{"a", " b "}, {""}, {"c", "", ""}};
  for (const char* text :
       {"a, b \n\nc,,\n", "a, b \r\n\r\nc,,\r\n", "a, b \r\rc,,", "a, b \n\nc,,"})
    EXPECT_EQ(Lines(text), expected) << text;
  EXPECT_EQ(Lines(""), Rows{});
  EXPECT_EQ(Lines("x\n\n"), (Rows{{"x"}, {""}}));
}

TEST(TableText, AByteOrderMarkChoosesTheEncodingAndIsDropped) {
  EXPECT_EQ(TableText::Decode("\xEF\xBB\xBF"
                              "名,1"),
            "名,1");
  // The length is passed because the bytes contain zeros, at which a plain C string would end. In
  // little-endian order 0D 54 is U+540D.
  EXPECT_EQ(TableText::Decode(std::string("\xFF\xFE\x0D\x54,\0", 6)), "名,");
  EXPECT_EQ(TableText::Decode(std::string("\xFE\xFF\x54\x0D", 4)), "名");
  // This four-byte mark begins with the same FF FE as the two-byte one, so the longer mark has to
  // be recognised first.
  EXPECT_EQ(TableText::Decode(std::string("\xFF\xFE\0\0\x0D\x54\0\0", 8)), "名");
  // The literal is split because b is a hex digit and would otherwise become part of the \xFF
  // escape.
  EXPECT_EQ(TableText::Decode("a\xFF"
                              "b"),
            "a\xEF\xBF\xBD"
            "b");  // a broken byte reads as U+FFFD
}

Rows HeaderTable(std::string_view bytes) {
  Rows rows;
  TableText::ReadHeaderTable(bytes, "Data/T",
                             [&](const TableRow& r) { rows.push_back(r.Cells()); });
  return rows;
}

TEST(CreateDataListFromDat, TheHeaderSelectsTheColumns) {
  // The second column has an empty header and is dropped. The fourth header is a single space,
  // which counts as a name, so its cell "x" is kept.
  EXPECT_EQ(HeaderTable("Id,,Text, \n1,skip,hello,x\n"), (Rows{{"1", "hello", "x"}}));
  EXPECT_EQ(HeaderTable("A,B,C\n1,2,3,4,5\n"), (Rows{{"1", "2", "3"}}));
  EXPECT_EQ(HeaderTable("A,B,C\n"), Rows{});
  EXPECT_EQ(HeaderTable("\xEF\xBB\xBF"
                        "A\n 7 \n"),
            (Rows{{" 7 "}}));
  EXPECT_THROW(HeaderTable("A,B,C\n1\n"), ContentError);
  EXPECT_THROW(HeaderTable(""), ContentError);
  // An empty line before the last line end is a row of one empty cell.
  EXPECT_EQ(HeaderTable("A\n1\n\n"), (Rows{{"1"}, {""}}));
  // An empty line is a row of one cell, which is too short for two columns although a one-column
  // table accepts it.
  EXPECT_THROW(HeaderTable("A,B\n1,2\n\n"), ContentError);
}

TEST(CreateDataListFromDat, ReadsByPathAndNamesTheLineOfABadRow) {
  CoreFixture f;
  f.Write("Data/21Dialog/DialogData_List.csv", "Id,Text\ndia_1000,好\ndia_1001\n");
  try {
    CreateDataListFromDat("Data/21Dialog/DialogData_List", [](const TableRow& r) { return r[1]; });
    FAIL() << "a short row must fail the table";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Data/21Dialog/DialogData_List:3"), std::string::npos)
        << e.what();
  }
  f.Write("Data/21Dialog/DialogData_List.csv", "Id,Text\ndia_1000,好\n");
  // The path works with its extension as well as without it, and the rewritten file must be seen.
  // C_ picks the second cell here, index 1.
  const auto rows = CreateDataListFromDat("Data/21Dialog/DialogData_List.csv",
                                          [](const TableRow& r) { return r[ExcelIndex::C_]; });
  EXPECT_EQ(rows, (std::vector<std::string>{"好"}));
  EXPECT_THROW(CreateDataListFromDat("Data/none", [](const TableRow& r) { return r[0]; }),
               ContentError);
  // A reader's own failure comes back naming the row.
  try {
    CreateDataListFromDat("Data/21Dialog/DialogData_List",
                          [](const TableRow&) -> int { throw std::invalid_argument("bad id"); });
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()), "Data/21Dialog/DialogData_List:2: bad id");
  }
}

TEST(TextAssetUtility, OpenStreamTakesThePathWithItsExtension) {
  CoreFixture f;
  f.Write("Data/80Native/CloudDialog_Alert_Android.bytes", "x,y");
  auto s = TextAssetUtility::OpenStream("Data/80Native/CloudDialog_Alert_Android.bytes");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Bytes(), "x,y");
  EXPECT_EQ(s->Position(), 0u);
  EXPECT_EQ(TextAssetUtility::OpenStream("Data/80Native/None"), nullptr);
  EXPECT_EQ(TextAssetUtility::OpenStream("../outside"), nullptr);  // refused by the store
  const auto rows = TextAssetUtility::ReadRows("Data/80Native/CloudDialog_Alert_Android");
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[0][1], "y");
  // A cell index past the end of the row throws, where plain vector indexing would be undefined.
  EXPECT_THROW((*rows)[0][2], ContentError);
}

}  // namespace
}  // namespace virir::test
