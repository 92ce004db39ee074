#pragma once
// SIGINT and SIGTERM ask the game to quit cleanly: the handler only raises a flag, and the frame
// loop reads it between frames, so a save in progress finishes first.

namespace virir {

class QuitSignal {
 public:
  /// Installs the handlers; safe to call more than once.
  static void Install();
  static bool Raised();
  static void Raise();
  /// Lowers the flag again, for a loop that is run a second time in one process.
  static void Clear();
};

}  // namespace virir
