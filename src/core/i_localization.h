#pragma once
// What the core framework asks of the localisation table, which lives further down the folder
// order and implements this. Found like a singleton (FindService); while no table exists the
// answer is the empty text.

#include <string>
#include <string_view>

namespace virir {

class ILocalization {
 public:
  virtual ~ILocalization() = default;
  /// The text of a key of the localisation table.
  virtual std::string getKey(std::string_view key) = 0;
};

}  // namespace virir
