#include "engine/assets/asset.h"

#include <atomic>
#include <chrono>
#include <future>
#include <utility>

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

// Shared by the picture and its job: whichever claims it first does the decoding.
struct Texture::Ahead {
  std::atomic<bool> claimed{false};
  std::promise<std::vector<uint8_t>> promise;
  std::future<std::vector<uint8_t>> made = promise.get_future();
};

std::vector<uint8_t> Texture::Pixels() const {
  if (!pixels.empty() || !decode) return pixels;
  if (std::shared_ptr<Ahead> ahead = std::exchange(ahead_, nullptr);
      ahead && ahead->claimed.exchange(true)) {
    std::vector<uint8_t> made;
    try {
      made = ahead->made.get();
    } catch (const std::future_error&) {
      // The job was dropped with its thread: decoded here instead.
    }
    if (!made.empty()) return made;
  }
  return decode();
}

void Texture::DropPixels() const {
  if (!decode) return;
  std::vector<uint8_t>().swap(pixels);
  if (ahead_) ahead_->claimed = true;  // a job not yet begun does nothing
  ahead_ = nullptr;
}

void Texture::DecodeAhead(const std::function<void(std::function<void()>)>& post) const {
  if (!pixels.empty() || !decode || ahead_) return;
  ahead_ = std::make_shared<Ahead>();
  post([decode = decode, ahead = ahead_] {
    if (ahead->claimed.exchange(true)) return;
    std::vector<uint8_t> made;
    try {
      made = decode();
    } catch (...) {
      made.clear();  // the next Pixels() decodes it again, where the failure shows
    }
    ahead->promise.set_value(std::move(made));
  });
}

bool Texture::DecodedAhead() const {
  return ahead_ && ahead_->made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace virir
