#pragma once
// Records the pages the game opened, for a test or the driver to check.

#include "platform/browser.h"

#include <string>
#include <vector>

namespace virir {

class ScriptedBrowser final : public Browser {
 public:
  bool Open(std::string_view url) override {
    if (!IsWebAddress(url)) return false;
    opened_.emplace_back(url);
    return true;
  }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace virir
