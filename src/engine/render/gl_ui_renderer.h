#pragma once
// Draws UI draw lists: the batcher's draws in order, each one texture, with stencil writes for
// masks. Clip rectangles are tested in the shader, so they cost no draws. A frame drawn in parts
// is drawn a part at a time, every list in each: a software rasteriser pays for each change of
// state between two draws, the scissor's included, so one part's draws follow each other.

#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"
#include "engine/render/render_types.h"
#include "engine/render/screen_layout.h"
#include "engine/render/ui_batcher.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace virir {

class GlUiRenderer {
 public:
  GlUiRenderer() = default;
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;
  ~GlUiRenderer();

  std::optional<std::string> Init();
  /// Puts the quads of all the frame's UI lists, in the order they are drawn, on the device at
  /// once, so that the frame can be drawn a part of the picture at a time. Each frame first.
  void Prepare(std::span<const UiDrawList* const> lists, Vec2 logical_size);
  /// Draws in one part (pixels inside the logical screen) what list `index` of the prepared ones
  /// puts there. Expects the target bound, the viewport on the logical screen and the scissor
  /// test on.
  void Draw(size_t index, const ScreenLayout& layout, const PixelRect& part,
            const GlResources& resources, FrameStats& stats);

 private:
  // The shader's variants: plain quads, quads that may be grey or sepia, and mask shapes.
  static constexpr int kPlain = 0, kToned = 1, kMask = 2, kVariants = 3;
  // Whether a quad of the batch is drawn grey or sepia.
  static bool Toned(const UiBatches& list, const UiBatch& batch);

  GlProgram programs_[kVariants];
  unsigned vao_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  size_t index_quads_ = 0;  // quads the index buffer covers
  UiBatcher batcher_;
  std::vector<UiBatches> lists_;  // as many as the frame's lists; the rest keep their memory
  size_t list_count_ = 0;
  std::vector<uint32_t> first_quad_;  // of each list in the vertex buffer
  std::vector<UiVertex> vertices_;    // of all the lists, as uploaded
};

}  // namespace virir
