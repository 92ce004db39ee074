#pragma once
// The text engine the game runs on: the text module's layout (rich text, Chinese line breaking)
// with a font, and its glyph cache, whose atlas pages it hands out as coverage textures. Built
// where the text module is part of the engine.

#include "engine/ui/text_engine.h"

#include <memory>
#include <vector>

namespace virir {

class Font;
class GlyphCache;
struct Texture;

class FontTextEngine final : public TextEngine {
 public:
  explicit FontTextEngine(std::shared_ptr<const Font> font);
  ~FontTextEngine() override;

  TextMetrics Measure(std::string_view rich, const TextSettings& settings) override;
  void Build(std::string_view rich, const TextSettings& settings, float pixels_per_unit,
             std::vector<TextGlyph>& out) override;

 private:
  // The atlas page as a texture, with the pixels that changed copied in.
  const Texture* Page(int index);

  std::shared_ptr<const Font> font_;
  std::unique_ptr<GlyphCache> cache_;
  std::vector<std::unique_ptr<Texture>> pages_;
};

}  // namespace virir
