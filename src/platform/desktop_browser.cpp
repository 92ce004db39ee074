#include "platform/desktop_browser.h"

#include <SDL.h>

#include <string>

namespace virir {

bool DesktopBrowser::Open(std::string_view url) {
  // Only web pages: the system opener would also start whatever a file: or other address names.
  if (!IsWebAddress(url)) return false;
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace virir
