#include "engine/render/ui_draw_list.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

const Rect kScreen{0, 0, 1080, 1920};

UiQuad Solid(Rect r, float alpha = 1) {
  return UiQuad::FromRect(r, {TextureHandle{}, {0, 0, 1, 1}, {0.2f, 0.3f, 0.4f, alpha}, 0});
}

TEST(UiDrawList, CoversOnlyWithPlainOpaqueColourOverTheWholeArea) {
  struct Case {
    const char* name;
    void (*build)(UiDrawList&);
    bool covers;
  };
  const Case cases[] = {
      {"a panel over the screen", [](UiDrawList& l) { l.Add(Solid(kScreen)); }, true},
      {"a larger panel, under later quads",
       [](UiDrawList& l) {
         l.Add(Solid({0, 0, 100, 100}));
         l.Add(Solid({-10, -10, 1100, 1940}));
         l.Add(Solid({0, 0, 50, 50}, 0.5f));
       },
       true},
      {"an empty list", [](UiDrawList&) {}, false},
      {"a panel short of the top",
       [](UiDrawList& l) {
         l.Add(Solid({0, 0, 1080, 1919}));
       },
       false},
      {"a panel a little see-through", [](UiDrawList& l) { l.Add(Solid(kScreen, 0.99f)); }, false},
      {"a picture, which may have holes",
       [](UiDrawList& l) {
         UiQuad q = Solid(kScreen);
         q.texture = TextureHandle{7};
         l.Add(q);
       },
       false},
      {"a panel turned a little",
       [](UiDrawList& l) {
         UiQuad q = Solid({-100, -100, 1280, 2120});
         q.pos[1].y += 1;
         l.Add(q);
       },
       false},
      {"a panel inside a clip",
       [](UiDrawList& l) {
         l.PushClip({0, 0, 1080, 960});
         l.Add(Solid(kScreen));
         l.PopClip();
       },
       false},
      {"a panel inside a mask",
       [](UiDrawList& l) {
         l.PushMask(Solid(kScreen));
         l.Add(Solid(kScreen));
         l.PopMask();
       },
       false},
      {"a panel after a mask ended",
       [](UiDrawList& l) {
         l.PushMask(Solid({0, 0, 10, 10}));
         l.PopMask();
         l.Add(Solid(kScreen));
       },
       true},
  };
  for (const Case& c : cases) {
    UiDrawList list;
    c.build(list);
    EXPECT_EQ(list.Covers(kScreen), c.covers) << c.name;
  }
}

}  // namespace
}  // namespace virir
