#include "engine/render/ui_batcher.h"

#include <algorithm>
#include <cmath>

namespace virir {

namespace {

// How far back a quad looks for a draw to join; beyond it, a new draw is cheaper than the search.
constexpr size_t kLookBack = 48;

uint32_t PackPremultiplied(const Color& c) {
  auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

}  // namespace

bool UiBatches::Touches(const UiBatch& batch, const PixelRect& part, const ScreenLayout& layout) {
  const Vec4& b = batch.bounds;
  const Vec2 lo = layout.LogicalToPixels(Vec2(b.x, b.y)),
             hi = layout.LogicalToPixels(Vec2(b.z, b.w));
  // A pixel more around it, for the rounding of the corners on their way there.
  return std::floor(lo.x) - 1 < float(part.x + part.w) && std::ceil(hi.x) + 1 > float(part.x) &&
         std::floor(lo.y) - 1 < float(part.y + part.h) && std::ceil(hi.y) + 1 > float(part.y);
}

std::optional<UiBatcher::Box> UiBatcher::Bounds(const UiDrawList& list, uint32_t quad) {
  const UiQuad& q = list.Quads()[quad];
  const Vec4& c = list.Clips()[quad];
  Box b{q.pos[0].x, q.pos[0].y, q.pos[0].x, q.pos[0].y};
  for (const Vec2& p : q.pos) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  b = {std::max(b.x0, c.x), std::max(b.y0, c.y), std::min(b.x1, c.z), std::min(b.y1, c.w)};
  if (b.x0 >= b.x1 || b.y0 >= b.y1) return std::nullopt;
  return b;
}

void UiBatcher::Build(const UiDrawList& list, UiBatches& out) {
  out.vertices.clear();
  out.batches.clear();
  out.uses_stencil = false;
  used_ = 0;
  depth_ = 0;
  for (const UiDrawList::Op& op : list.Ops()) {
    switch (op.kind) {
      case UiDrawList::OpKind::Quads:
        for (uint32_t i = op.begin; i < op.end; ++i) {
          const auto box = Bounds(list, i);
          if (box && list.Quads()[i].color.a > 0) Place(i, *box, list);  // else it covers nothing
        }
        break;
      case UiDrawList::OpKind::PushMask:
        PlaceMask(list, op, UiBatch::Kind::MaskPush);
        ++depth_;
        break;
      case UiDrawList::OpKind::PopMask:
        if (depth_ > 0) {
          PlaceMask(list, op, UiBatch::Kind::MaskPop);
          --depth_;
        }
        break;
    }
  }
  for (size_t i = 0; i < used_; ++i) {
    const Pending& p = pending_[i];
    UiBatch b;
    b.kind = p.kind;
    b.texture = p.texture;
    b.stencil_depth = p.depth;
    b.first_quad = uint32_t(out.vertices.size() / 4);
    b.quad_count = uint32_t(p.quads.size());
    b.bounds = {p.bounds.x0, p.bounds.y0, p.bounds.x1, p.bounds.y1};
    for (uint32_t q : p.quads) EmitQuad(list, q, out);
    out.batches.push_back(b);
    if (p.kind != UiBatch::Kind::Quads) out.uses_stencil = true;
  }
}

UiBatcher::Pending& UiBatcher::NewBatch(UiBatch::Kind kind, TextureHandle texture, const Box& box) {
  if (used_ == pending_.size()) pending_.emplace_back();
  Pending& p = pending_[used_++];
  p.kind = kind;
  p.depth = depth_;
  p.texture = texture;
  p.solid_only = kind == UiBatch::Kind::Quads;
  p.bounds = box;
  p.quads.clear();
  p.boxes.clear();
  return p;
}

void UiBatcher::Place(uint32_t quad, const Box& box, const UiDrawList& list) {
  const UiQuad& q = list.Quads()[quad];
  const bool solid = !q.texture;
  auto overlap = [&box](const Box& o) {
    // Strict: quads that only touch (the pieces of a nine-slice) do not overlap.
    return o.x0 < box.x1 && box.x0 < o.x1 && o.y0 < box.y1 && box.y0 < o.y1;
  };
  // Walk back from the last draw: the quad may join any compatible draw that no later draw
  // overlaps, since nothing drawn between then and its own place covers it.
  Pending* target = nullptr;
  for (size_t n = 0; n < std::min(used_, kLookBack); ++n) {
    Pending& p = pending_[used_ - 1 - n];
    if (p.kind == UiBatch::Kind::Quads && p.depth == depth_ &&
        (solid || p.solid_only || p.texture == q.texture)) {
      target = &p;
      break;
    }
    if (overlap(p.bounds) && std::any_of(p.boxes.begin(), p.boxes.end(), overlap)) break;
  }
  if (!target) target = &NewBatch(UiBatch::Kind::Quads, {}, box);
  if (!solid && target->solid_only) {
    target->texture = q.texture;
    target->solid_only = false;
  }
  Box& b = target->bounds;
  b = {std::min(b.x0, box.x0), std::min(b.y0, box.y0), std::max(b.x1, box.x1),
       std::max(b.y1, box.y1)};
  target->quads.push_back(quad);
  target->boxes.push_back(box);
}

void UiBatcher::PlaceMask(const UiDrawList& list, const UiDrawList::Op& op, UiBatch::Kind kind) {
  // One draw per run of quads with the same texture; a shape is usually one quad or one slice
  // set. Its box keeps later quads from moving across it where it changes the stencil.
  for (uint32_t i = op.begin; i < op.end;) {
    const TextureHandle texture = list.Quads()[i].texture;
    Pending* p = nullptr;
    for (; i < op.end && list.Quads()[i].texture == texture; ++i) {
      const Box box = Bounds(list, i).value_or(Box{0, 0, 0, 0});
      if (!p) p = &NewBatch(kind, texture, box);
      Box& b = p->bounds;
      b = {std::min(b.x0, box.x0), std::min(b.y0, box.y0), std::max(b.x1, box.x1),
           std::max(b.y1, box.y1)};
      p->quads.push_back(i);
      p->boxes.push_back(box);
    }
  }
}

void UiBatcher::EmitQuad(const UiDrawList& list, uint32_t quad, UiBatches& out) const {
  const UiQuad& q = list.Quads()[quad];
  const uint32_t color = PackPremultiplied(q.color);
  const uint32_t flags =
      (q.flags & (UiQuad::kSepia | UiQuad::kGrey)) | (q.texture ? 0u : UiVertex::kSolid);
  for (int i = 0; i < 4; ++i) {
    out.vertices.push_back({q.pos[i], q.uv[i], color, flags, list.Clips()[quad]});
  }
}

}  // namespace virir
