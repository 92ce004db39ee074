#pragma once
// A text engine with no font: every character is a block (half an em for ASCII, a full em for the
// rest), lines break anywhere, and markup is not read. It keeps layout and hit testing working,
// with plausible sizes, where no font has been loaded.

#include "engine/ui/text_engine.h"

namespace virir {

class BlockTextEngine final : public TextEngine {
 public:
  TextMetrics Measure(std::string_view rich, const TextSettings& settings) override;
  void Build(std::string_view rich, const TextSettings& settings, float pixels_per_unit,
             std::vector<TextGlyph>& out) override;

  static constexpr float kLineHeight = 1.2f;  // ems

 private:
  TextMetrics Lay(std::string_view text, const TextSettings& settings, std::vector<TextGlyph>* out);
};

}  // namespace virir
