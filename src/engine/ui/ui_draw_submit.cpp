// How the UI's picture reaches the renderer: each layer of the frame becomes a draw list of the
// renderer's, submitted to the presenter in the order that its canvas draws in.

#include "engine/ui/ui_draw_system.h"

#include "engine/render/presenter.h"
#include "engine/ui/canvas_camera.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <vector>

namespace virir {

namespace {

// The most real pixels that a texel of the quad's picture spans, along either of its edges' ways.
float TexelPixels(const UiFrame::Quad& q, float scale) {
  const Vec2 size(float(q.texture->width), float(q.texture->height));
  float most = 0;
  for (int e = 0; e < 2; ++e) {
    const float pixels = glm::length(q.pos[e + 1] - q.pos[e]) * scale;
    const float texels = glm::length((q.uv[e + 1] - q.uv[e]) * size);
    if (pixels > 0)
      most = std::max(most, texels > 0 ? pixels / texels : std::numeric_limits<float>::infinity());
  }
  return most;
}

}  // namespace

struct UiDrawSystem::Passes {
  std::vector<UiDrawList> lists;
};

UiDrawSystem::UiDrawSystem() : passes_(std::make_unique<Passes>()) {}
UiDrawSystem::~UiDrawSystem() = default;

void UiDrawSystem::Submit(World& world) {
  Presenter* presenter = Presenter::Of(world);
  if (!presenter) return;
  const float scale = presenter->Layout().Scale();
  auto convert = [presenter, scale](const UiFrame::Quad& q) {
    UiQuad out;
    for (int i = 0; i < 4; ++i) out.pos[i] = q.pos[i], out.uv[i] = q.uv[i];
    out.color = q.color;
    if (q.texture) out.texture = presenter->Upload(*q.texture, TexelPixels(q, scale));
    out.flags = q.flags & UiFrame::kSepia ? UiQuad::kSepia : 0;  // coverage goes by the texture
    return out;
  };
  const auto layers = frame_.Layers();
  const auto quads = frame_.Quads();
  const auto ops = frame_.Ops();
  passes_->lists.resize(layers.size());
  std::vector<UiQuad> shape;
  for (size_t l = 0; l < layers.size(); ++l) {
    UiDrawList& list = passes_->lists[l];
    list.Clear();
    for (uint32_t o = layers[l].op_begin; o < layers[l].op_end; ++o) {
      const UiFrame::Op& op = ops[o];
      switch (op.kind) {
        case UiFrame::OpKind::Quads:
          for (uint32_t i = op.begin; i < op.end; ++i) list.Add(convert(quads[i]));
          break;
        case UiFrame::OpKind::PushClip:
          list.PushClip(op.clip);
          break;
        case UiFrame::OpKind::PopClip:
          list.PopClip();
          break;
        case UiFrame::OpKind::PushMask:
          shape.clear();
          for (uint32_t i = op.begin; i < op.end; ++i) shape.push_back(convert(quads[i]));
          list.PushMask(shape);
          break;
        case UiFrame::OpKind::PopMask:
          list.PopMask();
          break;
      }
    }
    PassOrder order;
    order.depth =
        layers[l].camera ? layers[l].camera->Depth() : std::numeric_limits<float>::infinity();
    order.kind = 1;
    order.sort = float(layers[l].sort_order);
    presenter->Submit(order, list);
  }
}

}  // namespace virir
