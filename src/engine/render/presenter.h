#pragma once
// Puts the frame's picture together: the parts of the engine that draw (the 3D cameras, the UI
// canvases) submit their draw lists with an order during Phase::Draw, and the presenter, stepping
// last, hands them to the device in that order. Pictures in memory are uploaded on first use and
// again when they change; one read from a file then lets its pixels go, and the device's copy goes
// once nobody holds the picture, when it is released (the store keeps it for a scene that is gone),
// or when it has not been drawn for a while. Headless nobody looks at the frames, so the drawing
// systems build no lists at all (the game runs the same without them); a screenshot asks each of
// them for its passes of the present state and draws those offscreen.
//
// A screen left alone often still moves a little: a prompt that breathes, specks that drift. A
// frame whose only change from the picture on the window is such a drift (the same quads with the
// same textures, none moved by more than kDriftPixels nor recoloured by more than kDriftColour,
// no 3D camera's view changed) is drawn at most once every kDriftSeconds; anything more is drawn
// at once.
//
// A frame that changes only part of the picture on the window draws only that part anew: the
// quads that differ from the picture's, where they are and where they were, and those showing a
// picture uploaded since, in a few rectangles around them. A changed 3D view, a changed
// background or a resized surface draws all.

#include "engine/assets/asset.h"
#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/render_device.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/world.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace virir {

/// Where a pass goes in the picture: cameras by depth, a camera's canvases right after it, and the
/// overlay canvases on top, each by its sort order.
struct PassOrder {
  float depth = 0;  // the camera's depth; overlay canvases use +infinity
  int kind = 0;     // 0: the camera's scene, 1: canvases drawn in its space
  float sort = 0;   // the canvas's sort order
  auto operator<=>(const PassOrder&) const = default;
};

class Presenter : public WorldSystem {
 public:
  explicit Presenter(RenderDevice& device) : device_(device) {}
  ~Presenter() override;

  static Presenter* Of(World& w) { return w.FindSystem<Presenter>(); }

  /// The real pixels the logical screen is drawn on; the layout follows.
  void SetSurface(int pixel_width, int pixel_height, Vec2 logical_size);
  const ScreenLayout& Layout() const { return layout_; }
  /// Draw to the window every frame (the desktop), or only on request (headless).
  void SetPresenting(bool presenting) { presenting_ = presenting; }
  /// Whether this frame's picture is wanted; a drawing system builds nothing while it is not.
  bool Wanted() const { return presenting_; }
  /// How a drawing system submits its passes on request, between steps, for a screenshot of a
  /// frame it skipped. The painter must outlive the presenter's use of it (the world's systems do).
  void AddPainter(std::function<void()> paint) { painters_.push_back(std::move(paint)); }

  /// The device's handle of a picture; none for an empty one, and for a new one that waits for a
  /// later step under the upload budget (a changed one keeps its old picture meanwhile).
  /// `texel_pixels` is the most real pixels that a texel of it spans where this use draws it: a
  /// picture read from a file that every use since its copy was made draws at kHalfDetail or less
  /// is held at half its size, each texel the mean of four, which shows it as sharply, in a
  /// quarter of the memory. A use that wants more has the whole picture from the next step on.
  TextureHandle Upload(const Texture& texture,
                       float texel_pixels = std::numeric_limits<float>::infinity());
  static constexpr float kHalfDetail = 0.5f + 1.f / 64;  // the rest for the rounding of sizes
  /// Bytes of pictures uploaded in one step at the most, or none for no limit (the default). A
  /// scene change sets it while its screen is covered, so that a new scene's pictures go up over
  /// a few frames rather than all in its first; a picture is never split.
  void SetUploadBudget(std::optional<size_t> bytes) { upload_budget_ = bytes; }
  /// Lets the device's copy of a picture go now, as when it has not been drawn for a while (a
  /// picture that nothing shows between scenes): drawn again, it goes up again from its pixels or
  /// its file.
  void Release(const Texture& texture);
  /// Whether the device holds the picture as it is now, so that drawing it uploads nothing.
  bool IsUp(const Texture& texture) const;
  /// Pictures that the last step left for a later one under the budget.
  size_t Waiting() const { return waiting_; }
  /// Steps taken so far: a caller that waits for a picture drawn after some moment counts them.
  uint64_t Steps() const { return steps_; }
  /// During Phase::Draw: the list must live until the presenter has stepped.
  void Submit(PassOrder order, const SceneDrawList& list);
  void Submit(PassOrder order, const UiDrawList& list);
  /// During Phase::Draw: whether a pass at `order` would be hidden whole by a UI pass submitted
  /// so far that goes over it (an opaque panel or picture over the whole screen), so that it need
  /// not be built. The engine's UI submits before its 3D.
  bool Hides(PassOrder order) const;
  Color clear = Color::Black();

