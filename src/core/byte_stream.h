#pragma once
// A readable stream over bytes held in memory, owned by whoever opened it. It remembers the path it
// was opened from, so that every reader's message can name the file.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace virir {

class ByteStream {
 public:
  ByteStream(std::string bytes, std::string path)
      : bytes_(std::move(bytes)), path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  const std::string& Bytes() const { return bytes_; }
  size_t Length() const { return bytes_.size(); }
  size_t Position() const { return position_; }
  void Seek(size_t position) { position_ = std::min(position, bytes_.size()); }
  /// What has not been read yet.
  std::string_view Remaining() const { return std::string_view(bytes_).substr(position_); }
  /// Copies up to `n` bytes; answers how many.
  size_t Read(void* out, size_t n) {
    n = std::min(n, bytes_.size() - position_);
    if (n) std::memcpy(out, bytes_.data() + position_, n);
    position_ += n;
    return n;
  }

 private:
  std::string bytes_;
  std::string path_;
  size_t position_ = 0;
};

}  // namespace virir
