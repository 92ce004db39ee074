/*
 * Loads font faces from files and from memory, and checks both the faces and the messages of
 * failed loads. A load gives a result that tests true on success and carries either a face or an
 * error text. Font then combines a regular face with an optional bold one and fallbacks, and picks
 * a face for each character. The last test follows one ideograph from shaping to its bitmap in
 * several sizes and styles.
 */
#include "engine/text/font_face.h"

#include "engine/text/font.h"
#include "test_fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace virir {
namespace {

using test::kCjkBoldPath;
using test::kCjkRegularPath;
using test::kTcFamily;

TEST(FontFace, FindsTraditionalChineseFaceInCollectionByFamily) {
  const auto regular = FontFace::FromFile(kCjkRegularPath, kTcFamily);
  ASSERT_TRUE(regular) << regular.error;
  EXPECT_EQ(regular.face->Family(), kTcFamily);
  EXPECT_EQ(regular.face->IndexInFile(), 3);  // JP, KR, SC, TC, ... in this collection
  EXPECT_EQ(regular.face->StyleName(), "Regular");
  EXPECT_NEAR(regular.face->Metrics().ascent, test::kAscentEm, 1e-4);
  EXPECT_NEAR(regular.face->Metrics().descent, test::kDescentEm, 1e-4);

  const auto bold = FontFace::FromFile(kCjkBoldPath, kTcFamily);
  ASSERT_TRUE(bold) << bold.error;
  EXPECT_EQ(bold.face->StyleName(), "Bold");
  EXPECT_NE(bold.face->Id(), regular.face->Id());
}

TEST(FontFace, LoadsFromBytes) {
  std::ifstream in(test::kLatinPath, std::ios::binary);
  // The stream buffer iterator reads raw bytes without skipping white space, and {} is the end
  // iterator. A file that cannot be opened gives an empty vector, which the next assertion
  // catches.
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(bytes.empty());
  const auto loaded = FontFace::FromBytes(std::move(bytes));
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(loaded.face->Family(), "DejaVu Sans");
  EXPECT_TRUE(loaded.face->HasCodePoint(U'A'));
}

TEST(FontFace, BadSourcesAreErrorsThatNameThem) {
  const auto missing = FontFace::FromFile("/nonexistent/fonts/Missing.ttc", kTcFamily);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("not found"), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find("/nonexistent/fonts/Missing.ttc"), std::string::npos);

  // This path exists but is no font file, so finding something at the path must not be enough.
  const auto folder = FontFace::FromFile(std::filesystem::temp_directory_path().string());
  EXPECT_FALSE(folder);

  // Bytes have no path, so the last argument supplies the name that the message must contain.
  const auto garbage =
      FontFace::FromBytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, {}, "garbage.ttf");
  EXPECT_FALSE(garbage);
  EXPECT_NE(garbage.error.find("garbage.ttf"), std::string::npos) << garbage.error;
  EXPECT_FALSE(FontFace::FromBytes({}));

  // The file itself is good here and only the family is wrong; the message must name a family that
  // the file does have.
  const auto family = FontFace::FromFile(kCjkRegularPath, "Noto Sans CJK XX");
  EXPECT_FALSE(family);
  EXPECT_NE(family.error.find("Noto Sans CJK TC"), std::string::npos) << family.error;
}

TEST(Font, ReportsCharactersNoFaceHas) {
  ASSERT_TRUE(test::TcRegular());
  Font font(test::TcRegular());
  // Hebrew alef and a Thai letter are not in the CJK faces; a line end is not drawn at all.
  const std::string text = "歸航之後，OK！\n\xD7\x90\xE0\xB8\x81\xD7\x90";
  // Alef occurs twice in the text but is listed once.
  EXPECT_EQ(font.MissingCodePoints(text), (std::vector<char32_t>{0x05D0, 0x0E01}));
  EXPECT_TRUE(font.MissingCodePoints("他們在軌道上待了四百天。「聯絡員」…（）").empty());

  const auto latin = FontFace::FromFile(test::kLatinPath);
  ASSERT_TRUE(latin) << latin.error;
  font.AddFallback(latin.face);
  // The fallback supplies alef but not the Thai letter, so one code point stays missing.
  EXPECT_EQ(font.MissingCodePoints(text), (std::vector<char32_t>{0x0E01}));
  EXPECT_EQ(font.FaceFor(0x05D0, false).face, latin.face.get());
  EXPECT_EQ(font.FaceFor(U'歸', false).face, &font.Regular());
}

TEST(Font, BoldUsesBoldFaceOrThickensRegular) {
  ASSERT_TRUE(test::TcRegular() && test::TcBold());
  const Font with_bold(test::TcRegular(), test::TcBold());
  EXPECT_EQ(with_bold.FaceFor(U'字', true).face, test::TcBold().get());
  EXPECT_FALSE(with_bold.FaceFor(U'字', true).embolden);
  EXPECT_EQ(with_bold.FaceFor(U'字', false).face, test::TcRegular().get());

  // Without a bold face the regular one is returned with embolden set, which tells the caller to
  // thicken the strokes itself.
  const Font regular_only(test::TcRegular());
  EXPECT_EQ(regular_only.FaceFor(U'字', true).face, test::TcRegular().get());
  EXPECT_TRUE(regular_only.FaceFor(U'字', true).embolden);
}

TEST(FontFace, RendersGlyphsAtTheAskedSizeWithStyles) {
  ASSERT_TRUE(test::TcRegular());
  const FontFace& face = *test::TcRegular();
  std::vector<ShapedGlyph> shaped;
  face.Shape(U"田", 0, 1, shaped);
  ASSERT_EQ(shaped.size(), 1u);
  // Glyph 0 is what a font shows for a character it lacks.
  EXPECT_NE(shaped[0].glyph, 0u);
  EXPECT_FLOAT_EQ(shaped[0].advance, 1.0f);  // an ideograph is one em wide

  const GlyphBitmap small = face.Render(shaped[0].glyph, 20, false, false);
  const GlyphBitmap large = face.Render(shaped[0].glyph, 80, false, false);
  EXPECT_GT(small.width, 12);
  EXPECT_LE(small.width, 20);
  // 80 is four times 20. One pixel of rounding in the small bitmap counts fourfold here, hence the
  // tolerance of 4.
  EXPECT_NEAR(large.height, small.height * 4, 4);
  EXPECT_GT(large.top, 0);

  const GlyphBitmap bold = face.Render(shaped[0].glyph, 80, true, false);
  const GlyphBitmap italic = face.Render(shaped[0].glyph, 80, false, true);
  EXPECT_GT(bold.width, large.width);
  // A shear of a fifth could widen a 70-pixel-high glyph by 14; the test asks for more than half
  // of that, as the ink need not reach the corners.
  EXPECT_GT(italic.width, large.width + large.height / 10);  // sheared by a fifth of its height
  // Sums the coverage of all pixels. The total runs far beyond a uint8_t, so it is kept in a long.
  const auto ink = [](const GlyphBitmap& b) {
    long sum = 0;
    for (uint8_t p : b.pixels) sum += p;
    return sum;
  };
  // Width alone could grow through empty margins, so bold must also carry over 10% more coverage.
  EXPECT_GT(ink(bold), ink(large) * 1.1);
}

}  // namespace
}  // namespace virir
