#pragma once
// What the UI hands the renderer each frame: textured quads in drawing order, with clip rectangles
// and stencil masks that clip what follows them. Positions are logical units, origin lower left.
// The list only records; the batcher decides how few draw calls it takes.

#include "engine/math.h"
#include "engine/render/render_types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace virir {

/// A texture region and the colour it is drawn with: what an image, a glyph or a mask shape shows.
struct UiSprite {
  TextureHandle texture;  // none: a solid colour
  /// The region in texture space, 0..1, x, y being its corner at the first row of the picture (the
  /// top): as a sprite sheet is read, not flipped.
  Rect uv{0, 0, 1, 1};
  Color color = Color::White();  // straight alpha; the renderer premultiplies
  uint32_t flags = 0;            // UiQuad::kSepia, UiQuad::kGrey
};

struct UiQuad {
  static constexpr uint32_t kSepia = 1u << 0;
  static constexpr uint32_t kGrey = 1u << 1;

  /// Corners in order around the quad; for an upright quad: lower left, lower right, upper right,
  /// upper left. Any four points, so rotated and mirrored elements need nothing special. Drawn as
  /// the triangles 0-1-2 and 0-2-3.
  Vec2 pos[4]{};
  Vec2 uv[4]{};
  Color color = Color::White();
  TextureHandle texture;
  uint32_t flags = 0;

  /// An upright quad; a rectangle with a negative width or height draws mirrored.
  static UiQuad FromRect(const Rect& rect, const UiSprite& sprite);
  /// The same sprite on four corners given in the order above.
  static UiQuad FromCorners(const Vec2 (&corners)[4], const UiSprite& sprite);
};

class UiDrawList {
 public:
  enum class OpKind : uint32_t { Quads, PushMask, PopMask };
  /// A run of quads, or a mask shape being pushed or popped: a range of Quads().
  struct Op {
    OpKind kind;
    uint32_t begin, end;
  };

  void Add(const UiQuad& quad);
  /// Clips what follows to a rectangle (logical units), inside any clip already pushed.
  void PushClip(const Rect& rect);
  void PopClip();
  /// What follows shows only where the shape covers (texture alpha of at least one half), inside
  /// any mask already pushed. The shape itself is not drawn: add it as quads too to show it.
  void PushMask(std::span<const UiQuad> shape);
  void PushMask(const UiQuad& shape) { PushMask(std::span<const UiQuad>(&shape, 1)); }
  /// Ends the innermost mask. A pop with nothing pushed is ignored.
  void PopMask();
  void Clear();

  bool Empty() const { return quads_.empty(); }
  std::span<const UiQuad> Quads() const { return quads_; }
  /// Per quad, the clip in force for it: min x, min y, max x, max y in logical units.
  std::span<const Vec4> Clips() const { return clips_; }
  std::span<const Op> Ops() const { return ops_; }
  /// The last quad that hides the whole of `area`: fully opaque, of plain colour or of a texture
  /// that `opaque` says has no see-through pixel, upright, and outside every mask and clip.
  /// Nothing drawn before it shows there.
  std::optional<uint32_t> LastCover(const Rect& area,
                                    const std::function<bool(TextureHandle)>& opaque) const;
  /// Becomes `list` from quad `first` on; no mask may be open there (none is at a cover).
  void CopyFrom(const UiDrawList& list, uint32_t first);
  void AddToHash(class Hasher& h) const;

 private:
  std::vector<UiQuad> quads_;
  std::vector<Vec4> clips_;
  std::vector<Op> ops_;
  std::vector<Vec4> clip_stack_;
  std::vector<Op> mask_stack_;
};

}  // namespace virir
