/*
 * Feeds small tables written as text to the effect, music and settings lists and checks the rows
 * they answer. Rows cuts the text into cells, Load takes them and tells whether the table is
 * usable, and lookups by id or clip name follow. A bad cell falls back alone, while a short row or
 * a repeated id empties the whole effect list. A lookup that finds nothing still answers a row of
 * defaults.
 */
#include "presentation/sound/sound_tables.h"

#include "core/table_row.h"
#include "presentation/sound/sound_define.h"

#include <gtest/gtest.h>

#include <sstream>

namespace virir {
namespace {

// Cuts at every comma with no quoting, so a cell cannot hold a comma. Rows are numbered from 1,
// and the newline that ends the text adds no row.
std::vector<TableRow> Rows(std::string_view text) {
  std::vector<TableRow> rows;
  std::istringstream in{std::string(text)};
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
      cells.push_back(line.substr(start, comma - start));
    // What follows the last comma is a cell even when empty: row 104 ends in a comma and has 12
    // cells, where it would otherwise have 11.
    cells.push_back(line.substr(start));
    rows.emplace_back(std::move(cells), "SoundList", ++n);
  }
  return rows;
}

TEST(SoundTables, ReadEachCellOnItsOwnWithItsFallback) {
  SECommandList se;
  ASSERT_TRUE(
      se.Load(Rows("0,,,Stop,None,,None,0,0,ALLSTOP,-1,0\n"
                   "5,tap,note,,PlayEnd,○,Fade,0.5,1.5,,6,1\n"
                   "6,tap,,stop,playend,o,fade,x,,,,01\n"
                   "104,cloth,,Control,VolEnd,,None,,,,-1,\n"
                   "x,bad,,Play,None,,None,0,0,,-1,0\n")));
  const SoundData_SE& play = se.getCommand(5);
  EXPECT_EQ(play.name, "tap");
  EXPECT_EQ(play.command, SoundCommand::Play);  // an empty command plays
  EXPECT_EQ(play.end, SoundEndCondition::PlayEnd);
  EXPECT_TRUE(play.loop);
  EXPECT_EQ(play.volType, SoundVolumeControlType::Fade);
  EXPECT_FLOAT_EQ(play.volValue, 0.5f);
  EXPECT_FLOAT_EQ(play.volTime, 1.5f);
  EXPECT_EQ(play.StopID, 6);
  EXPECT_TRUE(play.IsPreLoad);

  // Lower-case words, a Latin o and "01" are no members: each cell falls back alone.
  const SoundData_SE& odd = se.getCommand(6);
  EXPECT_EQ(odd.command, SoundCommand::Play);
  EXPECT_EQ(odd.end, SoundEndCondition::None);
  EXPECT_FALSE(odd.loop);
  EXPECT_EQ(odd.volType, SoundVolumeControlType::None);
  EXPECT_FLOAT_EQ(odd.volValue, 0);
  EXPECT_EQ(odd.StopID, -1);
  EXPECT_FALSE(odd.IsPreLoad);

  // Found by id wherever it stands; the row without a number is never found.
  EXPECT_EQ(se.getCommand(int(SoundDefine::SEList::SE_CLOTH)).name, "cloth");
  EXPECT_EQ(se.getCommand(int(SoundDefine::SEList::SE_STOMACHSOUND)).name, "cloth");
  EXPECT_EQ(se.getCommand(-1).id, -1);
  EXPECT_EQ(se.getCommand(7).id, -1);
  // A fresh row stops, though an empty cell plays.
  EXPECT_EQ(SoundData_SE{}.command, SoundCommand::Stop);
}

TEST(SoundTables, BadTablesAreLeftEmpty) {
  struct Case {
    const char* label;
    const char* text;
  };
  // The first table has a good row 0 before the short one, yet nothing of it may be kept.
  for (const Case& c :
       {Case{"short row", "0,,,Stop,None,,None,0,0,ALLSTOP,-1,0\n1,a,,Play\n"},
        Case{"repeated id", "1,a,,,None,,None,0,0,,-1,0\n1,b,,,None,,None,0,0,,-1,0\n"}}) {
    SCOPED_TRACE(c.label);
    SECommandList se;
    EXPECT_FALSE(se.Load(Rows(c.text)));
    EXPECT_TRUE(se.dataList.empty());
    EXPECT_EQ(se.getCommand(1).id, -1);
  }
}

TEST(SoundTables, MusicRowsCarryTheirSplitParts) {
  BGMCommandList bgm;
  ASSERT_TRUE(
      bgm.Load(Rows("0,,,Stop,None,,None,0,0,,,ALLSTOP,-1\n"
                    "24,part1,,,None,,None,0,0,44100,25,,-1\n")));
  EXPECT_EQ(bgm.getCommand(24).TriggerSamples, 44100);
  EXPECT_EQ(bgm.getCommand(24).LinkedID, 25);
  EXPECT_EQ(bgm.getCommand(0).soundGroup, "ALLSTOP");
  // A missing row links to -1 and not to 0, which is the id of a real row here.
  EXPECT_EQ(bgm.getCommand(99).LinkedID, -1);
  EXPECT_EQ(bgm.getCommand(99).TriggerSamples, -1);
}

TEST(SoundTables, SettingsSkipLinesWithoutANameAndRouteUnlistedClipsNowhere) {
  SoundDefineList settings;
  ASSERT_TRUE(settings.Load(Rows("bgm_a,,BGM\n,,SE\nse_a,,SE\nodd,,Voice\n")));
  // The nameless line is dropped, but odd stays although its type is not recognised, so None_
  // alone does not tell it from an unlisted clip.
  EXPECT_EQ(settings.dataList.size(), 3u);
  EXPECT_EQ(settings.getDefine("bgm_a").type, SoundDefineType::BGM);
  EXPECT_EQ(settings.getDefine("se_a").type, SoundDefineType::SE);
  EXPECT_EQ(settings.getDefine("odd").type, SoundDefineType::None_);
  EXPECT_EQ(settings.getDefine("missing").type, SoundDefineType::None_);
}

TEST(SoundTables, GroupTagIsTheTextBetweenTheFirstTwoUnderscores) {
  EXPECT_EQ(SoundData_BaseClass::GroupTag("PLAY_ROOMBGM_DAYTIME"), "ROOMBGM");
  EXPECT_EQ(SoundData_BaseClass::GroupTag("STOP_ROOMBGM"), "ROOMBGM");
  EXPECT_EQ(SoundData_BaseClass::GroupTag("PLAY_BGMLOOP01"), "BGMLOOP01");
  // A second underscore ends the tag, so a number set off this way is lost from it.
  EXPECT_EQ(SoundData_BaseClass::GroupTag("PLAY_BGMLOOP_01"), "BGMLOOP");
  EXPECT_EQ(SoundData_BaseClass::GroupTag("ALLSTOP"), "ALLSTOP");
  EXPECT_EQ(SoundData_BaseClass::GroupTag(""), "");
}

}  // namespace
}  // namespace virir
