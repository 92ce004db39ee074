#pragma once
// What the UI's parts share in one world: the text engine and the size of a real screen pixel.
// It is a system that never steps; InstallUi adds it with the others.

#include "engine/scene/world.h"
#include "engine/ui/block_text_engine.h"

#include <memory>

namespace virir {

class UiContext : public WorldSystem {
 public:
  explicit UiContext(std::shared_ptr<TextEngine> text = nullptr) : text_(std::move(text)) {}

  /// The text engine: the one given, or the block stand-in.
  TextEngine& Text() { return text_ ? *text_ : blocks_; }
  void SetTextEngine(std::shared_ptr<TextEngine> text) { text_ = std::move(text); }

  /// Real screen pixels per logical unit, so that text is rasterised at the size it is seen.
  float pixel_scale = 1;

  /// The world's context, or none when the UI was not installed.
  static UiContext* Of(World& world) { return world.FindSystem<UiContext>(); }
  /// The world's text engine, or a stand-in.
  static TextEngine& TextOf(World& world);

 private:
  std::shared_ptr<TextEngine> text_;
  BlockTextEngine blocks_;
};

}  // namespace virir
