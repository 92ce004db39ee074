/*
 * Records quads and the ops that refer to them by index range. Layers in turn are ranges of ops,
 * which Push extends as ops arrive. The clip and mask stacks exist only while recording, to nest
 * clips and to pair each pop with its push.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>

namespace virir {

namespace {
// A negative size is turned round: x 20 with width -10 becomes x 10 with width 10.
Rect Normalised(const Rect& r) {
  return {std::min(r.x, r.x + r.w), std::min(r.y, r.y + r.h), std::abs(r.w), std::abs(r.h)};
}
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a size of zero, which clips everything, rather than a
  // negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void UiFrame::BeginLayer(const CanvasCamera* camera, int sort_order) {
  const auto at = uint32_t(ops_.size());
  layers_.push_back({camera, sort_order, at, at});
}

void UiFrame::Push(const Op& op) {
  ops_.push_back(op);
  if (!layers_.empty()) layers_.back().op_end = uint32_t(ops_.size());
}

void UiFrame::Add(const Quad& quad) {
  const auto at = uint32_t(quads_.size());
  quads_.push_back(quad);
  // A run may grow only within its own layer; otherwise a new layer's first quad would be drawn
  // with the layer before it.
  const size_t layer_start = layers_.empty() ? 0 : layers_.back().op_begin;
  if (ops_.size() > layer_start && ops_.back().kind == OpKind::Quads && ops_.back().end == at)
    ops_.back().end = at + 1;
  else
    Push({OpKind::Quads, at, at + 1, {}});
}

void UiFrame::PushClip(const Rect& rect) {
  Rect r = Normalised(rect);
  if (!clip_stack_.empty()) r = Intersect(clip_stack_.back(), r);
  clip_stack_.push_back(r);
  Push({OpKind::PushClip, 0, 0, r});
}

void UiFrame::PopClip() {
  if (clip_stack_.empty()) return;
  clip_stack_.pop_back();
  Push({OpKind::PopClip, 0, 0, {}});
}

void UiFrame::PushMask(std::span<const Quad> shape) {
  const auto begin = uint32_t(quads_.size());
  // These quads get no Quads op, so they are stencilled and not drawn. The shape must not be a
  // view of Quads(), as a vector cannot insert its own range.
  quads_.insert(quads_.end(), shape.begin(), shape.end());
  const Op op{OpKind::PushMask, begin, uint32_t(quads_.size()), {}};
  Push(op);
  mask_stack_.push_back(op);
}

void UiFrame::PopMask() {
  if (mask_stack_.empty()) return;
  // The pop repeats the push's range, so the renderer can find the same shape again.
  Op op = mask_stack_.back();
  mask_stack_.pop_back();
  op.kind = OpKind::PopMask;
  Push(op);
}

void UiFrame::Clear() {
  quads_.clear();
  ops_.clear();
  layers_.clear();
  clip_stack_.clear();
  mask_stack_.clear();
}

}  // namespace virir
