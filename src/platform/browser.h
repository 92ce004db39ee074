#pragma once
// Opens a web page outside the game: the support page, the store.

#include <string_view>

namespace virir {

class Browser {
 public:
  virtual ~Browser() = default;
  /// False when the address is not an http or https one, or nothing could open it.
  virtual bool Open(std::string_view url) = 0;

  static bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
  }
};

}  // namespace virir
