#pragma once
// The way out of the game to a web page: the platform's browser, held by the world so that a
// screen can open the help page. While the app has added none, nothing opens.

#include "engine/scene/world.h"
#include "platform/browser.h"

#include <string_view>

namespace virir {

class WebBrowser final : public WorldSystem {
 public:
  explicit WebBrowser(Browser& browser) : browser_(browser) {}

  /// Opens an http or https address; false when there is no browser or it could not.
  static bool Open(std::string_view url) {
    World* w = World::Current();
    WebBrowser* s = w ? w->FindSystem<WebBrowser>() : nullptr;
    return s && Browser::IsWebAddress(url) && s->browser_.Open(url);
  }

 private:
  Browser& browser_;
};

}  // namespace virir
