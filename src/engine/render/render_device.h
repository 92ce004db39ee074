#pragma once
// The renderer as the rest of the engine sees it: resources behind typed handles, and frames to
// draw. Headless is a back end, not an if: the null device keeps the handles and counts the draws
// a window would make, and draws nothing. The GL device draws with OpenGL ES 3.0.
//
// The device also decides when not to draw: while the window is hidden, and when a frame for the
// window would show the same picture as the last one (same draw lists, same layout, no texture or
// mesh changed since). Then Render returns drawn = false, and the caller does not present.

#include "engine/math.h"
#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace virir {

/// What a device holds at a moment, with the bytes of its pixels and vertices as made (a driver
/// may keep more): a count that only grows over a long run is a leak.
struct DeviceResources {
  size_t textures = 0, texture_bytes = 0;  // with their mips
  size_t meshes = 0, mesh_bytes = 0;
  size_t targets = 0, target_bytes = 0;  // colour, depth and stencil
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// None when the description is unusable or pixels holds too few bytes (width * height * 4 for
  /// Rgba8, * 1 for R8, rows tightly packed, top row first). Empty pixels leave it uninitialised.
  TextureHandle CreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels = {});
  /// Replaces a region (x, y from the top left of the picture); false when it lies outside the
  /// texture or pixels is short. Mipmaps, if any, are rebuilt.
  bool UpdateTexture(TextureHandle texture, PixelRect region, std::span<const uint8_t> pixels);
  void DestroyTexture(TextureHandle texture);
  /// None when ValidateMesh finds a fault.
  MeshHandle CreateMesh(const MeshData& mesh);
  void DestroyMesh(MeshHandle mesh);
  /// An offscreen picture with depth and stencil; none for a size the device cannot make.
  RenderTargetHandle CreateRenderTarget(int width, int height);
  void DestroyRenderTarget(RenderTargetHandle target);

  /// Draws the frame, or skips it (see the top of this file). Offscreen targets always draw; a
  /// target that was destroyed is not drawn (drawn = false).
  FrameStats Render(const Frame& frame);
  /// The pixels of an offscreen target, or of the window before it is presented; none when the
  /// back end cannot read (the null device) or the handle names nothing.
  virtual std::optional<Image> ReadPixels(RenderTargetHandle target) = 0;

  /// A hidden window draws nothing; when it shows again the next frame is drawn in full.
  void SetVisible(bool visible);
  bool Visible() const { return visible_; }
  /// Forgets the last picture, so that the next frame for the window is drawn (after the window
  /// was exposed or its surface recreated).
  void Invalidate() { last_hash_.reset(); }
  /// Whether the window holds a picture of a frame drawn since the last Invalidate.
  bool HasPicture() const { return last_hash_.has_value(); }
  /// Counts the changes to textures and meshes: equal counts, the same resources.
  uint64_t Generation() const { return generation_; }
  const FrameStats& LastStats() const { return last_stats_; }
  /// The textures, meshes and targets made and not yet destroyed.
  DeviceResources Resources() const;

 protected:
  virtual TextureHandle DoCreateTexture(const TextureDesc& desc,
                                        std::span<const uint8_t> pixels) = 0;
  virtual bool DoUpdateTexture(TextureHandle texture, PixelRect region,
                               std::span<const uint8_t> pixels) = 0;
  virtual void DoDestroyTexture(TextureHandle texture) = 0;
  virtual MeshHandle DoCreateMesh(const MeshData& mesh) = 0;
  virtual void DoDestroyMesh(MeshHandle mesh) = 0;
  virtual RenderTargetHandle DoCreateRenderTarget(int width, int height) = 0;
  virtual void DoDestroyRenderTarget(RenderTargetHandle target) = 0;
  /// Draws (or, headless, counts) a frame that has passed the checks above; drawn is false when
  /// its target names nothing.
  virtual FrameStats Draw(const Frame& frame) = 0;

  /// Bytes a texture's pixels take; 0 for a description no device accepts.
  static size_t TextureBytes(const TextureDesc& desc);

 private:
  void ResourcesChanged() { ++generation_; }
  // The live handles of one kind, with their bytes.
  struct Tally {
    std::unordered_map<uint32_t, size_t> bytes;  // by handle
    size_t total = 0;
    void Add(uint32_t handle, size_t size);  // none adds nothing
    void Remove(uint32_t handle);            // one not live removes nothing
  };

  bool visible_ = true;
  uint64_t generation_ = 0;  // bumped by every change to a texture or mesh
  std::optional<uint64_t> last_hash_;
  FrameStats last_stats_;
  Tally textures_, meshes_, targets_;
};

}  // namespace virir
