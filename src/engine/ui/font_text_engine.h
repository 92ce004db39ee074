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
  /// Glyphs go into at most `max_pages` atlas pages of `page_size` pixels square, save in a frame
  /// that shows more.
  explicit FontTextEngine(std::shared_ptr<const Font> font, int page_size = 1024,
                          int max_pages = 4);
  ~FontTextEngine() override;

  TextMetrics Measure(std::string_view rich, const TextSettings& settings) override;
  void Build(std::string_view rich, const TextSettings& settings, float pixels_per_unit,
             std::vector<TextGlyph>& out) override;
  void BeginFrame() override;
  bool Keep(std::span<const TextGlyph> glyphs) override;

 private:
  // The atlas page as a texture, a new version of it once it changed. Its pixels are the atlas's:
  // an upload copies them and lets the copy go.
  const Texture* Page(int index);
  // The page a texture shows, or -1.
  int PageOf(const Texture* texture) const;

  std::shared_ptr<const Font> font_;
  std::unique_ptr<GlyphCache> cache_;
  std::vector<std::unique_ptr<Texture>> pages_;
};

}  // namespace virir
