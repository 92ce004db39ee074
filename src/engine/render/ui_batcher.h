#pragma once
// Turns a UI draw list into as few draws as it can. A quad may be drawn earlier than its place in
// the list when nothing between that place and its own overlaps it, so quads join an earlier draw
// with the same texture and the same mask depth; solid colours join any such draw. A mask's
// stencil writes count as drawing its shape, so nothing moves across a mask it overlaps. Both
// back ends use this, so headless counts the same draws a window makes.

#include "engine/math.h"
#include "engine/render/render_types.h"
#include "engine/render/screen_layout.h"
#include "engine/render/ui_draw_list.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace virir {

struct UiVertex {
  static constexpr uint32_t kSolid = 1u << 8;  // ignores the texture (above UiQuad's own flags)

  Vec2 pos;  // logical units
  Vec2 uv;
  uint32_t color;  // RGBA8, premultiplied, red in the lowest byte
  uint32_t flags;
  Vec4 clip;  // min x, min y, max x, max y, logical units
};

struct UiBatch {
  enum class Kind : uint8_t {
    Quads,     // drawn where the stencil equals stencil_depth
    MaskPush,  // raises the stencil from stencil_depth where the shape covers
    MaskPop,   // lowers it back to stencil_depth - 1
  };
  Kind kind = Kind::Quads;
  TextureHandle texture;
  int stencil_depth = 0;
  uint32_t first_quad = 0, quad_count = 0;  // four vertices per quad in UiBatches::vertices
  Vec4 bounds{};  // all it may draw on: min x, min y, max x, max y, logical units
};

struct UiBatches {
  std::vector<UiVertex> vertices;
  std::vector<UiBatch> batches;
  bool uses_stencil = false;

  int DrawCalls() const { return int(batches.size()); }
  /// Whether a batch may draw on a part of the picture (pixels, origin lower left).
  static bool Touches(const UiBatch& batch, const PixelRect& part, const ScreenLayout& layout);
  int64_t Triangles() const { return int64_t(vertices.size() / 4) * 2; }
};

class UiBatcher {
 public:
  /// Fills out (reusing its memory). Quads clipped away entirely are dropped.
  void Build(const UiDrawList& list, UiBatches& out);

 private:
  struct Box {
    float x0, y0, x1, y1;
  };
  struct Pending {
    UiBatch::Kind kind = UiBatch::Kind::Quads;
    int depth = 0;
    TextureHandle texture;
    bool solid_only = true;
    Box bounds;
    std::vector<uint32_t> quads;
    std::vector<Box> boxes;
  };

  static std::optional<Box> Bounds(const UiDrawList& list, uint32_t quad);
  Pending& NewBatch(UiBatch::Kind kind, TextureHandle texture, const Box& box);
  void Place(uint32_t quad, const Box& box, const UiDrawList& list);
  void PlaceMask(const UiDrawList& list, const UiDrawList::Op& op, UiBatch::Kind kind);
  void EmitQuad(const UiDrawList& list, uint32_t quad, UiBatches& out) const;

  std::vector<Pending> pending_;
  size_t used_ = 0;  // pending batches in use; the rest keep their memory for the next frame
  int depth_ = 0;
};

}  // namespace virir
