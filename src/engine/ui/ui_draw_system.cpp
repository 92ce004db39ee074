/*
 * Turns the canvases of a world into a UiFrame and passes it on to the presenter. Step decides
 * whether a picture is needed, Build clears the frame and opens one layer per layer canvas, and a
 * Painter walks that canvas's tree, adding quads, clips and masks. Submit then converts the
 * finished frame, so it must follow Build.
 */
#include "engine/ui/ui_draw_system.h"

#include "engine/render/presenter.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_context.h"
#include "engine/ui/ui_rect.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace virir {

namespace {

struct Painter {
  UiFrame& frame;
  const Node* layer;
  float pixel_scale;
  std::vector<UiFrame::Quad> quads;  // reused

  void Visit(const Node& node, Group::Effect effect) {
    if (!node.ActiveInTree()) return;
    // The layer's own canvas is exempt, or nothing would be drawn. A nested canvas that is a layer
    // gets its own turn in Build, so drawing it here would show it twice; a disabled one hides its
    // whole subtree.
    if (&node != layer)
      if (const Canvas* c = node.Get<Canvas>(); c && (!c->Enabled() || c->IsLayer())) return;
    effect = Group::Apply(node, effect);

    const UiRect* rect = node.Get<UiRect>();
    Graphic* g = node.Get<Graphic>();
    const bool graphic_on = g && g->IsActiveAndEnabled() && rect;
    const Mask* mask = node.Get<Mask>();
    const RectMask* rect_mask = node.Get<RectMask>();
    // A mask without an enabled graphic has no shape, so it does not stencil and its children show
    // unmasked.
    const bool masking = graphic_on && mask && mask->IsActiveAndEnabled();
    const bool clipping = rect && rect_mask && rect_mask->IsActiveAndEnabled();

    // The buffer is shared by the whole recursion, so this node must finish with it before
    // visiting children.
    quads.clear();
    if (graphic_on) {
      const Mat4 m = rect->LocalToWorld();
      const Canvas* canvas = rect->GetCanvas();
      auto to_screen = [&](Vec2 p) { return canvas->WorldToScreen(Vec3(m * Vec4(p, 0, 1))); };
      GraphicContext ctx;
      // Real pixels per unit of the element's own space: text is rasterised at this size.
      const Vec2 o = to_screen({0, 0});
      // The longer of the two unit axes counts, so uneven scaling does not blur text: axes of 1.5
      // and 2 screen units with a pixel_scale of 2 give 4.
      const float units =
          std::max(glm::length(to_screen({1, 0}) - o), glm::length(to_screen({0, 1}) - o));
      ctx.raster_scale = pixel_scale * units;
      g->Build(quads, ctx);
      for (UiFrame::Quad& q : quads)
        for (Vec2& p : q.pos) p = to_screen(p);
    }
    if (masking) {
      // The shape stencils wherever it is drawn, whatever its colour.
      std::vector<UiFrame::Quad> shape = quads;
      for (UiFrame::Quad& q : shape) q.color.a = 1;
      // Pushed before the node's own quads, so the graphic is masked by its own shape too.
      frame.PushMask(shape);
    }
    if (graphic_on && (!masking || mask->ShowGraphic()))
      for (UiFrame::Quad& q : quads) {
        q.color.a *= effect.alpha;
        // Fully transparent quads are dropped, yet the mask shape, copied before fading, still
        // stencils.
        if (q.color.a > 0) frame.Add(q);
      }
    // Pushed after the node's own graphic, so only the children are clipped. The pops below run in
    // reverse order to keep the nesting.
    if (clipping) frame.PushClip(rect->ScreenBounds());
    for (size_t i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), effect);
    if (clipping) frame.PopClip();
    if (masking) frame.PopMask();
  }
};

}  // namespace

void UiDrawSystem::Step(World& world) {
  if (Presenter* presenter = Presenter::Of(world)) {
    if (!painter_added_) {
      presenter->AddPainter([this, &world] {
        Build(world);
        Submit(world);
      });
      painter_added_ = true;
    }
    // Without a presenter this is not reached and the frame is still built, so Frame() stays
    // current.
    if (!presenter->Wanted()) return;
  }
  Build(world);
  Submit(world);
}

void UiDrawSystem::Build(World& world) {
  frame_.Clear();
  UiContext::TextOf(world).BeginFrame();
  const UiContext* ui = UiContext::Of(world);
  for (Canvas* layer : Canvas::Layers(world)) {
    const Node& node = layer->GetNode();
    frame_.BeginLayer(layer->Camera(), layer->SortOrder());
    Painter painter{frame_, &node, ui ? ui->pixel_scale : 1, {}};
    // A nested layer starts with the effect of its parent's groups, since Visit applies only those
    // from the layer node down.
    painter.Visit(node, node.Parent() ? Group::Of(*node.Parent()) : Group::Effect{});
  }
}

}  // namespace virir
