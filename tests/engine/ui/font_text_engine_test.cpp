#include "engine/ui/font_text_engine.h"

// Runs where the text module is part of the engine, on the game's own face as the system has it.

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_context.h"
#include "engine/ui/ui_draw_system.h"
#include "fixture.h"

#include <gtest/gtest.h>

namespace virir::test {
namespace {

TEST(FontTextEngine, LaysOutRichChineseTextAndDrawsCoverageGlyphs) {
  auto face = FontFace::FromFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                 "Noto Sans CJK TC");
  ASSERT_TRUE(face) << face.error;
  auto engine = std::make_shared<FontTextEngine>(std::make_shared<Font>(face.face));
  UiFixture f;
  UiContext::Of(*f.world)->SetTextEngine(engine);
  UiContext::Of(*f.world)->pixel_scale = 2;
  Node* n = f.MakeRect(f.MakeCanvas("c"), "t", {100, 100, 400, 200});
  auto* text = n->Add<Text>();
  text->SetFontSize(40);
  text->SetText("<color=#F6C35BFF>聯絡員</color>就是你");
  EXPECT_NEAR(text->PreferredSize(0), 6 * 40, 2);
  f.Step();
  const UiFrame& frame = f.world->System<UiDrawSystem>().Frame();
  ASSERT_EQ(frame.Quads().size(), 6u);
  for (const UiFrame::Quad& q : frame.Quads()) {
    EXPECT_TRUE(q.flags & UiFrame::kCoverage);
    ASSERT_NE(q.texture, nullptr);
    EXPECT_TRUE(q.texture->coverage);
    EXPECT_GT(q.pos[2].x, q.pos[0].x);
    EXPECT_GT(q.pos[2].y, q.pos[0].y);
    EXPECT_LE(q.pos[2].y, 300.5f);  // below the box's top
  }
  EXPECT_NEAR(frame.Quads()[0].color.r, 0xF6 / 255.0f, 1e-4f);
  EXPECT_EQ(frame.Quads()[5].color, Color::White());
  EXPECT_LT(frame.Quads()[0].pos[0].x, frame.Quads()[1].pos[0].x);
}

// A line typed out a character at a time is laid out whole: the characters shown sit exactly where
// they sit in the finished line, also across a line break and past a tag.
TEST(FontTextEngine, DrawsAPrefixOfTheTextWhereTheWholeTextPutsIt) {
  auto face = FontFace::FromFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                 "Noto Sans CJK TC");
  ASSERT_TRUE(face) << face.error;
  UiFixture f;
  UiContext::Of(*f.world)->SetTextEngine(
      std::make_shared<FontTextEngine>(std::make_shared<Font>(face.face)));
  Node* n = f.MakeRect(f.MakeCanvas("c"), "t", {100, 100, 200, 300});
  auto* text = n->Add<Text>();
  text->SetFontSize(40);
  text->SetText("他們在<color=#F6C35BFF>軌道</color>上待了四百天。");  // five to a line
  f.Step();
  const auto quads = f.world->System<UiDrawSystem>().Frame().Quads();
  const std::vector<UiFrame::Quad> whole(quads.begin(), quads.end());
  ASSERT_EQ(whole.size(), 12u);
  for (int shown : {0, 4, 6}) {
    text->SetVisibleLength(shown);
    f.Step();
    const auto part = f.world->System<UiDrawSystem>().Frame().Quads();
    ASSERT_EQ(part.size(), size_t(shown)) << shown;
    for (int i = 0; i < shown; ++i) EXPECT_EQ(part[i].pos[0], whole[i].pos[0]) << i;
  }
  // The sixth character has wrapped to the second line in the whole text, and stays there.
  EXPECT_LT(whole[5].pos[0].y, whole[4].pos[0].y);
}

// With one small page, a frame's new text takes the room of text that only earlier frames showed:
// that text is built again, and text of the same frame never loses its glyphs.
TEST(FontTextEngine, TextWhosePageWasEmptiedIsBuiltAgain) {
  auto face = FontFace::FromFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                 "Noto Sans CJK TC");
  ASSERT_TRUE(face) << face.error;
  FontTextEngine engine(std::make_shared<Font>(face.face), 128, 1);
  TextSettings s;
  s.size = 40;
  auto build = [&](const char* text) {
    std::vector<TextGlyph> out;
    engine.Build(text, s, 1, out);
    return out;
  };
  engine.BeginFrame();
  const auto first = build("聯絡員");
  ASSERT_EQ(first.size(), 3u);
  engine.BeginFrame();
  EXPECT_TRUE(engine.Keep(first));
  // Nine more glyphs fill the page; the first three were kept for this frame, so none is lost.
  const auto same_frame = build("他們在軌道上待了四");
  EXPECT_TRUE(engine.Keep(first));
  EXPECT_NE(same_frame.back().atlas, first[0].atlas) << "a second page opened";

  engine.BeginFrame();
  build("百天接下來六週就是");  // no room: the first page, unused in this frame, is emptied
  EXPECT_FALSE(engine.Keep(first));
  const auto again = build("聯絡員");
  ASSERT_EQ(again.size(), 3u);
  EXPECT_TRUE(engine.Keep(again));
  EXPECT_EQ(again[0].box, first[0].box);
}

}  // namespace
}  // namespace virir::test
