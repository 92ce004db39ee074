#pragma once
// Which of the phone's apps the game has. The messenger, the monitored room, the gift chooser,
// Dream and the gallery are not part of it yet, and an app screen whose component the game does
// not know is missing too: its home button stays locked, the map offers no shortcut to messages,
// the rest dialog offers no gift, and the shell stays on the home screen when asked for it. A
// missing app is never loaded, so it logs nothing.
//
// This is the one place that knows it: once an app exists, take it out of the list.

#include "phone/virir_os_state.h"

#include <string_view>

namespace virir {

struct PhoneApps {
  /// The component of the app screen shown in that state; empty for states without one.
  static std::string_view SystemTypeName(VIRIR_OS_State state);
  static bool IsAvailable(VIRIR_OS_State state);
};

}  // namespace virir
