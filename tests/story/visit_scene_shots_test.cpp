// The visit as the player sees it, drawn with the real renderer: a line of the character's, a
// choice, and the monologue panel that ends an episode.

#include "../engine/render/gl_test_context.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "visit_game.h"

namespace virir::test {
namespace {

// Saves the current picture under shots' "visit" folder. A failed ASSERT leaves this function
// alone, so the calling test goes on to its next step.
void Shot(VisitGame& v, const std::string& name) {
  const auto image = v.G().GetGame().GetEngine().GetPresenter().Shot();
  ASSERT_TRUE(image);
  const auto dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "visit";
  std::filesystem::create_directories(dir);
  std::string error;
  EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
}

TEST(VisitScene, DrawsALineAChoiceAndTheMonologuePanel) {
  VIRIR_REQUIRE_GL();
  VisitGame v({540, 960}, true);
  v.Open(
      {VisitLine("a", "フェードイン(黒)", "フェードしたら次へ", {{kVTime, "0.3"}}),
       VisitLine("b", "", "タップすると次",
                 {{kVSpeaker, "祖杜迪"},
                  {kVText, "你來啦。今天外面的風，是不是很大？"},
                  {kVTextDisp, "ON"},
                  {kVBody, "nod"},
                  {kVFace, "f_smile_s"}}),
       VisitLine("", "固定選択", ""),
       VisitLine("", "分岐先", "", {{kVText, "有一點，帽子差點被吹走。"}, {kVTarget, "c"}}),
       VisitLine("", "分岐先", "", {{kVText, "還好，你呢？"}, {kVTarget, "c"}}),
       VisitLine("c", "フェードアウト(黒)テキスト", "フェードしたら次へ", {{kVTime, "0.5"}}),
       VisitLine("", "", "タップすると次",
                 {{kVSpeaker, "祖杜迪"}, {kVText, "……那天的海，好安靜。"}, {kVTextDisp, "ON"}})});
  // Waits for the end of the text, so that the picture shows the whole line.
  ASSERT_TRUE(v.Until([&] { return v.Row() == 1 && v.Message()->IsTextEnd(); })) << v.ErrorText();
  v.Seconds(0.5f);
  Shot(v, "line");
  v.TapWindow();
  ASSERT_TRUE(v.Until([&] { return v.Row() == 2; }));
  v.Seconds(0.8f);
  Shot(v, "choice");
  v.TapChoice("有一點，帽子差點被吹走。");
  // Both answers lead to "c", so from the choice the visit passes over the target rows to 5, and
  // after the fade reaches 6.
  ASSERT_TRUE(v.Until([&] { return v.Row() == 6 && v.Message()->IsTextEnd(); }, 200))
      << v.Row() << v.ErrorText();
  v.Seconds(0.3f);
  Shot(v, "monologue");
}

}  // namespace
}  // namespace virir::test
