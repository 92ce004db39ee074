/*
 * Records quads into one flat array with a parallel array of clips, so quads_[i] is drawn under
 * clips_[i], and keeps the drawing order as ops that are index ranges into both. Clip nesting is
 * resolved while recording: a quad gets the finished intersection, and no clip op exists. Masks
 * stay as push and pop ops, with their shape quads in the same array. LastCover and CopyFrom work
 * as a pair: one finds the quad that hides an area, the other copies a list from there on.
 */
#include "engine/render/ui_draw_list.h"

#include "engine/render/hasher.h"

#include <glm/common.hpp>

#include <algorithm>

namespace virir {

static_assert(sizeof(UiQuad) == 22 * 4, "UiQuad is hashed as bytes: keep it free of padding");
static_assert(sizeof(UiDrawList::Op) == 12);

namespace {
// The bounds of a quad with no clip pushed. Being an ordinary rectangle, they go through the same
// cover test as a real clip.
constexpr float kFar = 1e30f;
}

UiQuad UiQuad::FromRect(const Rect& r, const UiSprite& s) {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  return FromCorners(corners, s);
}

UiQuad UiQuad::FromCorners(const Vec2 (&corners)[4], const UiSprite& s) {
  UiQuad q;
  for (int i = 0; i < 4; ++i) q.pos[i] = corners[i];
  const float u0 = s.uv.x, u1 = s.uv.x + s.uv.w, v_top = s.uv.y, v_bottom = s.uv.y + s.uv.h;
  // Corner 0 is the lower left but uv.y is the top row, so the lower corners take uv.y + uv.h: a
  // uv of {0, 0, 1, 1} gives corner 0 (0, 1) and corner 3 (0, 0).
  q.uv[0] = {u0, v_bottom};
  q.uv[1] = {u1, v_bottom};
  q.uv[2] = {u1, v_top};
  q.uv[3] = {u0, v_top};
  q.color = s.color;
  q.texture = s.texture;
  q.flags = s.flags;
  return q;
}

void UiDrawList::Add(const UiQuad& quad) {
  const uint32_t index = uint32_t(quads_.size());
  quads_.push_back(quad);
  clips_.push_back(clip_stack_.empty() ? Vec4(-kFar, -kFar, kFar, kFar) : clip_stack_.back());
  // A run grows only while it is the last op. Three quads, a one-quad mask and another quad give
  // Quads 0-3, PushMask 3-4, Quads 4-5.
  if (!ops_.empty() && ops_.back().kind == OpKind::Quads && ops_.back().end == index) {
    ops_.back().end = index + 1;
  } else {
    ops_.push_back({OpKind::Quads, index, index + 1});
  }
}

void UiDrawList::PushClip(const Rect& rect) {
  // Sorted edges keep min before max for a negative size: x 10 with w -4 becomes 6..10.
  Vec4 c(std::min(rect.x, rect.x + rect.w), std::min(rect.y, rect.y + rect.h),
         std::max(rect.x, rect.x + rect.w), std::max(rect.y, rect.y + rect.h));
  if (!clip_stack_.empty()) {
    const Vec4& o = clip_stack_.back();
    // The top of the stack holds the whole nesting, so PopClip needs no recomputing. Clips that do
    // not meet leave min above max: 0..10 inside 20..30 gives 20..10.
    c = {std::max(c.x, o.x), std::max(c.y, o.y), std::min(c.z, o.z), std::min(c.w, o.w)};
  }
  clip_stack_.push_back(c);
}

void UiDrawList::PopClip() {
  if (!clip_stack_.empty()) clip_stack_.pop_back();
}

void UiDrawList::PushMask(std::span<const UiQuad> shape) {
  const uint32_t begin = uint32_t(quads_.size());
  for (const UiQuad& q : shape) {
    quads_.push_back(q);
    clips_.push_back(clip_stack_.empty() ? Vec4(-kFar, -kFar, kFar, kFar) : clip_stack_.back());
  }
  // An empty shape still gets its op, with begin equal to end, so that the matching PopMask finds
  // its own entry.
  const Op op{OpKind::PushMask, begin, uint32_t(quads_.size())};
  ops_.push_back(op);
  mask_stack_.push_back(op);
}

void UiDrawList::PopMask() {
  if (mask_stack_.empty()) return;
  // The pop repeats the range of its push, so it refers back to earlier quads and the ranges in
  // ops_ do not simply ascend.
  ops_.push_back({OpKind::PopMask, mask_stack_.back().begin, mask_stack_.back().end});
  mask_stack_.pop_back();
}

void UiDrawList::Clear() {
  quads_.clear();
  clips_.clear();
  ops_.clear();
  clip_stack_.clear();
  mask_stack_.clear();
}

std::optional<uint32_t> UiDrawList::LastCover(
    const Rect& area, const std::function<bool(TextureHandle)>& opaque) const {
  auto covers = [&area](Vec2 lo, Vec2 hi) {
    return lo.x <= area.x && lo.y <= area.y && hi.x >= area.x + area.w && hi.y >= area.y + area.h;
  };
  std::optional<uint32_t> last;
  int masks = 0;
  for (const Op& op : ops_) {
    if (op.kind == OpKind::PushMask) ++masks;
    if (op.kind == OpKind::PopMask) --masks;
    if (op.kind != OpKind::Quads || masks > 0) continue;
    for (uint32_t i = op.begin; i < op.end; ++i) {
      const UiQuad& q = quads_[i];
      const Vec4& clip = clips_[i];
      if (q.color.a < 1 || (q.texture && !opaque(q.texture))) continue;
      if (!covers({clip.x, clip.y}, {clip.z, clip.w})) continue;
      // A turned quad leaves the corners of the area open.
      const bool upright = q.pos[0].x == q.pos[3].x && q.pos[1].x == q.pos[2].x &&
                           q.pos[0].y == q.pos[1].y && q.pos[2].y == q.pos[3].y;
      // Taking min and max of opposite corners accepts mirrored quads too. A later match replaces
      // an earlier one, so the topmost cover wins.
      if (upright && covers(glm::min(q.pos[0], q.pos[2]), glm::max(q.pos[0], q.pos[2]))) last = i;
    }
  }
  return last;
}

void UiDrawList::CopyFrom(const UiDrawList& list, uint32_t first) {
  Clear();
  // A `first` past the end gives an empty list. `list` must be another object, as Clear has
  // already run.
  first = std::min(first, uint32_t(list.quads_.size()));
  quads_.assign(list.quads_.begin() + first, list.quads_.end());
  clips_.assign(list.clips_.begin() + first, list.clips_.end());
  // Ops before `first` end before it, masks pushed and popped included.
  for (Op op : list.ops_) {
    if (op.end <= first) continue;
    // A run that straddles `first` is cut and shifted: with first 5, the run 3-8 becomes 0-3.
    op.begin = std::max(op.begin, first) - first;
    op.end -= first;
    ops_.push_back(op);
  }
}

void UiDrawList::AddToHash(Hasher& h) const {
  h.Add(std::span<const UiQuad>(quads_));
  h.Add(std::span<const Vec4>(clips_));
  h.Add(std::span<const Op>(ops_));
}

}  // namespace virir
