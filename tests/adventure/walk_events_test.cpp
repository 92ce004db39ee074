// The town's walks as written: every event that the walk tables name, played in the real game to
// its end by taps alone, once down each option, with every line and name fitting its window.

#include "../engine/render/gl_test_context.h"
#include "adventure_game.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "save/edit_record.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace virir::test {
namespace {

namespace fs = std::filesystem;
using State = AdvEventController::State;
constexpr std::string_view kButton = "Adventure/UI/RootPanel/SelectAnswers/List/Button0";
constexpr std::string_view kTalker = "TalkerName";

// The ids that `cell` captures in the tables' source in `folder` whose file names start with one
// of `stems`.
std::set<std::string> SourceIDs(const char* folder, std::initializer_list<std::string_view> stems,
                                const std::regex& cell) {
  std::set<std::string> ids;
  for (const auto& entry : fs::directory_iterator(fs::path(VIRIR_SOURCE_DIR) / folder)) {
    const std::string name = entry.path().filename().string();
    if (std::none_of(stems.begin(), stems.end(),
                     [&](std::string_view stem) { return name.starts_with(stem); }))
      continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), cell), end; it != end; ++it)
      ids.insert((*it)[1]);
  }
  return ids;
}

// The event ids of every walk table.
std::set<std::string> WalkEventIDs() {
  return SourceIDs("data/Data/02Adventure", {"AdventureTable"},
                   std::regex(R"(EventID: *"?([A-Za-z0-9_]+))"));
}

// The events of the story: what its steps play, and what is played before and after each visit.
std::set<std::string> StoryEventIDs() {
  const std::regex cell(R"((?:EventID|BeforeID|AfterID): *"?([A-Za-z0-9_]+))");
  std::set<std::string> ids = SourceIDs("data/Data/00Main", {"ScenarioTable"}, cell);
  ids.merge(SourceIDs("data/Data/05Visit", {"VisitTable"}, cell));
  return ids;
}

Node* ActiveChoice(AdventureGame& g, int index) {
  Node* n = g.Find(std::string(kButton) + std::to_string(index));
  return n && n->ActiveInTree() ? n : nullptr;
}

// Every non-empty text of the window lies inside its box once it is shown whole.
void ExpectWindowFits(AdventureGame& g, const std::string& where) {
  Node* panel = g.Find("Adventure/UI/RootPanel/TextAreaPanel");
  if (!panel || !panel->ActiveInTree()) return;
  std::vector<Text*> texts;
  panel->GetAllInChildren<Text>(texts);
  for (Text* t : texts) {
    if (t->GetText().empty()) continue;
    EXPECT_FALSE(t->Metrics().overflows)
        << where << ": " << t->GetNode().Name() << " \"" << t->GetText() << "\"";
  }
}

struct Played {
  int lines = 0;  // the distinct lines shown
  int named = 0;  // of them, with a speaker's name on its plate
  bool ended = false;
};

// Plays the open event to its end; at a choice it takes option `pick`, or the last one if the
// choice has fewer.
Played PlayThrough(AdventureGame& g, int pick, const std::string& where) {
  Played p;
  std::string last;
  for (int step = 0; step < 200; ++step) {
    if (g.Player() == nullptr || g.Player()->CurrentState() == State::None) {
      p.ended = true;
      break;
    }
    if (ActiveChoice(g, 0)) {
      int k = pick;
      while (k > 0 && !ActiveChoice(g, k)) --k;
      g.Tap(std::string(kButton) + std::to_string(k));
      g.Seconds(0.2f);
      continue;
    }
    const std::string line = g.Line();
    if (!line.empty() && line != last && g.Shown() >= 0) {
      // The line is laid out whole before it types out, so it can be measured at once.
      ExpectWindowFits(g, where);
      last = line;
      ++p.lines;
      Node* talker =
          AdventureGame::FindNamed(g.Find("Adventure/UI/RootPanel/TextAreaPanel"), kTalker);
      if (talker && talker->ActiveInTree() && !talker->Get<Text>()->GetText().empty()) ++p.named;
    }
    g.TapWindow();
    g.Seconds(0.1f);
  }
  return p;
}

TEST(WalkEvents, EveryTableEventPlaysToItsEndDownEachOption) {
  const std::set<std::string> ids = WalkEventIDs();
  ASSERT_GE(ids.size(), 70u) << "both men's general events, first visits and misses";
  for (int chara : {0, 1}) {
    // One game for each man: his scripts are read only while his game is played.
    AdventureGame g;
    story::EditRecord<Save::SystemData>([&](Save::SystemData& s) { s.CharacterNoNow = chara; });
    for (const std::string& id : ids) {
      if (id[2] != char('1' + chara)) continue;
      for (int pick : {0, 2}) {
        const std::string where = id + " option " + std::to_string(pick);
        g.OpenWalkEvent(id);
        const Played p = PlayThrough(g, pick, where);
        EXPECT_TRUE(p.ended) << where << ": the event does not end";
        EXPECT_GE(p.lines, 2) << where << ": too few lines shown";
        // The misses are the walker's own thoughts, and a few walks meet nobody.
        const bool alone = (id.rfind("su", 0) == 0 && id.compare(5, 3, "945") != 0 &&
                            id.compare(4, 4, "a950") != 0) ||
                           id.compare(5, 3, "070") == 0 || id.compare(5, 3, "651") == 0 ||
                           id.compare(5, 3, "752") == 0;
        if (!alone) {
          EXPECT_GE(p.named, 1) << where << ": nobody speaks";
        }
        for (const auto& e : g.Errors()) ADD_FAILURE() << where << ": " << e;
      }
    }
  }
}

TEST(StoryEvents, EveryEventTheStoryNamesPlaysToItsEndDownEachOption) {
  const std::set<std::string> ids = StoryEventIDs();
  ASSERT_FALSE(ids.empty());
  for (int chara : {0, 1}) {
    AdventureGame g;
    story::EditRecord<Save::SystemData>([&](Save::SystemData& s) { s.CharacterNoNow = chara; });
    for (const std::string& id : ids) {
      // The first event asks for a name and opens the phone: the scene tests play it.
      if (id[2] != char('1' + chara) || id.compare(4, 4, "0001") == 0) continue;
      for (int pick : {0, 2}) {
        const std::string where = id + " option " + std::to_string(pick);
        g.OpenScenarioEvent(id);
        const Played p = PlayThrough(g, pick, where);
        EXPECT_TRUE(p.ended) << where << ": the event does not end";
        EXPECT_GE(p.lines, 2) << where << ": too few lines shown";
        for (const auto& e : g.Errors()) ADD_FAILURE() << where << ": " << e;
      }
    }
  }
}

// A few walks drawn on a tall screen, to be looked at: a townsperson's line, a choice, a miss.
TEST(WalkEvents, DrawAWalkAtItsPlace) {
  VIRIR_REQUIRE_GL();
  const auto dir = fs::path(VIRIR_SHOTS_DIR) / "walks";
  fs::create_directories(dir);
  for (const char* id : {"ad1_0251", "ad2_1090", "ad2_0852", "su1_a950"}) {
    AdventureGame g({1080, 2340}, true);
    story::EditRecord<Save::SystemData>(
        [&](Save::SystemData& s) { s.CharacterNoNow = id[2] == '2' ? 1 : 0; });
    g.OpenWalkEvent(id);
    g.Seconds(2.5f);
    const auto shot = [&](const std::string& name) {
      const auto image = g.GetGame().GetEngine().GetPresenter().Shot();
      ASSERT_TRUE(image);
      std::string error;
      EXPECT_TRUE(WritePng(*image, (dir / (std::string(id) + name + ".png")).string(), &error))
          << error;
    };
    g.Seconds(3);
    shot("_line");
    // On to the choice, where there is one.
    for (int i = 0; i < 12 && !ActiveChoice(g, 0); ++i) {
      if (g.Player() == nullptr || g.Player()->CurrentState() == State::None) break;
      g.TapWindow();
      g.Seconds(0.3f);
    }
    if (ActiveChoice(g, 0)) {
      g.Seconds(0.5f);
      shot("_choice");
    }
    for (const auto& e : g.Errors()) ADD_FAILURE() << id << ": " << e;
  }
}

}  // namespace
}  // namespace virir::test
