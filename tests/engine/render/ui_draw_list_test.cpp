/*
 * Checks two operations on a UiDrawList: finding the last quad that hides everything beneath it in
 * an area, and copying the list from a given quad on. Both use the same quad numbering, in which
 * the quad of a mask counts as well. The copy has to carry over the clips and masks of the quads
 * it keeps and renumber them from zero.
 */
#include "engine/render/ui_draw_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace virir {
namespace {

const Rect kScreen{0, 0, 1080, 1920};
const TextureHandle kClear{7}, kOpaque{8};

// The callback LastCover asks about textures. It says no to the empty handle too, yet solid panels
// must cover, so those are judged by their alpha.
bool Opaque(TextureHandle t) { return t == kOpaque; }

UiQuad Picture(TextureHandle t, Rect r) {
  UiQuad q = UiQuad::FromRect(r, {t, {0, 0, 1, 1}, Color::White(), 0});
  return q;
}

UiQuad Solid(Rect r, float alpha = 1) {
  return UiQuad::FromRect(r, {TextureHandle{}, {0, 0, 1, 1}, {0.2f, 0.3f, 0.4f, alpha}, 0});
}

TEST(UiDrawList, CoverIsTheLastOpaqueQuadOverTheWholeArea) {
  struct Case {
    const char* name;
    void (*build)(UiDrawList&);
    // Index 0 is a valid answer, so having no cover needs a value of its own.
    std::optional<uint32_t> cover;
  };
  const Case cases[] = {
      {"a panel over the screen", [](UiDrawList& l) { l.Add(Solid(kScreen)); }, 0},
      {"a larger panel, under later quads",
       [](UiDrawList& l) {
         l.Add(Solid({0, 0, 100, 100}));
         l.Add(Solid({-10, -10, 1100, 1940}));
         l.Add(Solid({0, 0, 50, 50}, 0.5f));
       },
       1},
      {"an opaque picture over a panel",
       [](UiDrawList& l) {
         l.Add(Solid(kScreen));
         l.Add(Picture(kOpaque, kScreen));
         // Quad 2 fills the screen too, but its texture is not opaque, so the answer stays at quad
         // 1.
         l.Add(Picture(kClear, kScreen));
       },
       1},
      {"an empty list", [](UiDrawList&) {}, std::nullopt},
      {"a panel short of the top",
       [](UiDrawList& l) {
         l.Add(Solid({0, 0, 1080, 1919}));
       },
       std::nullopt},
      {"a panel a little see-through", [](UiDrawList& l) { l.Add(Solid(kScreen, 0.99f)); },
       std::nullopt},
      {"a picture, which may have holes", [](UiDrawList& l) { l.Add(Picture(kClear, kScreen)); },
       std::nullopt},
      {"a panel turned a little",
       [](UiDrawList& l) {
         UiQuad q = Solid({-100, -100, 1280, 2120});
         // The panel reaches 100 units past every side, so the moved corner uncovers nothing; a
         // quad that is not an upright rectangle is still refused.
         q.pos[1].y += 1;
         l.Add(q);
       },
       std::nullopt},
      {"a panel inside a clip",
       [](UiDrawList& l) {
         l.PushClip({0, 0, 1080, 960});
         l.Add(Solid(kScreen));
         l.PopClip();
       },
       std::nullopt},
      {"a panel inside a mask",
       [](UiDrawList& l) {
         // Neither the mask's own quad nor the panel inside it counts as a cover.
         l.PushMask(Solid(kScreen));
         l.Add(Solid(kScreen));
         l.PopMask();
       },
       std::nullopt},
      {"a panel after a mask ended",
       [](UiDrawList& l) {
         // The mask's quad takes index 0, which makes the panel quad 1.
         l.PushMask(Solid({0, 0, 10, 10}));
         l.PopMask();
         l.Add(Solid(kScreen));
       },
       1},
  };
  for (const Case& c : cases) {
    UiDrawList list;
    c.build(list);
    EXPECT_EQ(list.LastCover(kScreen, Opaque), c.cover) << c.name;
  }
}

TEST(UiDrawList, CopyFromAQuadKeepsWhatFollowsWithItsClipsAndMasks) {
  UiDrawList list;
  list.PushMask(Solid({0, 0, 10, 10}));
  list.Add(Solid({0, 0, 5, 5}));
  list.PopMask();
  list.Add(Solid({1, 1, 1, 1}));
  list.Add(Solid(kScreen));  // quad 3
  list.PushClip({0, 0, 100, 100});
  list.Add(Solid({2, 2, 2, 2}));
  list.PopClip();
  list.PushMask(Solid({0, 0, 20, 20}));
  list.Add(Solid({3, 3, 3, 3}));
  list.PopMask();

  UiDrawList tail;
  // Seven quads exist, mask quads included; numbers 3 to 6 remain.
  tail.CopyFrom(list, 3);
  ASSERT_EQ(tail.Quads().size(), 4u);
  EXPECT_EQ(tail.Quads()[0].pos[0], Vec2(0, 0));
  EXPECT_EQ(tail.Quads()[1].pos[0], Vec2(2, 2));
  // The clip pushed after quad 3 comes along, stored as two corners.
  EXPECT_EQ(tail.Clips()[1], Vec4(0, 0, 100, 100));
  using K = UiDrawList::OpKind;
  // Ranges exclude their end and are shifted by 3: the second mask was quad 5 and is now 2. Its
  // pop names the same quad as its push. A clip does not split a run, so quads 0 and 1 share one
  // entry, and nothing is left of the first mask.
  const std::vector<std::tuple<K, uint32_t, uint32_t>> want = {
      {K::Quads, 0, 2}, {K::PushMask, 2, 3}, {K::Quads, 3, 4}, {K::PopMask, 2, 3}};
  std::vector<std::tuple<K, uint32_t, uint32_t>> got;
  for (const auto& op : tail.Ops()) got.emplace_back(op.kind, op.begin, op.end);
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace virir
