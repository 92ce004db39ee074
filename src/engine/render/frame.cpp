/*
 * Reduces what decides a picture to one number, taking the passes in drawing order.
 */
#include "engine/render/frame.h"

#include "engine/render/hasher.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/ui_draw_list.h"

namespace virir {

uint64_t Frame::Hash() const {
  Hasher h;
  h.Add(target);
  h.Add(layout.LogicalSize());
  h.Add(layout.PixelWidth());
  h.Add(layout.PixelHeight());
  h.Add(clear);
  for (const auto& pass : passes) {
    // The index tells a scene pass from a UI pass.
    h.Add(uint32_t(pass.index()));
    std::visit([&h](const auto* list) { list->AddToHash(h); }, pass);
  }
  return h.Value();
}

}  // namespace virir
