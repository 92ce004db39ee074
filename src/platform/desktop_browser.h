#pragma once
// The desktop's default browser, through SDL.

#include "platform/browser.h"

namespace virir {

class DesktopBrowser final : public Browser {
 public:
  bool Open(std::string_view url) override;
};

}  // namespace virir
