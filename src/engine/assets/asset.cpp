#include "engine/assets/asset.h"

#include <atomic>

namespace virir {

namespace {
std::atomic<uint64_t> g_texture_serial{0};
}

Texture::Texture() : serial_(++g_texture_serial) {}

// A copy is another picture: it gets a serial of its own.
Texture::Texture(const Texture& o)
    : name(o.name),
      width(o.width),
      height(o.height),
      coverage(o.coverage),
      pixels(o.pixels),
      version(o.version),
      serial_(++g_texture_serial) {}

Texture& Texture::operator=(const Texture& o) {
  name = o.name;
  width = o.width;
  height = o.height;
  coverage = o.coverage;
  pixels = o.pixels;
  version = o.version + 1;
  return *this;
}

}  // namespace virir
