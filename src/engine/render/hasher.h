#pragma once
// A quick 64-bit hash of a frame's contents, so that the renderer can tell a picture that has not
// changed from one that has. Not for anything that must resist collisions on purpose.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace virir {

class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size >= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      Mix(w);
      p += 8;
      size -= 8;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, size);
    Mix(tail ^ (uint64_t(size) << 56));
  }

  /// For types made only of 4- and 8-byte fields, whose bytes are all meaningful.
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Add(const T& value) { Bytes(&value, sizeof(T)); }
  template <class T>
  void Add(std::span<const T> values) {
    Mix(values.size());
    if (!values.empty()) Bytes(values.data(), values.size_bytes());
  }

  uint64_t Value() const { return h_; }

 private:
  void Mix(uint64_t w) {
    h_ = (h_ ^ w) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 31;
  }
  uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace virir
