#pragma once
// One picture: where it goes, how the logical screen sits on it, and the passes that draw it in
// order (a camera's scene, then the UI over it, as a rule). The frame points at draw lists that
// the caller keeps alive until the device has drawn it.

#include "engine/math.h"
#include "engine/render/render_types.h"
#include "engine/render/screen_layout.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace virir {

class SceneDrawList;
class UiDrawList;

struct Frame {
  RenderTargetHandle target;     // none: the window
  ScreenLayout layout;           // its pixel size must be the target's
  Color clear = Color::Black();  // the logical screen's background; the bars are black
  /// The only parts of the target (pixels, origin lower left) where this picture may differ from
  /// the one drawn to it last; the device may leave the rest as it is. None: all of it.
  std::vector<PixelRect> redraw;
  std::vector<std::variant<const SceneDrawList*, const UiDrawList*>> passes;
  /// The first pass begins with a quad that hides the whole logical screen, so its background
  /// needs no clearing: each 3D view clears its own depth, and each UI list its own stencil.
  bool covered = false;

  void Add(const SceneDrawList& scene) { passes.emplace_back(&scene); }
  void Add(const UiDrawList& ui) { passes.emplace_back(&ui); }
  /// Everything that decides the picture, given the same textures and meshes.
  uint64_t Hash() const;
};

}  // namespace virir
