/*
 * Loads one face from font bytes and keeps it open in two libraries at once: FreeType answers
 * character lookups and rasterises, HarfBuzz shapes. Both loaders wrap their bytes in a blob and
 * pass it to Open, which picks the face and sets up both sides. Shape and Render are const but
 * reuse the shared buffer, glyph slot and current size, so calls on one face must not overlap.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace virir {

struct FontFace::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_blob_t* blob = nullptr;  // owns the bytes that FreeType reads too
  hb_face_t* hb_face = nullptr;
  hb_font_t* hb_font = nullptr;
  hb_buffer_t* buffer = nullptr;
  std::string family, style;
  int index = 0;
  float units_per_em = 1000;
  FaceMetrics metrics;
  // Starts at a value that no request can equal, so the first Render always sets the size.
  FT_F26Dot6 current_size = -1;

  // Open can stop at any stage, so each handle is checked. The face must go before its library,
  // because closing the library also frees the faces it still holds.
  ~Impl() {
    if (buffer) hb_buffer_destroy(buffer);
    if (hb_font) hb_font_destroy(hb_font);
    if (hb_face) hb_face_destroy(hb_face);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    if (blob) hb_blob_destroy(blob);  // after FreeType, which reads from it
  }
};

namespace {

std::atomic<uint32_t> next_face_id{1};

FontFace::Loaded Fail(std::string message) { return {nullptr, std::move(message)}; }

}  // namespace

// The counter is atomic, so faces loaded on different threads still get different ids.
FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)), id_(next_face_id++) {}
FontFace::~FontFace() = default;

// Expects the blob to be set already. Every failure return destroys `impl`, and with it whatever
// was opened so far.
FontFace::Loaded FontFace::Open(std::unique_ptr<Impl> impl, std::string_view family,
                                const std::string& name) {
  hb_blob_t* blob = impl->blob;
  if (FT_Init_FreeType(&impl->library) != 0) return Fail("cannot start FreeType");

  unsigned int size = 0;
  const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &size));
  FT_Face probe = nullptr;
  // Face index -1 opens the file only to check its format and count its faces.
  if (size == 0 || FT_New_Memory_Face(impl->library, data, FT_Long(size), -1, &probe) != 0) {
    return Fail(fmt::format("not a font file: {}", name));
  }
  const FT_Long faces = probe->num_faces;
  FT_Done_Face(probe);

  std::string seen;
  for (FT_Long i = 0; i < faces; ++i) {
    FT_Face face = nullptr;
    // An unreadable face is passed over, so with no family asked for, the first readable one is
    // taken.
    if (FT_New_Memory_Face(impl->library, data, FT_Long(size), i, &face) != 0) continue;
    const std::string face_family = face->family_name ? face->family_name : "";
    // Only the family is compared, so among several styles of one family the first in the file
    // wins.
    if (family.empty() || face_family == family) {
      impl->face = face;
      impl->index = int(i);
      break;
    }
    seen += (seen.empty() ? "" : ", ") + face_family;
    FT_Done_Face(face);
  }
  if (!impl->face) {
    if (family.empty()) return Fail(fmt::format("no readable face in font file: {}", name));
    return Fail(fmt::format("no face of family \"{}\" in {} (it has: {})", family, name, seen));
  }
  // Must come before the metrics, which divide by the units per em, a value that only scalable
  // fonts define.
  if (!FT_IS_SCALABLE(impl->face)) return Fail(fmt::format("not a scalable font: {}", name));

  FT_Face f = impl->face;
  impl->family = f->family_name ? f->family_name : "";
  impl->style = f->style_name ? f->style_name : "";
  impl->units_per_em = float(f->units_per_EM);
  impl->metrics.ascent = float(f->ascender) / impl->units_per_em;
  impl->metrics.descent = float(-f->descender) / impl->units_per_em;
  // FreeType's descender is normally negative. With 1000 units per em, ascender 800, descender
  // -200 and height 1200, the ascent is 0.8, the descent 0.2 and the gap 1200 - 1000 = 200 units,
  // or 0.2.
  impl->metrics.line_gap = float(f->height - (f->ascender - f->descender)) / impl->units_per_em;

  // Shaping works in font units; callers scale the result by their pixel size.
  impl->hb_face = hb_face_create(blob, unsigned(impl->index));
  impl->hb_font = hb_font_create(impl->hb_face);
  hb_font_set_scale(impl->hb_font, int(f->units_per_EM), int(f->units_per_EM));
  impl->buffer = hb_buffer_create();
  // HarfBuzz returns an inert buffer rather than null when memory runs out, so a null check would
  // not notice.
  if (!hb_buffer_allocation_successful(impl->buffer)) return Fail("out of memory for shaping");

  return {std::shared_ptr<FontFace>(new FontFace(std::move(impl))), {}};
}

FontFace::Loaded FontFace::FromFile(const std::string& path, std::string_view family) {
  std::error_code ec;
  // The overload with an error code reports a file system error as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    return Fail(fmt::format("font file not found: {}", path));
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) return Fail(fmt::format("cannot read font file: {}", path));
  auto impl = std::make_unique<Impl>();
  impl->blob = blob;
  return Open(std::move(impl), family, path);
}

FontFace::Loaded FontFace::FromBytes(std::vector<uint8_t> bytes, std::string_view family,
                                     std::string name) {
  // The vector moves to the heap so that its bytes stay put for as long as the blob lives; the
  // blob's callback deletes it with the last reference.
  auto* owned = new std::vector<uint8_t>(std::move(bytes));
  hb_blob_t* blob =
      hb_blob_create_or_fail(reinterpret_cast<const char*>(owned->data()), unsigned(owned->size()),
                             HB_MEMORY_MODE_READONLY, owned,
                             [](void* p) { delete static_cast<std::vector<uint8_t>*>(p); });
  if (!blob) return Fail(fmt::format("cannot hold font data: {}", name));  // it freed `owned`
  auto impl = std::make_unique<Impl>();
  impl->blob = blob;
  return Open(std::move(impl), family, name);
}

const std::string& FontFace::Family() const { return impl_->family; }
const std::string& FontFace::StyleName() const { return impl_->style; }
int FontFace::IndexInFile() const { return impl_->index; }
const FaceMetrics& FontFace::Metrics() const { return impl_->metrics; }

bool FontFace::HasCodePoint(char32_t code_point) const {
  // Glyph 0 is the missing glyph, so it means that the face has no mapping for the character.
  return FT_Get_Char_Index(impl_->face, FT_ULong(code_point)) != 0;
}

void FontFace::Shape(std::u32string_view text, size_t start, size_t length,
                     std::vector<ShapedGlyph>& out) const {
  if (length == 0) return;
  hb_buffer_t* buf = impl_->buffer;
  // Clearing also resets direction, script and language, so they are set again for every run.
  hb_buffer_clear_contents(buf);
  static_assert(sizeof(char32_t) == sizeof(uint32_t));
  // The whole text is passed with the range, which lets neighbours affect the shaping. Clusters
  // count from the start of `text`: a run starting at 5 has clusters from 5 on.
  hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()),
                      unsigned(start), int(length));
  hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
  hb_buffer_set_language(buf, hb_language_from_string("zh-Hant", -1));
  // Fills in only what is still unset, here the script, and leaves the direction and language
  // above alone.
  hb_buffer_guess_segment_properties(buf);
  hb_shape(impl_->hb_font, buf, nullptr, 0);

  unsigned int n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
  const float em = 1.0f / impl_->units_per_em;
  for (unsigned int i = 0; i < n; ++i) {
    // After shaping, `codepoint` holds a glyph index, not a character. Glyphs are appended, so
    // earlier contents of `out` stay. An advance of 500 units at 1000 per em becomes 0.5.
    out.push_back({info[i].codepoint, info[i].cluster, float(pos[i].x_advance) * em,
                   float(pos[i].x_offset) * em, float(pos[i].y_offset) * em});
  }
}

GlyphBitmap FontFace::Render(uint32_t glyph, float pixel_size, bool embolden, bool italic) const {
  GlyphBitmap out;
  FT_Face face = impl_->face;
  // FreeType sizes are in 64ths, so 20 pixels become 1280; the lower bound keeps a tiny size from
  // rounding to zero.
  const FT_F26Dot6 size = std::max<FT_F26Dot6>(1, std::lround(pixel_size * 64));
  if (size != impl_->current_size) {
    if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return out;  // 72 dpi: points are pixels
    // Recorded only after success, so a size that failed is tried again next time.
    impl_->current_size = size;
  }
  // Embedded bitmaps are refused because thickening and shearing need an outline. Each load
  // refills the slot, so those changes never build up between calls.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return out;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (embolden) {
      // Grows the outline by half the strength on each side; the shift keeps the ink inside the
      // advance that layout widened by the whole strength.
      const FT_Pos strength = std::lround(pixel_size * kEmboldenEms * 64);
      // At 48 pixels the strength is 48 / 24 = 2 pixels, or 128 units, and the shift is 1 pixel.
      FT_Outline_Embolden(&slot->outline, strength);
      FT_Outline_Translate(&slot->outline, strength / 2, 0);
    }
    if (italic) {
      // The matrix is in 16.16 fixed point, where 0x10000 is 1. Each point moves right by 0.2 of
      // its height, so one 10 pixels up moves 2 and the baseline stays put.
      FT_Matrix shear{0x10000, FT_Fixed(kItalicShear * 0x10000), 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bm = slot->bitmap;
  // A glyph without ink, such as a space, ends here as an empty bitmap.
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return out;
  out.width = int(bm.width);
  out.height = int(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels.resize(size_t(out.width) * size_t(out.height));
  for (int y = 0; y < out.height; ++y) {
    // FreeType's rows may be padded to a pitch wider than the glyph, so they are copied one by one
    // into tightly packed rows.
    std::memcpy(out.pixels.data() + size_t(y) * size_t(out.width),
                bm.buffer + std::ptrdiff_t(y) * bm.pitch, size_t(out.width));
  }
  return out;
}

}  // namespace virir
