/*
 * Chooses a face for each character and reports characters that cannot be drawn. Both work from
 * the faces' own character tables, with fallbacks searched in the order they were added.
 */
#include "engine/text/font.h"

#include "engine/text/utf.h"

#include <algorithm>
#include <utility>

namespace virir {

namespace {
// Covers the ranges 0x00 to 0x1F and 0x7F to 0x9F.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }
}  // namespace

Font::Font(std::shared_ptr<const FontFace> regular, std::shared_ptr<const FontFace> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

void Font::AddFallback(std::shared_ptr<const FontFace> face) {
  if (face) fallbacks_.push_back(std::move(face));
}

Font::Choice Font::FaceFor(char32_t code_point, bool bold) const {
  // A real bold face needs no thickening; a bold character found only in another face is returned
  // with the flag set.
  if (bold && bold_ && bold_->HasCodePoint(code_point)) return {bold_.get(), false};
  if (regular_->HasCodePoint(code_point)) return {regular_.get(), bold};
  for (const auto& f : fallbacks_) {
    if (f->HasCodePoint(code_point)) return {f.get(), bold};
  }
  return {regular_.get(), bold};
}

std::vector<char32_t> Font::MissingCodePoints(std::string_view text) const {
  std::vector<char32_t> missing;
  for (const char32_t c : DecodeUtf8(text)) {
    // The result doubles as the list of characters already seen, which keeps first-appearance
    // order.
    if (IsControl(c) || std::find(missing.begin(), missing.end(), c) != missing.end()) continue;
    const bool drawn =
        regular_->HasCodePoint(c) || std::any_of(fallbacks_.begin(), fallbacks_.end(),
                                                 [c](const auto& f) { return f->HasCodePoint(c); });
    if (!drawn) missing.push_back(c);
  }
  return missing;
}

}  // namespace virir
