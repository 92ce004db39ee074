#pragma once
// The faces the text tests run on: the game's own Noto Sans CJK TC, as the system installs it, and
// a Latin face to fall back on.

#include "engine/text/font.h"
#include "engine/text/font_face.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace virir::test {

inline const std::string kCjkRegularPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
inline const std::string kCjkBoldPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
inline const std::string kLatinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kTcFamily = "Noto Sans CJK TC";

// Loaded once per test program: a face is read-only once loaded, apart from its rasteriser.
inline std::shared_ptr<FontFace> LoadOrFail(const std::string& path, const char* family) {
  auto loaded = FontFace::FromFile(path, family);
  EXPECT_TRUE(loaded) << loaded.error;
  return loaded.face;
}
inline std::shared_ptr<FontFace> TcRegular() {
  static auto face = LoadOrFail(kCjkRegularPath, kTcFamily);
  return face;
}
inline std::shared_ptr<FontFace> TcBold() {
  static auto face = LoadOrFail(kCjkBoldPath, kTcFamily);
  return face;
}

// Noto Sans CJK's own vertical metrics, from its hhea table (units per em 1000).
inline constexpr float kAscentEm = 1.160f;
inline constexpr float kDescentEm = 0.288f;

}  // namespace virir::test
