#pragma once
// Draws a UI draw list: the batcher's draws in order, each one texture, with stencil writes for
// masks. Clip rectangles are tested in the shader, so they cost no draws.

#include "engine/render/gl_program.h"
#include "engine/render/gl_resources.h"
#include "engine/render/render_types.h"
#include "engine/render/screen_layout.h"
#include "engine/render/ui_batcher.h"

#include <optional>
#include <span>
#include <string>

namespace virir {

class GlUiRenderer {
 public:
  GlUiRenderer() = default;
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;
  ~GlUiRenderer();

  std::optional<std::string> Init();
  /// Draws in each of the parts (pixels inside the logical screen, apart from each other) what
  /// lies there. Expects the target bound, the viewport on the logical screen and the scissor
  /// test on.
  void Draw(const UiDrawList& list, const ScreenLayout& layout, std::span<const PixelRect> parts,
            const GlResources& resources, FrameStats& stats);

 private:
  // The shader's variants: plain quads, quads that may be grey or sepia, and mask shapes.
  static constexpr int kPlain = 0, kToned = 1, kMask = 2, kVariants = 3;
  // Whether a quad of the batch is drawn grey or sepia.
  bool Toned(const UiBatch& batch) const;

  GlProgram programs_[kVariants];
  unsigned vao_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  size_t index_quads_ = 0;  // quads the index buffer covers
  UiBatcher batcher_;
  UiBatches batches_;
};

}  // namespace virir
