/*
 * Checks that the batcher saves draw calls by moving quads with the same texture together, without
 * changing what ends up on top. Tests fill a UiDrawList, Build turns it into UiBatches, and the
 * assertions read the result. Vertices lie four to a quad, and a batch names its run of quads by
 * first_quad and quad_count. Overlap, mask depth and clips limit or shape the merging, and quads
 * that cannot be seen are dropped. No device is involved: textures are bare handles.
 */
#include "engine/render/ui_batcher.h"

#include "engine/render/ui_shapes.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace virir {
namespace {

const TextureHandle kA{1}, kB{2}, kC{3}, kGlyphs{4};

UiSprite Sprite(TextureHandle t) { return {t, {0, 0, 1, 1}, Color::White(), 0}; }

// A new batcher for each call, so no state carries over between lists.
UiBatches Build(const UiDrawList& list) {
  UiBatcher batcher;
  UiBatches out;
  batcher.Build(list, out);
  return out;
}

// The callbacks are plain function pointers, so the lambdas in the table cannot capture and must
// work out everything from i.
struct LayoutCase {
  const char* name;
  int quads;
  // Texture and rectangle of quad i.
  TextureHandle (*texture)(int i);
  Rect (*rect)(int i);
  int expected_draws;
};

TEST(UiBatcher, DrawCallsFollowTexturesAndOverlap) {
  const LayoutCase cases[] = {
      {"apart, two textures alternating", 100, [](int i) { return i % 2 ? kB : kA; },
       [](int i) {
         // A grid of 90-unit squares every 100 units: nothing overlaps, so the 50 quads of each
         // texture become one draw.
         return Rect{float(i % 10) * 100, float(i / 10) * 100, 90, 90};
       },
       2},
      {"stacked, two textures alternating: order must hold", 20,
       [](int i) { return i % 2 ? kB : kA; },
       [](int) {
         return Rect{0, 0, 100, 100};
       },
       20},
      {"solid colours between textured quads join them", 60,
       [](int i) { return i % 3 == 1 ? TextureHandle{} : kA; },
       [](int i) {
         // An empty handle means a solid colour. It fits into a batch of any texture, so it does
         // not split the run of kA.
         return Rect{float(i) * 10, 0, 10, 10};
       },
       1},
      {"touching edges do not overlap", 10, [](int i) { return i % 2 ? kB : kA; },
       [](int i) {
         return Rect{float(i) * 10, 0, 10, 10};
       },
       2},
      {"A under B under A: three draws", 3, [](int i) { return i == 1 ? kB : kA; },
       [](int i) {
         // The spans are 0-10, 5-15 and 10-20. The third quad only touches the first but overlaps
         // B, so it cannot move back past it.
         return Rect{float(i) * 5, 0, 10, 10};
       },
       3},
      {"A, B over it, A beside: the second A joins the first", 3,
       [](int i) { return i == 1 ? kB : kA; },
       [](int i) {
         // The third quad is clear of B, so drawing it before B changes nothing.
         return i == 2 ? Rect{50, 0, 10, 10} : Rect{0, 0, 10, 10};
       },
       2},
  };
  for (const LayoutCase& c : cases) {
    UiDrawList list;
    for (int i = 0; i < c.quads; ++i) list.Add(UiQuad::FromRect(c.rect(i), Sprite(c.texture(i))));
    const UiBatches out = Build(list);
    EXPECT_EQ(out.DrawCalls(), c.expected_draws) << c.name;
    // Four vertices for every quad given: the saving must not come from dropping some.
    EXPECT_EQ(out.vertices.size(), size_t(c.quads) * 4) << c.name;
  }
}

// Whatever the batcher moves, two quads that overlap must still be drawn in the order given.
TEST(UiBatcher, KeepsTheOrderOfOverlappingQuads) {
  // A fixed seed, so that a failure can be repeated.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(0, 1000), size(10, 200);
  const TextureHandle textures[] = {kA, kB, kC, {}};
  constexpr int kQuads = 400;
  UiDrawList list;
  std::vector<Rect> rects;
  for (int i = 0; i < kQuads; ++i) {
    rects.push_back({pos(rng), pos(rng), size(rng), size(rng)});
    UiSprite s = Sprite(textures[rng() % 4]);
    // The region has no size, so all four corners carry i as their u.
    s.uv = {float(i), 0, 0, 0};  // marks the quad, to find it in the output
    list.Add(UiQuad::FromRect(rects.back(), s));
  }
  const UiBatches out = Build(list);
  std::vector<int> drawn_at(kQuads, -1);
  for (size_t v = 0; v < out.vertices.size(); v += 4) {
    const int quad = int(out.vertices[v].uv.x);
    ASSERT_EQ(drawn_at[quad], -1) << "quad " << quad << " drawn twice";
    drawn_at[quad] = int(v / 4);
  }
  for (const UiBatch& b : out.batches) {
    for (uint32_t q = b.first_quad; q < b.first_quad + b.quad_count; ++q) {
      // The u mark leads back to the source quad. Solid quads may sit in a batch of any texture;
      // the others must match it.
      const UiQuad& src = list.Quads()[size_t(out.vertices[q * 4].uv.x)];
      EXPECT_TRUE(!src.texture || src.texture == b.texture);
    }
  }
  for (int i = 0; i < kQuads; ++i) {
    // With the check for doubles above, this proves that each quad is drawn exactly once.
    ASSERT_NE(drawn_at[i], -1);
    for (int j = i + 1; j < kQuads; ++j) {
      const Rect &a = rects[i], &b = rects[j];
      // Strict comparisons: quads that share only an edge may be drawn in either order.
      const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
      if (overlap) {
        EXPECT_LT(drawn_at[i], drawn_at[j]) << i << " under " << j;
      }
    }
  }
  // A batcher that never merged would pass the order checks; this one makes it fail.
  EXPECT_LT(out.DrawCalls(), kQuads / 2);
}

TEST(UiBatcher, MasksNestAndKeepTheirPlace) {
  UiDrawList list;
  const Rect r{0, 0, 100, 100};
  list.Add(UiQuad::FromRect(r, Sprite(kA)));
  list.PushMask(UiQuad::FromRect(r, Sprite(kB)));
  list.Add(UiQuad::FromRect(r, Sprite(kA)));
  // An inner mask without a texture. Its push is recorded at depth 1, the depth it is drawn in,
  // and what follows is at depth 2.
  list.PushMask(UiQuad::FromRect({50, 0, 50, 100}, Sprite({})));
  list.Add(UiQuad::FromRect(r, Sprite(kA)));
  list.PopMask();
  // Clear of the masks: joins the earlier draw at its own depth, never one at another depth.
  list.Add(UiQuad::FromRect({500, 500, 10, 10}, Sprite(kA)));
  list.PopMask();
  list.Add(UiQuad::FromRect({700, 700, 10, 10}, Sprite(kA)));
  list.Add(UiQuad::FromRect({0, 0, 10, 10}, Sprite(kA)));  // over the mask: stays after it
  list.PopMask();                                          // nothing left to pop: ignored

  using K = UiBatch::Kind;
  // The quad at 700 moves ahead of both masks into the first batch, making it 2, and the one at
  // 500 joins the earlier batch at depth 1. A pop carries the depth it leaves, so 2 comes before
  // 1. The last quad overlaps the outer mask and gets its own batch.
  const std::vector<std::tuple<K, int, uint32_t>> expected = {
      {K::Quads, 0, 2}, {K::MaskPush, 0, 1}, {K::Quads, 1, 2},   {K::MaskPush, 1, 1},
      {K::Quads, 2, 1}, {K::MaskPop, 2, 1},  {K::MaskPop, 1, 1}, {K::Quads, 0, 1}};
  const UiBatches out = Build(list);
  std::vector<std::tuple<K, int, uint32_t>> got;
  for (const UiBatch& b : out.batches) got.push_back({b.kind, b.stencil_depth, b.quad_count});
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(out.uses_stencil);
  EXPECT_EQ(out.batches[1].texture, kB);  // the mask draws with its own texture's alpha
}

TEST(UiBatcher, ClipsNestAndDropWhatTheyHideEntirely) {
  UiDrawList list;
  list.PushClip({0, 0, 100, 100});
  // Spans 50 to 150 across and -20 to 80 up. Cut by the outer clip, that leaves 50 to 100 and 0 to
  // 80.
  list.PushClip({50, -20, 100, 100});
  list.Add(UiQuad::FromRect({0, 0, 200, 200}, Sprite(kA)));
  list.Add(UiQuad::FromRect({0, 0, 40, 40}, Sprite(kA)));  // outside the inner clip
  list.PopClip();
  list.Add(UiQuad::FromRect({0, 0, 10, 10}, Sprite(kA)));
  list.PopClip();
  list.Add(UiQuad::FromRect({0, 0, 10, 10}, Sprite(kA)));
  list.Add(UiQuad::FromRect({0, 0, 10, 10}, UiSprite{kA, {}, Color::Clear(), 0}));  // invisible

  const UiBatches out = Build(list);
  // Five quads go in; the one outside the inner clip and the invisible one are gone.
  ASSERT_EQ(out.vertices.size(), 3u * 4);
  // A clip is stored as its minimum and maximum corners, not as a position and size.
  EXPECT_EQ(out.vertices[0].clip, Vec4(50, 0, 100, 80));
  EXPECT_EQ(out.vertices[4].clip, Vec4(0, 0, 100, 100));
  // Without a clip the bounds are huge, so the same test lets everything through.
  EXPECT_LT(out.vertices[8].clip.x, -1e20f);
  EXPECT_EQ(out.DrawCalls(), 1);  // clips are tested in the shader: they cost no draws
}

// A busy screen: a background, panels, a list of rows with icons and badges in a scrolled clip,
// buttons, a masked portrait, and 200 characters of text over all of it.
TEST(UiBatcher, BusyScreenTakesFewDraws) {
  UiDrawList list;
  int elements = 0;
  auto image = [&](const Rect& r, TextureHandle t) {
    AddImage(list, r, Sprite(t));
    ++elements;
  };
  // A panel adds several quads but counts as one element.
  auto panel = [&](const Rect& r) {
    AddNineSlice(list, r, Sprite(kA), {{40, 40, 40, 40}, {0.1f, 0.1f, 0.1f, 0.1f}, true});
    ++elements;
  };
  int glyphs = 0;
  // Glyphs are 44 wide and 46 apart, so neighbours never overlap. A call is one element, however
  // many glyphs it adds.
  auto text = [&](Vec2 at, int count) {
    for (int i = 0; i < count; ++i, ++glyphs)
      list.Add(UiQuad::FromRect({at.x + float(i) * 46, at.y, 44, 44}, Sprite(kGlyphs)));
    ++elements;
  };

  image({0, 0, 1080, 1920}, kC);                                            // background picture
  for (int i = 0; i < 6; ++i) image({float(i) * 180, 1800, 170, 100}, kC);  // sky layers
  panel({0, 1760, 1080, 160});                                              // status bar
  text({40, 1820}, 8);
  list.PushClip({40, 300, 1000, 1400});  // the scrolled list
  for (int row = 0; row < 28; ++row) {
    // Rows are 50 high and 52 apart, so they do not overlap and their like layers can merge across
    // rows. The last starts at 300 + 27 * 52 = 1704, past the clip's edge at 1700.
    const float y = 300 + float(row) * 52;
    panel({40, y, 1000, 50});
    image({60, y + 5, 40, 40}, kB);   // icon
    image({980, y + 5, 40, 40}, kB);  // badge
    image({900, y + 5, 60, 40}, {});  // solid divider
    for (int k = 0; k < 5; ++k) image({float(200 + k * 120), y + 10, 100, 30}, kA);
    text({120, y + 5}, 5);
  }
  list.PopClip();
  const UiQuad portrait = UiQuad::FromRect({400, 1500, 280, 280}, Sprite(kB));
  // The mask costs at least three draws: its push, the picture inside and its pop.
  list.PushMask(portrait);
  image({400, 1500, 280, 280}, kC);
  list.PopMask();
  for (int i = 0; i < 8; ++i) {  // buttons with an icon and a label
    panel({float(40 + i * 130), 100, 120, 160});
    image({float(60 + i * 130), 160, 80, 80}, kB);
    text({float(56 + i * 130), 110}, 2);
  }
  while (glyphs < 200) text({40, 20}, 1);

  // Guards the test itself: the limit on draws means little if the screen becomes simpler.
  ASSERT_GE(elements, 300);
  ASSERT_GE(glyphs, 200);
  const UiBatches out = Build(list);
  EXPECT_LE(out.DrawCalls(), 20) << elements << " elements";
}

}  // namespace
}  // namespace virir
