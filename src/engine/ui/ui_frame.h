#pragma once
// The UI's picture of one frame, as the renderer takes it: textured quads in drawing order, with
// clip rectangles and stencil masks that clip what follows them. Positions are logical screen
// units, origin lower left. It only records; the renderer decides how few draw calls it takes.

#include "engine/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace virir {

class CanvasCamera;
struct Texture;

class UiFrame {
 public:
  enum Flag : uint32_t {
    kCoverage = 1u << 0,  // the texture is glyph coverage: colour times coverage
    kSepia = 1u << 1,     // drawn in sepia tones
  };

  struct Quad {
    /// Corners in order around the quad; for an upright quad lower left, lower right, upper
    /// right, upper left. Drawn as the triangles 0-1-2 and 0-2-3, so a fan of two triangles can
    /// share corner 0, and a mirrored element is simply a quad wound the other way.
    Vec2 pos[4]{};
    /// 0..1 across the texture, v = 0 at its first (top) row, as a sprite sheet is read.
    Vec2 uv[4]{};
    Color color = Color::White();      // straight alpha
    const Texture* texture = nullptr;  // none: a solid colour
    uint32_t flags = 0;
  };

  enum class OpKind : uint8_t { Quads, PushClip, PopClip, PushMask, PopMask };
  /// A run of quads to draw, a clip rectangle, or a mask shape (a range of quads that is not
  /// drawn, only stencilled) being pushed or popped.
  struct Op {
    OpKind kind = OpKind::Quads;
    uint32_t begin = 0, end = 0;  // range of Quads() for Quads, PushMask and PopMask
    Rect clip;                    // for PushClip: the rectangle, already inside the outer clips
  };

  /// The ops of one canvas drawn as a layer of its own, so that the renderer can put it in its
  /// place: a camera-space canvas right after its camera's scene, overlays on top.
  struct Layer {
    const CanvasCamera* camera = nullptr;  // none: an overlay
    int sort_order = 0;
    uint32_t op_begin = 0, op_end = 0;  // a range of Ops()
  };

  /// Starts a layer; what is added after it belongs to it.
  void BeginLayer(const CanvasCamera* camera, int sort_order);
  void Add(const Quad& quad);
  /// Clips what follows to a rectangle, inside any clip already pushed.
  void PushClip(const Rect& rect);
  void PopClip();
  /// What follows shows only where the shape covers, inside any mask already pushed.
  void PushMask(std::span<const Quad> shape);
  /// Ends the innermost mask; ignored when none is pushed.
  void PopMask();
  void Clear();

  std::span<const Quad> Quads() const { return quads_; }
  std::span<const Op> Ops() const { return ops_; }
  std::span<const Layer> Layers() const { return layers_; }
  /// Masks pushed and not yet popped.
  int MaskDepth() const { return int(mask_stack_.size()); }

 private:
  std::vector<Quad> quads_;
  std::vector<Op> ops_;
  std::vector<Layer> layers_;
  std::vector<Rect> clip_stack_;
  std::vector<Op> mask_stack_;

  void Push(const Op& op);
};

}  // namespace virir
