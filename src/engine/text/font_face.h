#pragma once
// One face of a font file (a collection such as a .ttc holds several), ready to shape text with and
// to rasterise glyphs from. Loading never throws or crashes: a missing or broken file is an error
// message. Not thread-safe: rasterising changes the face's current size.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

/// A face's vertical metrics, in ems (multiply by the pixel size).
struct FaceMetrics {
  float ascent = 0;   // baseline to the top of the line, positive
  float descent = 0;  // baseline to the bottom of the line, positive
  float line_gap = 0;
};

/// One glyph from shaping, in ems; `cluster` is the index of its first code point in the text.
struct ShapedGlyph {
  uint32_t glyph = 0;
  uint32_t cluster = 0;
  float advance = 0;
  float offset_x = 0, offset_y = 0;  // y up
};

/// An 8-bit coverage bitmap, top row first. `left` and `top` place it against the pen position on
/// the baseline: its top left pixel is `left` to the right and `top` above it.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;
  std::vector<uint8_t> pixels;
};

class FontFace {
 public:
  struct Loaded {
    std::shared_ptr<FontFace> face;  // none on failure
    std::string error;               // why, naming the file
    explicit operator bool() const { return face != nullptr; }
  };

  /// Loads the face of a font file whose family is `family` ("Noto Sans CJK TC"); with no family,
  /// the file's first face.
  static Loaded FromFile(const std::string& path, std::string_view family = {});
  /// The same from bytes in memory; `name` stands for the file in messages.
  static Loaded FromBytes(std::vector<uint8_t> bytes, std::string_view family = {},
                          std::string name = "font data");

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// Unique among all faces loaded in this process, for cache keys that must not outlive a face.
  uint32_t Id() const { return id_; }
  const std::string& Family() const;
  const std::string& StyleName() const;
  int IndexInFile() const;
  const FaceMetrics& Metrics() const;

  bool HasCodePoint(char32_t code_point) const;
  /// Shapes text[start, start + length) left to right, with the rest of `text` as context.
  void Shape(std::u32string_view text, size_t start, size_t length,
             std::vector<ShapedGlyph>& out) const;
  /// Rasterises a glyph at `pixel_size`, thickened for a bold the face lacks, or sheared for
  /// italic.
  GlyphBitmap Render(uint32_t glyph, float pixel_size, bool embolden, bool italic) const;

  /// Advance added to each glyph by `embolden`, in ems.
  static constexpr float kEmboldenEms = 1.0f / 24.0f;
  /// Horizontal shift per unit of height for italic.
  static constexpr float kItalicShear = 0.2f;

 private:
  struct Impl;
  explicit FontFace(std::unique_ptr<Impl> impl);
  // Picks the face in the file that `impl` holds and finishes setting it up.
  static Loaded Open(std::unique_ptr<Impl> impl, std::string_view family, const std::string& name);

  std::unique_ptr<Impl> impl_;
  uint32_t id_;
};

}  // namespace virir