  void Step(World& world) override;
  /// Whether the last step drew a new picture for the window.
  bool Drew() const { return drew_; }
  const FrameStats& Stats() const { return stats_; }

  /// The last frame's picture, drawn offscreen at the surface's size; none headless.
  std::optional<Image> Shot();

 private:
  struct Pass {
    PassOrder order;
    std::variant<const SceneDrawList*, const UiDrawList*> list;
  };
  struct Uploaded {
    TextureHandle handle;
    uint64_t version = 0;
    int width = 0, height = 0;  // of the copy
    bool as_is = false;  // made with pixels that the device took as they stand (premultiplied)
    bool half = false;   // the copy is at half the picture's size
    bool whole = false;  // some use since the copy was first made wanted the whole picture
    uint64_t used = 0;   // the step that last drew it
    std::weak_ptr<const Texture> owner;
    bool owned = false;  // the picture is shared, so owner tells when the last holder let it go
  };
  // The device's copy of a picture goes at the first step after nobody holds the picture, and
  // when it was not drawn for this many steps (it comes back from the pixels or the file).
  static constexpr uint64_t kEvictAfter = 300;
  static constexpr float kDriftPixels = 2;           // real pixels
  static constexpr float kDriftColour = 1.f / 16;    // per channel, of 0..1
  static constexpr double kDriftSeconds = 1.0 / 10;  // real seconds
  static constexpr size_t kParts = 16;  // rectangles a partial frame is drawn in, at the most
  // Whether the frame about to be drawn only drifts from the picture on the window.
  bool Drifts() const;
  // Where the frame about to be drawn may differ from the picture on the window, as a few
  // rectangles of pixels; none when it may differ anywhere.
  std::optional<std::vector<PixelRect>> Changed() const;
  void KeepShown();
  void Evict(bool idle);
  // Hands the device's copy back; the upload is forgotten.
  std::unordered_map<uint64_t, Uploaded>::iterator Drop(
      std::unordered_map<uint64_t, Uploaded>::iterator it);
  // The submitted passes, in drawing order, become the last frame's.
  void TakePasses();
  // The last quad of a UI pass that hides the whole screen, or none.
  std::optional<uint32_t> ScreenCover(const Pass& pass) const;
  Frame BuildFrame();

  RenderDevice& device_;
  ScreenLayout layout_;
  bool presenting_ = true;
  bool drew_ = false;
  FrameStats stats_;
  std::vector<Pass> passes_;
  std::vector<Pass> last_passes_;  // for a screenshot between steps
  // The picture on the window, as its passes' contents: UI lists in full, scene lists hashed.
  std::vector<std::variant<uint64_t, UiDrawList>> shown_;
  uint64_t shown_generation_ = 0;
  Color shown_clear_;
  double shown_for_ = 0;  // real seconds since it was drawn
  std::vector<std::function<void()>> painters_;
  std::unordered_map<uint64_t, Uploaded> uploaded_;  // by Texture::Serial()
  std::unordered_set<uint32_t> opaque_;   // handles of pictures with no see-through pixel
  std::unordered_set<uint32_t> touched_;  // handles made, changed or let go since it was drawn
  bool covered_screen_ = false;           // the first pass of the last ones begins with a cover
  UiDrawList covered_;                    // the part of a pass that a cover in it leaves to draw
  uint64_t steps_ = 0;
  std::optional<size_t> upload_budget_;
  size_t uploaded_bytes_ = 0;  // in this step
  size_t waiting_now_ = 0;     // left by this step
  size_t waiting_ = 0;         // left by the last step
};

}  // namespace virir
