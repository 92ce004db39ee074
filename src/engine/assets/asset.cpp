#include "engine/assets/asset.h"

#include <atomic>

namespace virir {

namespace {
std::atomic<uint64_t> g_texture_serial{0};
}

Texture::Texture() : serial_(++g_texture_serial) {}

// A copy is another picture: it gets a serial of its own.
Texture::Texture(const Texture& o)
    : std::enable_shared_from_this<Texture>(),
      name(o.name),
      width(o.width),
      height(o.height),
      coverage(o.coverage),
      pixels(o.pixels),
      version(o.version),
      decode(o.decode),
      serial_(++g_texture_serial) {}

Texture& Texture::operator=(const Texture& o) {
  name = o.name;
  width = o.width;
  height = o.height;
  coverage = o.coverage;
  pixels = o.pixels;
  version = o.version + 1;
  decode = o.decode;
  return *this;
}

std::vector<uint8_t> Texture::Pixels() const {
  if (pixels.empty() && decode) return decode();
  return pixels;
}

void Texture::DropPixels() const {
  if (decode) std::vector<uint8_t>().swap(pixels);
}

}  // namespace virir
