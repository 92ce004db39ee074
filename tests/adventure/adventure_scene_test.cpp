// The Adventure screen in the real game: the opening events as written, and test scripts that
// play every command, played through taps on the screen.

#include "../engine/render/gl_test_context.h"
#include "adventure/ui_adventure_name_input.h"
#include "adventure/ui_adventure_name_input_dialog00.h"
#include "adventure_game.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "ui/text_replace.h"

#include <filesystem>

namespace virir::test {
namespace {

constexpr std::string_view kChoice0 = "Adventure/UI/RootPanel/SelectAnswers/List/Button00";
constexpr std::string_view kNameDialog = "Adventure/UI/NameDialogUI";

// Taps the window until `done` holds; false after `taps` taps.
template <class F>
bool TapUntil(AdventureGame& g, F done, int taps = 60) {
  for (int i = 0; i < taps; ++i) {
    if (done()) return true;
    g.TapWindow();
    g.Seconds(0.1f);
  }
  return done();
}

void Shot(AdventureGame& g, const std::string& name) {
  const auto image = g.GetGame().GetEngine().GetPresenter().Shot();
  ASSERT_TRUE(image);
  const auto dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "adventure";
  std::filesystem::create_directories(dir);
  std::string error;
  EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
}

// The first event as the player meets it, drawn at a small and a tall screen: the lines type out,
// the name entry takes a name typed on the keyboard, the doctor says it, and the phone follows.
TEST(AdventureScene, PlaysTheFirstEventThroughTheNameEntryOnToThePhone) {
  VIRIR_REQUIRE_GL();
  for (Vec2 screen : {Vec2{540, 960}, Vec2{1080, 2340}}) {
    const std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    AdventureGame g(screen, true);
    for (const char* face : {"00", "01", "02"})
      g.PictureIfMissing(std::string("Textures/Images/NPC/ID_npc0_02") + face);
    g.OpenScenarioEvent("so1_0001");
    g.Seconds(2.5f);
    EXPECT_EQ(g.Line(), "四百天後，歸燕號在汐島外海落下。");
    Shot(g, "so1_typing_" + size);
    ASSERT_TRUE(TapUntil(g, [&] { return g.Line().find("主治醫師") != std::string::npos; }));
    g.Seconds(4);
    Shot(g, "so1_doctor_" + size);
    ASSERT_TRUE(TapUntil(g, [&] { return g.Find(kNameDialog) != nullptr; }));
    g.Seconds(0.5f);
    Shot(g, "so1_name_" + size);

    g.Tap(std::string(kNameDialog) + "/Dialog_Name0/Window/InputField00");
    g.Type("林");
    g.Finish();
    g.Tap(std::string(kNameDialog) + "/Dialog_Name0/Window/InputField01");
    g.Type("小晴");
    g.Finish();
    g.Seconds(0.3f);
    Shot(g, "so1_name_typed_" + size);
    g.Tap(std::string(kNameDialog) + "/Dialog_Name0/Window/ButtonSet_1/DialogButton1_OK");
    g.Seconds(0.5f);
    Shot(g, "so1_name_check_" + size);
    g.Tap(std::string(kNameDialog) + "/Dialog_Name1/Window/ButtonSet_0/DialogButton0_OK");
    g.Frames(2);
    EXPECT_EQ(g.Find(kNameDialog), nullptr);
    EXPECT_EQ(TextReplace::ReplaceStr("<PL_M><PL_N>"), "林小晴");
    g.Seconds(4);
    EXPECT_EQ(g.Line(), "林小晴。好，記下了。");

    ASSERT_TRUE(TapUntil(g, [&] {
      Node* n = g.Find(kChoice0);
      return n && n->ActiveInTree();
    }));
    g.Seconds(0.5f);
    Shot(g, "so1_choice_" + size);
    g.Tap(kChoice0);
    ASSERT_TRUE(TapUntil(g, [&] {
      return g.Player() == nullptr || g.Player()->CurrentState() == AdvEventController::State::None;
    }));
    for (int i = 0; i < 300 && SceneMan::Ins()->CurrentScene() != SceneMan::Scene::MainMenu; ++i)
      g.Frames(1);
    EXPECT_EQ(SceneMan::Ins()->CurrentScene(), SceneMan::Scene::MainMenu);
    for (const auto& e : g.Errors()) ADD_FAILURE() << size << ": " << e;
  }
}

}  // namespace
}  // namespace virir::test
