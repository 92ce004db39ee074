#pragma once
// Plain types shared by the renderer's draw lists and back ends: typed handles for GPU objects,
// pixel rectangles, texture descriptions, per-frame statistics and the fixed limits of the shaders.

#include "engine/math.h"

#include <cstdint>

namespace virir {

/// A typed reference to an object that a render device owns. It holds a slot and a generation, so
/// a handle kept after its object was destroyed names nothing (the device ignores it) instead of
/// a newer object in the same slot. The default handle is none.
template <class Tag>
struct GpuHandle {
  uint32_t id = 0;  // low 16 bits: slot + 1; high 16 bits: generation

  explicit operator bool() const { return id != 0; }
  bool operator==(const GpuHandle&) const = default;
};

using TextureHandle = GpuHandle<struct TextureTag>;
using MeshHandle = GpuHandle<struct MeshTag>;
using RenderTargetHandle = GpuHandle<struct RenderTargetTag>;

enum class TextureFormat : uint8_t {
  Rgba8,  // colour; stored premultiplied
  R8,     // coverage, as a glyph atlas holds it: samples as premultiplied white (c, c, c, c)
};

struct TextureDesc {
  int width = 0, height = 0;
  TextureFormat format = TextureFormat::Rgba8;
  bool mipmaps = false;
  /// Rgba8 pixels as decoded from a picture file carry straight alpha; the device multiplies them
  /// on upload. Set this when the data is already premultiplied.
  bool premultiplied = false;
};

/// What the last frame cost. Both back ends count the same way, so headless runs report the
/// figures a window would.
struct FrameStats {
  bool drawn = false;  // false: skipped (hidden window, or the same picture as last time)
  int draw_calls = 0;
  int64_t triangles = 0;
  int64_t pixels = 0;  // of the target drawn anew: all of it, or the part that changed
};

inline constexpr int kMaxJoints = 128;       // per skinned draw
inline constexpr int kMaxActiveMorphs = 32;  // non-zero morph weights per draw
inline constexpr int kMaxLights = 3;         // directional lights per scene pass

}  // namespace virir
