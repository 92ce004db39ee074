/*
 * Reads single pixels from an 8-bit RGBA picture held row by row without padding, and writes such
 * a picture to a PNG file through libpng.
 */
#include "engine/render/image.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace virir {

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // Four bytes a pixel: with a width of 10, x = 2 and y = 1 start at byte 48.
  const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool WritePng(const Image& image, const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
    return fail("the picture is empty or its size does not match its pixels");
  // Closes the file on every return below, and is declared before setjmp so that a long jump does
  // not skip its destructor.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return fail("cannot open for writing");

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both failures, as info is also null when png is; the destroy call accepts a null png.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return fail("out of memory");
  }
  // libpng reports its errors by long jump; nothing with a destructor lives between here and the
  // calls below.
  if (setjmp(png_jmpbuf(png))) {
    // Both pointers were set before setjmp and not changed since, so they are still valid after
    // the jump.
    png_destroy_write_struct(&png, &info);
    return fail("write failed");
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    png_write_row(png, image.rgba.data() + size_t(y) * size_t(image.width) * 4);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may fail only when they reach the disk, so flush before reporting success.
  if (std::fflush(file.get()) != 0 || std::ferror(file.get())) return fail("write failed");
  return true;
}

}  // namespace virir
