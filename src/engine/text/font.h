#pragma once
// A font as text asks for it: a regular face, a bold face if there is one (else bold is drawn by
// thickening), and faces to fall back on for characters the regular face lacks.

#include "engine/text/font_face.h"

#include <memory>
#include <string_view>
#include <vector>

namespace virir {

class Font {
 public:
  /// `regular` must not be null.
  explicit Font(std::shared_ptr<const FontFace> regular,
                std::shared_ptr<const FontFace> bold = nullptr);

  /// Tried in the order added, for characters that neither the regular nor the bold face has.
  void AddFallback(std::shared_ptr<const FontFace> face);

  const FontFace& Regular() const { return *regular_; }
  const FontFace* Bold() const { return bold_.get(); }

  /// The face that draws `code_point`, and whether it must be thickened to look bold. A character
  /// no face has is drawn by the regular face, as its missing-glyph box.
  struct Choice {
    const FontFace* face;
    bool embolden;
  };
  Choice FaceFor(char32_t code_point, bool bold) const;

  /// The distinct characters of `text` (plain UTF-8, not markup) that no face of this font can
  /// draw, in order of first appearance. Control characters such as "\n" are not drawn, so never
  /// missing.
  std::vector<char32_t> MissingCodePoints(std::string_view text) const;

 private:
  std::shared_ptr<const FontFace> regular_, bold_;
  std::vector<std::shared_ptr<const FontFace>> fallbacks_;
};

}  // namespace virir
